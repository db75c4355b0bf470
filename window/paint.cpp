// Painting and sizing the main window.
#include "platform/drawing.h"
#include "view/draw.h"
#include "window/refresh.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

void OnPaint(Program& prog) {
  const Hourglass wait(prog);
  std::unique_ptr<DeviceContext> dc = drawing().beginPaint(prog.hwnd);
  if (dc && !prog.labelEditOpen()) {
    const PlotView view = prog.plotView();
    prog.grid.draw(*dc, view);
    drawgraph(*dc, prog.graph, view, 0);
  }
  // The context is released before endPaint, which runs even when nothing was drawn, so that every
  // beginPaint is matched.
  dc.reset();
  drawing().endPaint(prog.hwnd);
}

void OnSize(Program& prog, LPARAM lParam) {
  // The low word holds the width, the high word the height.
  prog.cxClient = LOWORD(lParam);
  prog.cyClient = HIWORD(lParam);
  LayoutPlot(prog);
}
