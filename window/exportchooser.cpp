/*
 * Runs the platform's save chooser with extra controls for the picture and repeats it until the
 * answer can be used or is cancelled. DoExportDlg fills in the request and lends the extras'
 * procedure two references, through which OK hands back the choice and whether the size was valid.
 * The loop then weighs these against the name typed, and writes the path only on success.
 */
#include "window/exportchooser.h"

#include "core/commands.h"
#include "files/diskfile.h"
#include "platform/boxes.h"
#include "platform/chooser.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "resources/exportbox.h"

namespace {

// Kept in the order of the enum, since KindIndex turns a kind straight into an index for the
// buttons and for the chooser's filters.
constexpr PictureKind kKinds[] = {PictureKind::Png, PictureKind::Svg, PictureKind::Pdf};
constexpr int kKindButtons[] = {kExportPng, kExportSvg, kExportPdf};
// Paired by index with kScaleButtons; the loops below count to a fixed 3 for kinds and scales
// alike.
constexpr int kScales[] = {1, 2, 4};
constexpr int kScaleButtons[] = {kExportScale1, kExportScale2, kExportScale4};

int KindIndex(PictureKind kind) { return static_cast<int>(kind); }

int ScaleButton(int scale) {
  for (int i = 0; i < 3; ++i)
    if (kScales[i] == scale) return kScaleButtons[i];
  // A scale without a button, 3 for instance, shows as 1.
  return kExportScale1;
}

// The scale belongs to bitmaps only; the folder shows the files of the kind.
void ShowKind(HWND hDlg, PictureKind kind) {
  dialogs().checkRadioButton(hDlg, kExportPng, kExportPdf, kKindButtons[KindIndex(kind)]);
  // Disabling leaves the checked scale as it is, so it is still there on going back to PNG.
  for (int id : kScaleButtons) dialogs().enableDlgItem(hDlg, id, kind == PictureKind::Png);
  fileChooser().showFilter(hDlg, KindIndex(kind));
}

void ShowChoice(HWND hDlg, const ExportChoice& choice) {
  ShowKind(hDlg, choice.kind);
  dialogs().setDlgItemText(hDlg, kExportWidth, std::to_string(choice.cx));
  dialogs().setDlgItemText(hDlg, kExportHeight, std::to_string(choice.cy));
  dialogs().checkRadioButton(hDlg, kExportScale1, kExportScale4, ScaleButton(choice.scale));
}

void TakeChoice(HWND hDlg, ExportChoice& choice, bool& valid) {
  for (int i = 0; i < 3; ++i) {
    // With no button checked the earlier value stays.
    if (dialogs().isDlgButtonChecked(hDlg, kKindButtons[i])) choice.kind = kKinds[i];
    if (dialogs().isDlgButtonChecked(hDlg, kScaleButtons[i])) choice.scale = kScales[i];
  }
  valid = TakeExportSize(choice, dialogs().getDlgItemText(hDlg, kExportWidth), dialogs().getDlgItemText(hDlg, kExportHeight));
}

}  // namespace

BOOL ExportDlgProc(ExportChoice& choice, bool& valid, HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    ShowChoice(hDlg, choice);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  if (wParam == IDOK) {
    TakeChoice(hDlg, choice, valid);
    return 1;
  }
  for (int i = 0; i < 3; ++i)
    if (wParam == static_cast<WPARAM>(kKindButtons[i])) {
      ShowKind(hDlg, kKinds[i]);
      return 1;
    }
  return 0;
}

int DoExportDlg(HWND hwnd, const std::string& helpFile, ExportChoice& choice, std::string& path) {
  FileDialogRequest request;
  request.save = true;
  request.title = "Export Plot";
  request.filters = ExportFilters();
  request.pattern = "*" + KindExtension(choice.kind);
  request.directory = DirectoryPart(path);
  request.helpContext = IDM_EXPORTPLOT;
  request.helpFile = helpFile;
  request.extrasTemplate = "ExportBox";
  bool valid = false;
  request.extrasProc = [&choice, &valid](HWND h, UINT m, WPARAM w, LPARAM l) { return ExportDlgProc(choice, valid, h, m, w, l); };
  for (;;) {
    // Reset each round, so an earlier round's true cannot vouch for a new answer.
    valid = false;
    const FileDialogResult answer = fileChooser().fileDialog(hwnd, request);
    if (!answer.accepted) return 0;
    request.directory = IsDirectory(answer.path) ? answer.path : DirectoryPart(answer.path);
    if (IsDirectory(answer.path)) continue;
    // The name outranks the button, and must do so before the checks and the extension use the
    // kind.
    if (const std::optional<PictureKind> named = KindOfName(answer.path)) choice.kind = *named;
    if (!valid || !ValidExport(choice) || !ValidFileName(FileNamePart(answer.path))) {
      messageBoxes().messageBeep(0);
      continue;
    }
    path = AbsolutePath(WithDefaultExtension(answer.path, KindExtension(choice.kind)));
    return 1;
  }
}
