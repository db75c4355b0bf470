// The view commands: plot and data type, point size, line width and
// Rescale axes. Each changes how the graph is shown, never the graph; the
// settings follow, so that Save Settings stores the view of the moment.
#include "core/refresh.h"
#include "core/wndproc.h"
#include "platform/messages.h"
#include "view/rescale.h"

namespace {

// Another plot or data type needs another range to show the same data.
void RescaleForNewType(Program& prog) {
  os().sendMessage(prog.hwnd, WM_COMMAND, 70, 0);
  ZoomUpdate(prog, 148);
}

}  // namespace

LRESULT plotTypeCommand(Program& prog, WPARAM command) {
  prog.wPlot = command;
  prog.ini.setplot(command);
  prog.grid.settype(prog.wPlot);
  RescaleForNewType(prog);
  return 0;
}

// The position box labels its fields by the data type, so it relabels them.
LRESULT dataTypeCommand(Program& prog, WPARAM command) {
  prog.wData = command;
  prog.ini.setdata(command);
  prog.grid.setformat(prog.wData);
  RescaleForNewType(prog);
  if (prog.hDlgPosBox) os().sendMessage(prog.hDlgPosBox, WM_COMMAND, 150, 0);
  return 0;
}

LRESULT pointSizeCommand(Program& prog, WPARAM command) {
  prog.tools.wPointSize = static_cast<std::uint16_t>(command - 171);
  prog.ini.setpoint(command);
  RepaintNow(prog);
  ZoomUpdate(prog, 141);
  return 0;
}

// The grid pen stays one pixel wide whatever the line width.
LRESULT lineWidthCommand(Program& prog, WPARAM command) {
  prog.tools.wLineSize = command;
  prog.ini.setline(command);
  prog.tools.recreateLinePens();
  RepaintNow(prog);
  ZoomUpdate(prog, 141);
  return 0;
}

LRESULT rescaleCommand(Program& prog) {
  rescaleAxesCommand(prog);
  return 0;
}
