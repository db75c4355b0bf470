#include "window/processcommands.h"

#include "core/commands.h"
#include "core/messagebox.h"

#include "platform/boxes.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/checks.h"
#include "process/resample.h"
#include "process/sort.h"
#include "view/draw.h"
#include "window/refresh.h"

namespace {

LRESULT pairSearch(Program& prog, const PairTest& test, HitBy hitBy, WPARAM zoomCommand) {
  Graph& graph = prog.graph;
  if (graph.isselected())
    WithMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { undrawsel(dc, graph, view, -1); });
  graph.unselectpoint(0);
  bool found;
  {
    Hourglass wait(prog);
    found = selectFirstHit(graph, test, hitBy);
    // A mark left over from an earlier multiple selection would make the hit
    // look like part of a group: start clean instead.
    if (graph.isnumselg1()) {
      graph.unselectall();
      RepaintNow(prog);
    }
  }
  if (found)
    WithMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { drawsel(dc, graph, view); });
  else
    messageBoxes().messageBeep(0);
  PositionBoxUpdate(prog);
  ZoomUpdate(prog, zoomCommand);
  return 0;
}

}  // namespace

LRESULT lessroutine(Program& prog) { return pairSearch(prog, xDecreases, HitBy::Coordinates, BOX_SHOWAGAIN); }

LRESULT equalroutine(Program& prog) { return pairSearch(prog, xRepeats, HitBy::Coordinates, BOX_SHOWAGAIN); }

LRESULT duproutine(Program& prog) { return pairSearch(prog, pointRepeats, HitBy::Index, BOX_NEWCURRENT); }

void editModeFirst(Program& prog) {
  if (prog.graph.mode() != kEditMode) windowing().sendMessage(prog.hwnd, WM_COMMAND, kEditMode, 0);
}

LRESULT orderingSearchCommand(Program& prog, LRESULT (*search)(Program&)) {
  editModeFirst(prog);
  return search(prog);
}

void finishResampleCommand(Program& prog, bool hadCurrent, const Points& current, WPARAM zoomCommand) {
  if (hadCurrent) prog.graph.selectpoint(current);
  PositionBoxUpdate(prog);
  RepaintNow(prog);
  ZoomUpdate(prog, zoomCommand);
  prog.bNeedSave = 1;
}

LRESULT resampleDeltaMinCommand(Program& prog) {
  Graph& graph = prog.graph;
  if (graph.numelements() == 0) {
    messageBoxes().messageBeep(0);
    return 0;
  }
  bool hadCurrent;
  Points current;
  {
    Hourglass wait(prog);
    const float x = GetDeltaMin(graph, kX);
    hadCurrent = graph.isselected();
    current = graph.getpoint(graph.getselected());
    ShowOutcome(prog.hwnd, Resample(graph, x));
  }
  finishResampleCommand(prog, hadCurrent, current, BOX_NEWCURRENT);
  return 0;
}

LRESULT degradroutine(Program& prog, float degree, LPARAM lParam) {
  prog.degree = degree;
  if (prog.bPosBox) {
    const bool current = prog.graph.isselected() && prog.graph.mode() == kEditMode;
    windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, current ? BOX_NEWCURRENT : BOX_NOCURRENT, 0);
  }
  if (lParam == 0) {
    RepaintNow(prog);
    ZoomUpdate(prog, BOX_NEWCURRENT);
  }
  return 0;
}

LRESULT angleUnitCommand(Program& prog, WPARAM command, float degree, LPARAM lParam) {
  prog.ini.setdeg(command);
  return degradroutine(prog, degree, lParam);
}
