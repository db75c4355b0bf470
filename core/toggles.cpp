// The toggles of the Utility and Source menus: the boxes, Autosort and mouse input.
#include "core/refresh.h"
#include "core/wndproc.h"
#include "platform/messages.h"
#include "process/sort.h"

namespace {

// Returns 0 so that a handler can end with it as its own result.
LRESULT Checked(Program& prog, int id, int on) {
  os().checkMenuItem(prog.hwnd, id, on != 0);
  return 0;
}

}  // namespace

LRESULT OnZoomToggle(Program& prog) {
  prog.bZoomBox = !prog.bZoomBox;
  if (!prog.bZoomBox) {
    if (prog.hwndZoom) os().sendMessage(prog.hwndZoom, WM_CLOSE, 0, 0);
    prog.hwndZoom = 0;
  }
  prog.ini.setzoombox(prog.bZoomBox);
  return Checked(prog, 40, prog.bZoomBox);
}

LRESULT OnPosBoxToggle(Program& prog) {
  prog.bPosBox = !prog.bPosBox;
  if (!prog.bPosBox) {
    if (prog.hDlgPosBox) os().destroyWindow(prog.hDlgPosBox);
    // dataTypeCommand sends to this box whenever the handle is nonzero, so it must not outlive the
    // window.
    prog.hDlgPosBox = 0;
  }
  prog.ini.setposbox(prog.bPosBox);
  return Checked(prog, 41, prog.bPosBox);
}

LRESULT OnFunctBoxToggle(Program& prog) {
  prog.bFunctBox = !prog.bFunctBox;
  if (!prog.bFunctBox) {
    if (prog.hDlgFunctBox) os().destroyWindow(prog.hDlgFunctBox);
    prog.hDlgFunctBox = 0;
  }
  prog.ini.setfunctgen(prog.bFunctBox);
  return Checked(prog, 72, prog.bFunctBox);
}

// Switching on sorts the graph at once; switching off leaves the points in their present order.
// Both store the setting and update the zoom.
LRESULT OnAutosortToggle(Program& prog) {
  prog.bAutoSort = !prog.bAutoSort;
  Checked(prog, 43, prog.bAutoSort);
  if (prog.bAutoSort) {
    {
      // The inner block ends the Hourglass before the repaint starts.
      const Hourglass wait(prog);
      sortpoints(prog.graph);
    }
    RepaintNow(prog);
  }
  prog.ini.setsort(prog.bAutoSort);
  ZoomUpdate(prog, 141);
  return 0;
}

LRESULT OnMouseToggle(Program& prog) {
  prog.bMouse = !prog.bMouse;
  // Asked only when switching on: with no mouse present the flag drops back to off, and the menu
  // check follows it.
  if (prog.bMouse) prog.bMouse = os().mousePresent();
  Checked(prog, 10, prog.bMouse);
  os().invalidate(prog.hwnd, true);
  return 0;
}
