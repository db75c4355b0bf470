// The position box: the current point's coordinates, typed new ones
// (Assign) and the point put back where it was when it became current
// (Restore). It follows the main window's notices 141, 148, 149 and 150.
#include "core/commands.h"
#include "core/numtext.h"
#include "interact/posbox.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/help.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "view/draw.h"
#include "window/interaction.h"
#include "window/undocommands.h"

namespace {

constexpr unsigned long kPosBoxHelp = IDM_POSBOX;

// The commands the box hands on to the main window, as its menu would.
bool IsMainWindowCommand(WPARAM command) {
  switch (command) {
    case IDM_INSERTMODE: case IDM_EDITMODE: case IDM_LINEMODE: case IDM_ZOOMBOX: case IDM_POSBOX: case IDM_AUTOSORT:
    case IDM_SMOOTH: case IDM_UNSMOOTH: case IDM_FUNCTBOX: case IDM_NEXTMAX: case IDM_NEXTMIN: return true;
    default: return false;
  }
}

void EnableButtons(HWND box, bool on) {
  dialogs().enableDlgItem(box, kPosAssign, on);
  dialogs().enableDlgItem(box, kPosRestore, on);
}

void ShowPoint(Program& prog, HWND box) {
  prog.posbox.point = prog.graph.getpoint(prog.graph.getselected());
  dialogs().setDlgItemText(box, kPosXField, ftoa(prog.posbox.point.x));
  dialogs().setDlgItemText(box, kPosYField, ftoa(prog.posbox.point.y));
}

void Relabel(const Program& prog, HWND box) {
  const bool polar = prog.wData == kPolarData;
  dialogs().setDlgItemText(box, kPosXLabel, polar ? "T:" : "X:");
  dialogs().setDlgItemText(box, kPosYLabel, polar ? "R:" : "Y:");
}

// The point changes as a mouse drag changes it, so the data needs saving.
void MoveCurrentTo(Program& prog, const Points& point) {
  if (!prog.graph.isselected()) return;
  std::unique_ptr<DeviceContext> dc = drawing().getDC(prog.hwnd);
  if (!dc) return;
  movesel(*dc, prog.graph, prog.plotView(), point);
  prog.bNeedSave = 1;
}

void Assign(Program& prog, HWND box) {
  const UndoStep step(prog);
  PositionBoxState& s = prog.posbox;
  ReadCoordinate(dialogs().getDlgItemText(box, kPosXField), s.x);
  ReadCoordinate(dialogs().getDlgItemText(box, kPosYField), s.y);
  s.point = Points(s.x, s.y, 0, 0);
  MoveCurrentTo(prog, s.point);
}

void Restore(Program& prog, HWND box) {
  const UndoStep step(prog);
  prog.posbox.point = prog.posbox.oldpt;
  MoveCurrentTo(prog, prog.posbox.point);
  ShowPoint(prog, box);
}

// Closed by itself or by its toggle: the setting and the check mark follow,
// so that Save Settings does not store it as open.
void CloseBox(Program& prog, HWND box) {
  prog.bPosBox = 0;
  windowing().destroyWindow(box);
  prog.hDlgPosBox = 0;
  prog.ini.setposbox(0);
  menus().checkMenuItem(prog.hwnd, IDM_POSBOX, false);
}

void PosCommand(Program& prog, HWND box, WPARAM command) {
  if (IsMainWindowCommand(command)) {
    windowing().sendMessage(prog.hwnd, WM_COMMAND, command, 0);
    return;
  }
  switch (command) {
    case IDCANCEL: windowing().sendMessage(box, WM_CLOSE, 0, 0); break;
    case IDM_CONTEXTHELP: helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, kPosBoxHelp); break;
    case BOX_NEWCURRENT:
      prog.posbox.oldpt = prog.graph.getpoint(prog.graph.getselected());
      EnableButtons(box, true);
      ShowPoint(prog, box);
      break;
    case BOX_SHOWAGAIN: ShowPoint(prog, box); break;
    case BOX_NOCURRENT:
      dialogs().setDlgItemText(box, kPosXField, "");
      dialogs().setDlgItemText(box, kPosYField, "");
      EnableButtons(box, false);
      break;
    case BOX_RELABEL: Relabel(prog, box); break;
    case kPosAssign: Assign(prog, box); break;
    case kPosRestore: Restore(prog, box); break;
    default: break;
  }
}

BOOL PosDlgProc(Program& prog, HWND box, UINT message, WPARAM wParam) {
  switch (message) {
    case WM_INITDIALOG:
      Relabel(prog, box);
      EnableButtons(box, false);
      return 1;
    case WM_CLOSE: CloseBox(prog, box); return 1;
    case WM_COMMAND: PosCommand(prog, box, wParam); return 1;
    default: return 0;
  }
}

}  // namespace

HWND OpenPositionBox(Program& prog) {
  prog.hDlgPosBox =
      dialogs().createDialog(prog.hwnd, "PosBox", [&prog](HWND h, UINT m, WPARAM w, LPARAM) { return PosDlgProc(prog, h, m, w); });
  if (prog.hDlgPosBox && prog.graph.isselected() && prog.graph.mode() == kEditMode)
    windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, BOX_NEWCURRENT, 0);
  return prog.hDlgPosBox;
}
