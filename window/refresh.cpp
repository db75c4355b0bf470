#include "window/refresh.h"

#include "platform/messages.h"

void PositionBoxUpdate(Program& prog) {
  if (!prog.bPosBox) return;
  const bool current = prog.wMode == kEditMode && prog.graph.isselected();
  os().sendMessage(prog.hDlgPosBox, WM_COMMAND, current ? 148 : 149, 0);
}

void RepaintNow(Program& prog) {
  os().invalidate(prog.hwnd, true);
  os().updateWindow(prog.hwnd);
}

void ZoomUpdate(Program& prog, WPARAM command, LPARAM mouse) {
  if (prog.bZoomBox) os().sendMessage(prog.hwndZoom, WM_COMMAND, command, mouse);
}

void StandardRefresh(Program& prog) {
  PositionBoxUpdate(prog);
  RepaintNow(prog);
  ZoomUpdate(prog, 141);
}

Hourglass::Hourglass(Program& prog) : prog(prog), saved(os().setCursor(CursorShape::Wait)) { prog.hCold = saved; }

Hourglass::~Hourglass() { os().setCursor(saved); }
