// The edit boxes over the axis-limit labels. While one is open the keys go
// to it (no key translation) and the plot is not painted; Enter sets the
// limit, relabels it and lays the plot out again.
#include "core/commands.h"
#include "core/numtext.h"
#include "interact/labeledit.h"
#include "platform/boxes.h"
#include "platform/cursor.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "window/interaction.h"
#include "window/refresh.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

namespace {

constexpr std::size_t kEditTextLimit = 511;
constexpr COLORREF kLightGray = RGB(192, 192, 192);

Points EditCorner(const Button& label) {
  const Rects e = label.getextent();
  return Points(e.left + kLabelEditOffset, e.bottom + kLabelEditOffset, 0, 0);
}

std::string BoxText(HWND box) { return windowing().getWindowText(box).substr(0, kEditTextLimit); }

// A second click on the label: what was typed becomes its text, the range stays.
void CloseBox(Program& prog, int k) {
  const std::string text = BoxText(prog.hwndBtnEdit[k]);
  windowing().destroyWindow(prog.hwndBtnEdit[k]);
  prog.hwndBtnEdit[k] = 0;
  prog.button[k].settext(text);
  prog.button[k].move();
  cursors().showCursor(true);
  EnableAccelerator(prog);
}

// Only one box at a time: a click on another label sends the user back to it.
bool FocusOpenBox(const Program& prog) {
  for (HWND box : prog.hwndBtnEdit) {
    if (!box) continue;
    windowing().setFocus(box);
    messageBoxes().messageBeep(0);
    return true;
  }
  return false;
}

void OpenBox(Program& prog, int k, WPARAM command) {
  if (FocusOpenBox(prog)) return;
  Button& label = prog.button[k];
  const Points at = EditCorner(label);
  const std::string text = FirstLine(label.gettext());
  cursors().showCursor(false);
  label.changetext(" ");
  prog.hwndBtnEdit[k] = makeedit(prog.hwnd, static_cast<int>(command) + 1, text, at);
  if (prog.hwndBtnEdit[k]) {
    DisableAccelerator(prog);
    windowing().setFocus(prog.hwndBtnEdit[k]);
    prog.editrect = resizeedit(prog.hwndBtnEdit[k], text, at);
  }
  cursors().showCursor(true);
}

// Enter: the limit is set, the label made anew with its value, the plot laid out again.
void ApplyLimit(Program& prog, int k, std::string text) {
  Button& label = prog.button[k];
  cursors().showCursor(false);
  label.hide();
  windowing().destroyWindow(prog.hwndBtnEdit[k]);
  prog.hwndBtnEdit[k] = 0;
  SetAxisLimit(prog.axisrect, k, atof2(text));
  // The label shows the limit as set, widened or not: it is the only place
  // the range is seen. (Engineering notation of a float is far shorter than 512.)
  ftoaS(AxisLimit(prog.axisrect, k), text, 512);
  label.settext(text);
  LayoutPlot(prog);
  label.show();
  cursors().showCursor(true);
  EnableAccelerator(prog);
  RepaintNow(prog);
}

}  // namespace

LRESULT labelClickCommand(Program& prog, WPARAM command, LPARAM lParam) {
  if (HIWORD(lParam) != BN_CLICKED) return 0;
  const int k = (static_cast<int>(command) - IDM_LABELXMIN) / 2;
  if (!prog.button[k].IsActive()) return 0;
  if (prog.hwndBtnEdit[k]) CloseBox(prog, k);
  OpenBox(prog, k, command);
  return 0;
}

LRESULT labelEditCommand(Program& prog, WPARAM command, LPARAM lParam) {
  const int k = (static_cast<int>(command) - IDM_EDITXMIN) / 2;
  const HWND box = prog.hwndBtnEdit[k];
  if (!box || HIWORD(lParam) != EN_UPDATE) return 0;
  std::string text = BoxText(box);
  if (TakeLineBreak(text)) {
    ApplyLimit(prog, k, text);
    return 0;
  }
  Button& label = prog.button[k];
  label.enlarge(label.getbuttonextent(text));
  prog.editrect = resizeedit(box, text, EditCorner(label));
  return 0;
}

// The cells behind the typed characters light gray, the rest of the box
// the window's background.
LRESULT OnCtlColor(Program& prog, LPARAM lParam) {
  if (HIWORD(lParam) != CTLCOLOR_EDIT) return 0;
  windowing().setControlColors(static_cast<HWND>(LOWORD(lParam)), RGB(0, 0, 0), kLightGray,
                               static_cast<COLORREF>(static_cast<unsigned long>(prog.tools.RGBBckgrnd)));
  return 1;
}
