// The view commands: plot and data type, point size, line width and
// Rescale axes. Each changes how the graph is shown, never the graph; the
// settings follow, so that Save Settings stores the view of the moment.
#include "core/numtext.h"
#include "window/viewcommands.h"

#include "core/commands.h"

#include <string>

#include "core/messagebox.h"
#include "document/datatype.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "view/autoscale.h"
#include "view/calcgrid.h"
#include "window/refresh.h"

namespace {

// Another plot or data type needs another range to show the same data.
void RescaleForNewType(Program& prog) {
  windowing().sendMessage(prog.hwnd, WM_COMMAND, IDM_RESCALE, 0);
  ZoomUpdate(prog, BOX_NEWCURRENT);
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
  ShowOutcome(prog.hwnd, SetDataType(prog, command));
  prog.grid.setformat(prog.wData);
  RescaleForNewType(prog);
  if (prog.hDlgPosBox) windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, BOX_RELABEL, 0);
  return 0;
}

LRESULT pointSizeCommand(Program& prog, WPARAM command) {
  prog.tools.wPointSize = static_cast<std::uint16_t>(PointSizeIndex(command));
  prog.ini.setpoint(command);
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN);
  return 0;
}

// The grid pen stays one pixel wide whatever the line width.
LRESULT lineWidthCommand(Program& prog, WPARAM command) {
  prog.tools.wLineSize = command;
  prog.ini.setline(command);
  prog.tools.recreateLinePens();
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN);
  return 0;
}

LRESULT rescaleCommand(Program& prog) {
  rescaleAxesCommand(prog);
  return 0;
}

void LabelAxes(Program& program) {
  const Rects& a = program.axisrect;
  const float limits[4] = {a.left, a.right, a.bottom, a.top};
  for (int k = 0; k < 4; ++k) {
    std::string text;
    if (ftoaS(limits[k], text, 512)) program.button[k].settext(text);
  }
}

void rescaleAxesCommand(Program& program) {
  {
    Hourglass wait(program);
    Rects rects = program.axisrect;
    if (!autoscale(program.graph, program.grid, rects, program.wData, program.degree)) rects = Rects(0, 0, 0, 0);
    program.axisrect = rects;
    WidenEmptyRange(program.axisrect.left, program.axisrect.right);
    WidenEmptyRange(program.axisrect.bottom, program.axisrect.top);
    LabelAxes(program);
    LayoutPlot(program);
  }
  RepaintNow(program);
  ZoomUpdate(program, BOX_NEWCURRENT);
}

void LayoutPlot(Program& program) {
  program.grid = calcgrid(program.wPlot, program.cxClient, program.cyClient, program.axisrect, program.button);
  program.screenrect = static_cast<RECT>(program.grid);
  for (Button& b : program.button) b.move();
}
