#include "window/analysiscommands.h"

#include "core/commands.h"

#include "platform/boxes.h"
#include "process/extrema.h"
#include "view/draw.h"
#include "window/processcommands.h"
#include "window/refresh.h"

namespace {

using Search = std::int32_t (*)(Graph&);

// The highlight of the old current point goes before the search drops it,
// the new one is drawn after; only the walk through the local extrema
// beeps when it has run out.
LRESULT extremumSearch(Program& prog, Search search, bool beepWhenNone) {
  Graph& graph = prog.graph;
  if (graph.isselected())
    WithMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { undrawsel(dc, graph, view, -1); });
  std::int32_t found;
  {
    Hourglass wait(prog);
    found = search(graph);
  }
  if (found >= 0)
    WithMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { drawsel(dc, graph, view); });
  else if (beepWhenNone)
    messageBoxes().messageBeep(0);
  PositionBoxUpdate(prog);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  return 0;
}

}  // namespace

LRESULT gmaxroutine(Program& prog) { return extremumSearch(prog, SelectGlobalMax, false); }
LRESULT gminroutine(Program& prog) { return extremumSearch(prog, SelectGlobalMin, false); }
LRESULT lmaxroutine(Program& prog) { return extremumSearch(prog, SelectNextLocalMax, true); }
LRESULT lminroutine(Program& prog) { return extremumSearch(prog, SelectNextLocalMin, true); }

LRESULT extremaSearchCommand(Program& prog, LRESULT (*search)(Program&)) {
  editModeFirst(prog);
  return search(prog);
}
