#include "window/smoothcommands.h"

#include "core/commands.h"
#include "core/messagebox.h"

#include <functional>
#include <memory>

#include "document/smoothing.h"
#include "view/draw.h"
#include "window/refresh.h"

// The position box follows the mode the graph had when the command began;
// neither command changes it.
LRESULT smoothroutine(Program& prog) {
  prog.wMode = static_cast<std::uint16_t>(prog.graph.mode());
  {
    Hourglass wait(prog);
    bool changed = false;
    ShowOutcome(prog.hwnd, Smooth(prog, &changed));
    if (!changed) return 0;
  }
  PositionBoxUpdate(prog);
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN);
  return 0;
}

// The deleted points are erased one by one where they stand; only the lines
// of Line mode need the whole window drawn again. Without a device context
// nothing could be erased, so the whole window is drawn again then too.
LRESULT unsmoothroutine(Program& prog) {
  Graph& graph = prog.graph;
  prog.wMode = static_cast<std::uint16_t>(graph.mode());
  std::unique_ptr<DeviceContext> dc = drawing().getDC(prog.hwnd);
  const bool erased = dc != nullptr;
  {
    Hourglass wait(prog);
    const PlotView view = prog.plotView();
    std::function<void(const Graph&)> erase;
    if (dc) erase = [&](const Graph& g) { erasesel(*dc, g, view, -1); };
    const auto showSorted = [&](const Outcome& sorted) { ShowOutcome(prog.hwnd, sorted); };
    ShowOutcome(prog.hwnd, Unsmooth(prog, erase, showSorted));
    if (dc) drawsel(*dc, graph, view);
  }
  dc.reset();
  PositionBoxUpdate(prog);
  if (prog.wMode == kLineMode || !erased) RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN);
  return 0;
}
