/*
 * Runs the ordering searches, the smallest-step resampling and the angle unit command, and brings
 * the window up to date after each. The data work is done by document functions whose outcomes are
 * shown to the user here. The three searches share one routine and differ in their pair test, in
 * how the hit is identified and in the notice sent to the zoom window. Position box, plot and zoom
 * window are told only after the data has changed.
 */
#include "window/processcommands.h"

#include "core/commands.h"
#include "core/messagebox.h"
#include "document/datatype.h"
#include "document/ordering.h"
#include "document/resampling.h"

#include "platform/messages.h"
#include "platform/windows.h"
#include "view/draw.h"
#include "window/refresh.h"

namespace {

// The old marks are undrawn first, while the graph still holds the selection they show; the search
// may replace it.
LRESULT pairSearch(Program& prog, const PairTest& test, HitBy hitBy, WPARAM zoomCommand) {
  Graph& graph = prog.graph;
  if (graph.isselected())
    WithMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { undrawsel(dc, graph, view, -1); });
  Outcome found;
  {
    // The block ends the hourglass before the outcome is shown.
    Hourglass wait(prog);
    found = SelectFirstBreak(prog, test, hitBy, [&] { RepaintNow(prog); });
  }
  if (found) WithMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { drawsel(dc, graph, view); });
  ShowOutcome(prog.hwnd, found);
  PositionBoxUpdate(prog);
  ZoomUpdate(prog, zoomCommand);
  return 0;
}

}  // namespace

LRESULT lessroutine(Program& prog) { return pairSearch(prog, xDecreases, HitBy::Coordinates, BOX_SHOWAGAIN); }

LRESULT equalroutine(Program& prog) { return pairSearch(prog, xRepeats, HitBy::Coordinates, BOX_SHOWAGAIN); }

LRESULT duproutine(Program& prog) { return pairSearch(prog, pointRepeats, HitBy::Index, BOX_NEWCURRENT); }

void editModeFirst(Program& prog) {
  // The mode value serves as the command id. sendMessage returns only once the command is handled,
  // so a search that follows starts after the mode change.
  if (prog.graph.mode() != kEditMode) windowing().sendMessage(prog.hwnd, WM_COMMAND, kEditMode, 0);
}

LRESULT orderingSearchCommand(Program& prog, LRESULT (*search)(Program&)) {
  editModeFirst(prog);
  return search(prog);
}

void refreshAfterResample(Program& prog, WPARAM zoomCommand) {
  PositionBoxUpdate(prog);
  RepaintNow(prog);
  ZoomUpdate(prog, zoomCommand);
}

// Without points there is nothing to wait for or to refresh.
LRESULT resampleDeltaMinCommand(Program& prog) {
  if (prog.graph.numelements() == 0) {
    // Called even without points, for the outcome it reports to the user.
    ShowOutcome(prog.hwnd, ResampleAtSmallestStep(prog));
    return 0;
  }
  {
    Hourglass wait(prog);
    ShowOutcome(prog.hwnd, ResampleAtSmallestStep(prog));
  }
  refreshAfterResample(prog, BOX_NEWCURRENT);
  return 0;
}

LRESULT degradroutine(Program& prog, LPARAM lParam) {
  if (prog.bPosBox) {
    // A selected point counts as current only in Edit mode; otherwise the box is told there is
    // none.
    const bool current = prog.graph.isselected() && prog.graph.mode() == kEditMode;
    windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, current ? BOX_NEWCURRENT : BOX_NOCURRENT, 0);
  }
  if (lParam == 0) {
    RepaintNow(prog);
    ZoomUpdate(prog, BOX_NEWCURRENT);
  }
  return 0;
}

LRESULT angleUnitCommand(Program& prog, WPARAM command, LPARAM lParam) {
  // The unit must be set before degradroutine, which only refreshes what is shown.
  ShowOutcome(prog.hwnd, SetAngleUnit(prog, command));
  return degradroutine(prog, lParam);
}
