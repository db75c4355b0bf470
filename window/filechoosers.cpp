/*
 * Turns a session with the platform's file dialog into a full path and its file-name part. Both
 * choosers build one request and then loop: an answer that does not fit changes that request, and
 * the dialog is shown again with it, so only cancelling or a fitting name ends the loop. In the
 * save chooser, the extras' procedure puts the chosen kind into the graph on OK, and the loop then
 * reads it back for the default extension.
 */
#include "window/filechoosers.h"

#include "core/memblock.h"
#include "files/diskfile.h"
#include "files/textformat.h"
#include "platform/boxes.h"
#include "platform/chooser.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "resources/filedialogs.h"

namespace {

constexpr unsigned long kOpenHelpContext = 2;
constexpr unsigned long kSaveHelpContext = 12;

// The Large Data filters are asked for only when opening; a save request passes false whatever the
// setting is. The dialog starts in the folder of the last path.
FileDialogRequest ChooserRequest(bool save, const std::string& helpFile, const std::string& pattern,
                                 const std::string& defExt, const std::string& lastPath, unsigned long helpContext) {
  FileDialogRequest request;
  request.save = save;
  request.title = save ? "Save File As..." : "Open File";
  request.pattern = pattern;
  request.filters = ChooserFilters(pattern, !save && LargeDataOn());
  request.defaultExtension = defExt;
  request.directory = DirectoryPart(lastPath);
  request.helpContext = helpContext;
  request.helpFile = helpFile;
  return request;
}

// The name is cut from the absolute path, so the two results belong to the same file.
void ChooseFile(const std::string& path, std::string& szFileName, std::string& of) {
  of = AbsolutePath(path);
  szFileName = FileNamePart(of);
}

// The save chooser's answer as the name to write; false when the chooser
// is to ask again, in the folder chosen or listing every name.
bool TakeSaveName(const std::string& typed, const std::string& defExt, FileDialogRequest& request,
                  std::uint16_t& wStatus, std::string& szFileName, std::string& of) {
  // Set before any check, so that a refused name still leaves the next round in the folder the
  // user had reached.
  request.directory = IsDirectory(typed) ? typed : DirectoryPart(typed);
  if (IsDirectory(typed)) return false;
  if (!ValidFileName(FileNamePart(typed))) {
    messageBoxes().messageBeep(0);
    request.pattern = "*.*";
    return false;
  }
  // The extension is added before the status is asked for, so that the check is made on the name
  // that will be written.
  const std::string path = WithDefaultExtension(typed, defExt);
  const int status = SaveNameStatus(path);
  if (status < 0) {
    messageBoxes().messageBeep(0);
    return false;
  }
  // Negative answers have returned by now; stored unsigned, a -1 would have read as 65535.
  wStatus = static_cast<std::uint16_t>(status);
  ChooseFile(path, szFileName, of);
  return true;
}

// ---- the save chooser's buttons -------------------------------------------

// The chooser's filter follows the kind, so that the folder shows the
// files of the kind about to be written.
void ShowSaveButtons(HWND hDlg, const SaveDlgState& s) {
  dialogs().checkRadioButton(hDlg, kSaveTimeStore, kSaveSpace, s.shownKind);
  dialogs().checkRadioButton(hDlg, kSaveOneColumn, kSaveThreeColumns, s.shownCols);
  fileChooser().showFilter(hDlg, FilterOfKind(s.format));
}

// The button of the group from `first` to `last` that is checked, 0 for none.
int CheckedButton(HWND hDlg, int first, int last) {
  // Relies on the ids of a group being consecutive.
  for (int id = first; id <= last; ++id)
    if (dialogs().isDlgButtonChecked(hDlg, id)) return id;
  return 0;
}

// Reads the buttons themselves, not the SaveDlgState, and hands SaveKind the graph's present
// format along with them. A group with nothing checked counts as 0.
void ApplyChosenFormat(HWND hDlg, Graph& graph) {
  graph.setformat(SaveKind(graph.getformat(), CheckedButton(hDlg, kSaveTimeStore, kSaveSpace),
                           CheckedButton(hDlg, kSaveOneColumn, kSaveThreeColumns)));
}

BOOL SaveDlgCommand(Graph& graph, SaveDlgState& s, HWND hDlg, WPARAM id) {
  if (id == IDOK) {
    ApplyChosenFormat(hDlg, graph);
    return 1;
  }
  if (!ClickSaveButton(s, static_cast<int>(id))) return 0;
  ShowSaveButtons(hDlg, s);
  return 1;
}

}  // namespace

// The pattern and default extension are changed in place and stay changed even if the user cancels
// later; the name and path are written only when a file has been found.
int DoFileOpenDlg(HWND hwnd, const std::string& helpFile, std::string& szFileSpec, std::string& szDefExt,
                  std::string& szFileName, std::string& of) {
  FileDialogRequest request = ChooserRequest(false, helpFile, szFileSpec, szDefExt, of, kOpenHelpContext);
  for (;;) {
    const FileDialogResult answer = fileChooser().fileDialog(hwnd, request);
    if (!answer.accepted) return 0;
    request.directory = DirectoryPart(answer.path);
    // Typing *.dat is no choice of file: it becomes the pattern, the filters and default extension
    // are derived from it, and the dialog comes back without a beep.
    if (HasWildcards(FileNamePart(answer.path))) {
      // A typed pattern lists those names from now on.
      szFileSpec = request.pattern = FileNamePart(answer.path);
      request.filters = ChooserFilters(szFileSpec, LargeDataOn());
      szDefExt = request.defaultExtension = DefaultExtensionOf(szFileSpec);
      continue;
    }
    const std::string found = LocateForReading(answer.path, szDefExt);
    if (!found.empty()) {
      ChooseFile(found, szFileName, of);
      return 1;
    }
    messageBoxes().messageBeep(0);
  }
}

int DoFileSaveDlg(HWND hwnd, const std::string& helpFile, Graph& graph, const std::string& szFileSpec, const std::string& szDefExt, std::uint16_t& wStatus,
                  std::string& szFileName, std::string& of) {
  FileDialogRequest request = ChooserRequest(true, helpFile, szFileSpec, szDefExt, of, kSaveHelpContext);
  request.extrasTemplate = "FileSave";
  SaveDlgState state;
  // The procedure holds the state by reference, so the state is declared outside the loop and
  // outlives each showing of the dialog.
  request.extrasProc = [&graph, &state](HWND h, UINT m, WPARAM w, LPARAM l) { return FileSaveDlgProc(graph, state, h, m, w, l); };
  for (;;) {
    const FileDialogResult answer = fileChooser().fileDialog(hwnd, request);
    if (!answer.accepted) return 0;
    // The kind is the one the extras gave the graph on this OK.
    const std::string defExt = szFileSpec == kStartPattern ? KindExtension(graph.getformat()) : szDefExt;
    if (TakeSaveName(answer.path, defExt, request, wStatus, szFileName, of)) return 1;
  }
}

BOOL FileSaveDlgProc(Graph& graph, SaveDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    // Set up anew each time the dialog is shown, so after a refused name the buttons start from
    // the kind the last OK gave the graph.
    state = InitialSaveState(graph.getformat());
    ShowSaveButtons(hDlg, state);
    return 1;
  }
  if (message == WM_COMMAND) return SaveDlgCommand(graph, state, hDlg, wParam);
  return 0;
}
