#include "files/choosers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

FileDialogRequest ChooserRequest(bool save, const std::string& helpFile, const std::string& pattern,
                                 const std::string& defExt, const std::string& lastPath, unsigned long helpContext) {
  FileDialogRequest request;
  request.save = save;
  request.title = save ? "Save File As..." : "Open File";
  request.pattern = pattern;
  request.filters = ChooserFilters(pattern);
  request.defaultExtension = defExt;
  request.directory = DirectoryPart(lastPath);
  request.helpContext = helpContext;
  request.helpFile = helpFile;
  return request;
}

void ChooseFile(const std::string& path, std::string& szFileName, std::string& of) {
  of = AbsolutePath(path);
  szFileName = FileNamePart(of);
}

// Whether the save name can be written: 1 an existing file, 0 a new name
// its folder takes, -1 neither. A new name is not created here: a save that
// then fails must leave nothing behind.
int SaveNameStatus(const std::string& path) {
  if (!SaveNameRefusal(path).empty()) return -1;
  return IsRegularFile(path) ? 1 : 0;
}

// The save chooser's answer as the name to write; false when the chooser
// is to ask again, in the folder chosen or listing every name.
bool TakeSaveName(const std::string& typed, const std::string& defExt, FileDialogRequest& request,
                  std::uint16_t& wStatus, std::string& szFileName, std::string& of) {
  request.directory = IsDirectory(typed) ? typed : DirectoryPart(typed);
  if (IsDirectory(typed)) return false;
  if (!ValidFileName(FileNamePart(typed))) {
    messageBoxes().messageBeep(0);
    request.pattern = "*.*";
    return false;
  }
  const std::string path = WithDefaultExtension(typed, defExt);
  const int status = SaveNameStatus(path);
  if (status < 0) {
    messageBoxes().messageBeep(0);
    return false;
  }
  wStatus = static_cast<std::uint16_t>(status);
  ChooseFile(path, szFileName, of);
  return true;
}

// ---- the save chooser's buttons -------------------------------------------

SaveDlgState InitialSaveState(const DataType& frmt) {
  SaveDlgState s;
  ExtractFormat(frmt, &s.format, &s.numcols);
  // A SIG or WAV graph starts as if its kind had been clicked, so that
  // choosing a text kind brings its column count back.
  s.bSig = frmt.IsSig() || frmt.IsWAV();
  s.shownCols = s.bSig ? 0 : s.numcols;
  s.shownKind = (!s.bSig && s.numcols == kSaveOneColumn) ? 0 : s.format;
  return s;
}

// The place of a kind's files among ChooserFilters.
int FilterOfKind(int format) {
  if (format == kSaveWav) return 1;
  return format <= kSaveFreqStore ? 2 : 0;
}

// The chooser's filter follows the kind, so that the folder shows the
// files of the kind about to be written.
void ShowSaveButtons(HWND hDlg, const SaveDlgState& s) {
  dialogs().checkRadioButton(hDlg, kSaveTimeStore, kSaveSpace, s.shownKind);
  dialogs().checkRadioButton(hDlg, kSaveOneColumn, kSaveThreeColumns, s.shownCols);
  fileChooser().showFilter(hDlg, FilterOfKind(s.format));
}

void ClickSampledKind(SaveDlgState& s, int id) {
  s.shownCols = 0;
  s.bSig = 1;
  s.format = s.shownKind = id;
}

void ClickTextKind(SaveDlgState& s, int id) {
  if (s.numcols == kSaveOneColumn) {
    if (!s.bSig) return;  // one column has no delimiter to choose
    s.numcols = kSaveTwoColumns;
  }
  if (s.bSig) s.shownCols = s.numcols;
  s.bSig = 0;
  s.format = s.shownKind = id;
}

void ClickColumns(SaveDlgState& s, int id) {
  s.shownKind = id == kSaveOneColumn ? 0 : s.format;
  if (!s.bSig) s.numcols = s.shownCols = id;
}

// A later button overrides an earlier one, so a SIG or WAV kind wins over
// a column count.
void ApplyChosenFormat(HWND hDlg, Graph& graph) {
  unsigned char delim = ' ';
  if (dialogs().isDlgButtonChecked(hDlg, kSaveTab)) delim = '\t';
  if (dialogs().isDlgButtonChecked(hDlg, kSaveComma)) delim = ',';
  int kind = 0;
  const int kinds[][2] = {{kSaveOneColumn, 1}, {kSaveTwoColumns, 2}, {kSaveThreeColumns, 3},
                          {kSaveTimeStore, 4},  {kSaveFreqStore, 5},  {kSaveWav, 6}};
  for (const auto& [id, code] : kinds)
    if (dialogs().isDlgButtonChecked(hDlg, id)) kind = code;
  graph.setformat(DetermineFormat(graph.getformat(), DataType(kind, 0, 0, ""), delim));
}

BOOL SaveDlgCommand(Graph& graph, SaveDlgState& s, HWND hDlg, WPARAM id) {
  if (id == IDOK) {
    ApplyChosenFormat(hDlg, graph);
    return 1;
  }
  if (id >= kSaveTimeStore && id <= kSaveWav) ClickSampledKind(s, id);
  else if (id >= kSaveTab && id <= kSaveSpace) ClickTextKind(s, id);
  else if (id >= kSaveOneColumn && id <= kSaveThreeColumns) ClickColumns(s, id);
  else return 0;
  ShowSaveButtons(hDlg, s);
  return 1;
}

}  // namespace

int DoFileOpenDlg(HWND hwnd, const std::string& helpFile, std::string& szFileSpec, std::string& szDefExt,
                  std::string& szFileName, std::string& of) {
  FileDialogRequest request = ChooserRequest(false, helpFile, szFileSpec, szDefExt, of, kOpenHelpContext);
  for (;;) {
    const FileDialogResult answer = fileChooser().fileDialog(hwnd, request);
    if (!answer.accepted) return 0;
    request.directory = DirectoryPart(answer.path);
    if (HasWildcards(FileNamePart(answer.path))) {
      // A typed pattern lists those names from now on.
      szFileSpec = request.pattern = FileNamePart(answer.path);
      request.filters = ChooserFilters(szFileSpec);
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
  request.extrasProc = [&graph, &state](HWND h, UINT m, WPARAM w, LPARAM l) { return FileSaveDlgProc(graph, state, h, m, w, l); };
  for (;;) {
    const FileDialogResult answer = fileChooser().fileDialog(hwnd, request);
    if (!answer.accepted) return 0;
    // The kind is the one the extras gave the graph on this OK.
    const std::string defExt = szFileSpec == kStartPattern ? KindExtension(graph.getformat()) : szDefExt;
    if (TakeSaveName(answer.path, defExt, request, wStatus, szFileName, of)) return 1;
  }
}

std::string SaveNameRefusal(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return "Not a regular file";
    return ::access(path.c_str(), W_OK) == 0 ? "" : std::strerror(errno);
  }
  const int error = errno;
  // The name itself is there, as a link that leads nowhere or round in a loop.
  if (::lstat(path.c_str(), &st) == 0) return error == ENOENT ? "A symbolic link to a missing file" : std::strerror(error);
  if (error != ENOENT) return std::strerror(error);
  const std::string folder = DirectoryPart(path);
  const char* const where = folder.empty() ? "." : folder.c_str();
  if (::access(where, W_OK | X_OK) != 0) return std::strerror(errno);
  const long longest = ::pathconf(where, _PC_NAME_MAX);
  if (longest > 0 && FileNamePart(path).size() > static_cast<std::size_t>(longest)) return std::strerror(ENAMETOOLONG);
  return IsDirectory(where) ? "" : std::strerror(ENOTDIR);
}

std::string KindExtension(const DataType& frmt) {
  if (frmt.IsWAV()) return ".wav";
  return frmt.IsSig() ? ".sig" : ".txt";
}

std::vector<std::string> ChooserFilters(const std::string& pattern) {
  const std::string lower = LowerCase(pattern);
  const std::string names = lower == pattern ? pattern : pattern + " " + lower;
  return {pattern == kStartPattern ? "Text tables (" + names + " *.csv *.tsv)" : names,
          "WAV sound files (*.wav *.WAV)", "SIG files (*.sig *.SIG)", "All files (*)"};
}

void ExtractFormat(const DataType& frmt, int* format, int* numcols) {
  if (frmt.IsY()) *numcols = kSaveOneColumn;
  if (frmt.IsXY()) *numcols = kSaveTwoColumns;
  if (frmt.IsXYZ()) *numcols = kSaveThreeColumns;
  if (frmt.IsTS()) *format = kSaveTimeStore;
  if (frmt.IsFS()) *format = kSaveFreqStore;
  if (frmt.IsWAV()) *format = kSaveWav;
  if (frmt.IsSig() || frmt.IsWAV()) return;  // their blanks separate numbers, not table columns
  const std::string line = frmt.getformat();
  if (line.find(' ') != std::string::npos) *format = kSaveSpace;
  if (line.find(',') != std::string::npos) *format = kSaveComma;
  if (line.find('\t') != std::string::npos) *format = kSaveTab;
}

BOOL FileSaveDlgProc(Graph& graph, SaveDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    state = InitialSaveState(graph.getformat());
    ShowSaveButtons(hDlg, state);
    return 1;
  }
  if (message == WM_COMMAND) return SaveDlgCommand(graph, state, hDlg, wParam);
  return 0;
}
