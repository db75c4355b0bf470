#include "window/mouse.h"

#include "core/commands.h"
#include "core/messagebox.h"

#include "platform/boxes.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/sort.h"
#include "view/draw.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/undocommands.h"

namespace {

Points MouseInData(const Program& prog, LPARAM lParam) { return Screen2Point(Points(lParam), prog.plotView()); }

// The search runs over every point, so the user sees the hourglass.
std::int32_t NearestIndex(Program& prog, const Points& point) {
  const Hourglass wait(prog);
  return SelectPoint(prog.graph, point);
}

// The new point is drawn on its own; a repaint of the whole plot per click
// would flicker and cost a pass over every point.
void InsertPress(Program& prog, LPARAM lParam) {
  const Points pixel(lParam);
  prog.graph.addpoint(Screen2Point(pixel, prog.plotView()));
  ShowOutcome(prog.hwnd, prog.graph.takeMemoryMessages());
  prog.bNeedSave = 1;
  if (auto dc = drawing().getDC(prog.hwnd))
    drawpixelpoint(*dc, pixel, prog.tools.wPointSize, static_cast<COLORREF>(static_cast<unsigned long>(prog.tools.RGBPoint)));
  ZoomUpdate(prog, BOX_SHOWAGAIN, lParam);
}

// A plain press: the nearest point alone becomes the selection.
void ChooseNearest(Program& prog, DeviceContext& dc, const PlotView& view, const Points& point) {
  Graph& graph = prog.graph;
  const bool hadCurrent = graph.isselected();
  if (hadCurrent) {
    prog.oldpointnum = graph.getselected();
    undrawsel(dc, graph, view, -1);
    graph.unselectall();
  }
  graph.selectpoint(NearestIndex(prog, point));
  prog.bNew = !hadCurrent || graph.getselected() != prog.oldpointnum;
  drawsel(dc, graph, view);
}

// A Shift press marks every point from the current one to the pressed one
// in index order; sorted first under Autosort, so that the range is one in x too.
void ExtendRange(Program& prog, DeviceContext& dc, const PlotView& view, const Points& point) {
  Graph& graph = prog.graph;
  if (prog.bAutoSort) ShowOutcome(prog.hwnd, sortpoints(graph));
  std::int32_t i = graph.isselected() ? graph.getselected() : -1;
  const std::int32_t m = NearestIndex(prog, point);
  prog.bNew = m != i;
  if (i == -1) i = m;
  const std::int32_t n = graph.numelements();
  const int step = i <= m ? 1 : -1;
  for (; i != m && 0 <= i && i < n; i += step) {
    graph.selectpoint(i);
    drawsel(dc, graph, view);
  }
  graph.selectpoint(m);
  drawsel(dc, graph, view);
}

// A Ctrl press takes the pressed point out of the selection or adds it,
// leaving the other marks alone.
void TogglePoint(Program& prog, DeviceContext& dc, const PlotView& view, const Points& point) {
  Graph& graph = prog.graph;
  const std::int32_t i = NearestIndex(prog, point);
  const int wasMarked = graph.isselected(i);
  graph.selectpoint(i);
  prog.bNew = 1;
  if (wasMarked) {
    undrawsel(dc, graph, view, 1);
    graph.unselectpoint(1);
  } else {
    drawsel(dc, graph, view);
  }
}

// Without a drawing context the selection stays as it was: changing marks
// that cannot be shown would leave the plot lying about them.
void EditPress(Program& prog, LPARAM lParam) {
  if (prog.graph.numelements() == 0) {
    messageBoxes().messageBeep(0);
    return;
  }
  const Points point = MouseInData(prog, lParam);
  prog.bShift = menus().isKeyDown(VK_SHIFT);
  prog.bControl = menus().isKeyDown(VK_CONTROL);
  prog.bNew = 0;
  if (auto dc = drawing().getDC(prog.hwnd)) {
    const PlotView view = prog.plotView();
    if (prog.bShift)
      ExtendRange(prog, *dc, view, point);
    else if (prog.bControl)
      TogglePoint(prog, *dc, view, point);
    else
      ChooseNearest(prog, *dc, view, point);
  }
  if (prog.bPosBox) windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, prog.bNew ? BOX_NEWCURRENT : BOX_SHOWAGAIN, 0);
  ZoomUpdate(prog, BOX_SHOWAGAIN, lParam);
}

// Shift held while the button is down: one more point per reported position.
void ShiftDragInsert(Program& prog, WPARAM wParam, LPARAM lParam) {
  prog.bShift = menus().isKeyDown(VK_SHIFT);
  if (prog.bShift && prog.bStillDown) windowing().sendMessage(prog.hwnd, WM_LBUTTONDOWN, wParam, lParam);
}

// Only the current point follows the mouse, even when others are marked.
void DragCurrent(Program& prog, LPARAM lParam) {
  if (!prog.graph.isselected() || !prog.bStillDown) return;
  auto dc = drawing().getDC(prog.hwnd);
  if (!dc) return;
  movesel(*dc, prog.graph, prog.plotView(), MouseInData(prog, lParam));
  dc.reset();
  if (prog.bPosBox) windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, BOX_SHOWAGAIN, 0);
  prog.bNeedSave = 1;
}

}  // namespace

LRESULT OnLeftButtonDown(Program& prog, WPARAM, LPARAM lParam) {
  if (!prog.bMouse) return 0;
  OpenMouseStep(prog);
  prog.bStillDown = 1;
  prog.wMode = static_cast<std::uint16_t>(prog.graph.mode());
  if (prog.wMode == kInsertMode)
    InsertPress(prog, lParam);
  else if (prog.wMode == kEditMode)
    EditPress(prog, lParam);
  return 0;
}

LRESULT OnMouseMove(Program& prog, WPARAM wParam, LPARAM lParam) {
  if (!prog.bMouse) return 0;
  if (prog.bStillDown) OpenMouseStep(prog);  // again after an Undo in the middle of a drag
  prog.wMode = static_cast<std::uint16_t>(prog.graph.mode());
  if (prog.wMode == kInsertMode)
    ShiftDragInsert(prog, wParam, lParam);
  else if (prog.wMode == kEditMode)
    DragCurrent(prog, lParam);
  ZoomUpdate(prog, BOX_SHOWAGAIN, lParam);
  return 0;
}

LRESULT OnLeftButtonUp(Program& prog) {
  if (prog.bMouse) prog.bStillDown = 0;
  CloseMouseStep(prog);
  return 0;
}
