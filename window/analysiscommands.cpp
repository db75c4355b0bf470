/*
 * Runs the four extremum searches through one routine, which erases the old highlight, searches,
 * draws the new highlight and then updates the boxes. The menu command enters Edit mode first and
 * calls the search it was handed.
 */
#include "window/analysiscommands.h"

#include "core/commands.h"

#include "core/messagebox.h"
#include "document/extrema.h"
#include "view/draw.h"
#include "window/processcommands.h"
#include "window/refresh.h"

namespace {

// The highlight of the old current point goes before the search drops it,
// the new one is drawn after.
LRESULT extremumSearch(Program& prog, const ExtremumSearch& search) {
  Graph& graph = prog.graph;
  if (graph.isselected())
    WithMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { undrawsel(dc, graph, view, -1); });
  Outcome found;
  {
    // The block ends the hourglass before ShowOutcome can open a message box.
    Hourglass wait(prog);
    found = SelectExtremum(prog, search);
  }
  // Asked again, since the search may have changed or dropped the selection.
  if (graph.isselected())
    WithMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { drawsel(dc, graph, view); });
  ShowOutcome(prog.hwnd, found);
  PositionBoxUpdate(prog);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  return 0;
}

}  // namespace

LRESULT gmaxroutine(Program& prog) { return extremumSearch(prog, kGlobalMax); }
LRESULT gminroutine(Program& prog) { return extremumSearch(prog, kGlobalMin); }
LRESULT lmaxroutine(Program& prog) { return extremumSearch(prog, kNextLocalMax); }
LRESULT lminroutine(Program& prog) { return extremumSearch(prog, kNextLocalMin); }

LRESULT extremaSearchCommand(Program& prog, LRESULT (*search)(Program&)) {
  editModeFirst(prog);
  return search(prog);
}
