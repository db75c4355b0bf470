/*
 * Passes changes on to the windows that show them: the main window is repainted at once, and the
 * position box and zoom window get command notices only while their open flags are set.
 */
#include "window/refresh.h"

#include "core/commands.h"

#include <memory>

#include "platform/cursor.h"
#include "platform/messages.h"
#include "platform/windows.h"

void PositionBoxUpdate(Program& prog) {
  if (!prog.bPosBox) return;
  const bool current = prog.wMode == kEditMode && prog.graph.isselected();
  windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, current ? BOX_NEWCURRENT : BOX_NOCURRENT, 0);
}

// Invalidating alone would leave the painting to a later message; updateWindow has it done before
// the next step runs.
void RepaintNow(Program& prog) {
  windowing().invalidate(prog.hwnd, true);
  windowing().updateWindow(prog.hwnd);
}

void ZoomUpdate(Program& prog, WPARAM command, LPARAM mouse) {
  if (prog.bZoomBox) windowing().sendMessage(prog.hwndZoom, WM_COMMAND, command, mouse);
}

void StandardRefresh(Program& prog) {
  PositionBoxUpdate(prog);
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN);
}


void PositionBoxNotice(Program& prog, WPARAM command) {
  if (prog.bPosBox) windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, command, 0);
}

void WithMainDC(Program& prog, const std::function<void(DeviceContext&, const PlotView&)>& draw) {
  if (std::unique_ptr<DeviceContext> dc = drawing().getDC(prog.hwnd)) draw(*dc, prog.plotView());
}
