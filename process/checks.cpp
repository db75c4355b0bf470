#include "process/checks.h"

#include <cstdint>
#include <functional>
#include <memory>

#include "core/program.h"
#include "core/refresh.h"
#include "platform/messages.h"

namespace {

using PairTest = std::function<bool(const Points& previous, const Points& next)>;

enum class HitBy { Coordinates, Index };

void withMainDC(Program& prog, const std::function<void(DeviceContext&, const PlotView&)>& draw) {
  if (std::unique_ptr<DeviceContext> dc = os().getDC(prog.hwnd)) draw(*dc, prog.plotView());
}

// Selects the first point i+1 for which the test holds on (i, i+1).
bool selectFirstHit(Graph& graph, const PairTest& test, HitBy hitBy) {
  for (std::int32_t i = 0; i + 1 < graph.numelements(); ++i) {
    const Points next = graph.getpoint(i + 1);
    if (!test(graph.getpoint(i), next)) continue;
    if (hitBy == HitBy::Coordinates)
      graph.selectpoint(next);
    else
      graph.selectpoint(i + 1);
    return true;
  }
  return false;
}

LRESULT searchroutine(Program& prog, const PairTest& test, HitBy hitBy, WPARAM zoomCommand) {
  Graph& graph = prog.graph;
  if (graph.isselected())
    withMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { graph.undrawsel(dc, view, -1); });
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
    withMainDC(prog, [&](DeviceContext& dc, const PlotView& view) { graph.drawsel(dc, view); });
  else
    os().messageBeep(0);
  PositionBoxUpdate(prog);
  ZoomUpdate(prog, zoomCommand);
  return 0;
}

}  // namespace

LRESULT lessroutine(Program& prog) {
  return searchroutine(prog, [](const Points& a, const Points& b) { return b.x < a.x; }, HitBy::Coordinates, 141);
}

LRESULT equalroutine(Program& prog) {
  return searchroutine(prog, [](const Points& a, const Points& b) { return b.x == a.x; }, HitBy::Coordinates, 141);
}

LRESULT duproutine(Program& prog) {
  return searchroutine(prog, [](const Points& a, const Points& b) { return b == a; }, HitBy::Index, 148);
}

void editModeFirst(Program& prog) {
  if (prog.graph.mode() != kEditMode) os().sendMessage(prog.hwnd, WM_COMMAND, kEditMode, 0);
}

LRESULT orderingSearchCommand(Program& prog, WPARAM command) {
  editModeFirst(prog);
  if (command == 21) return lessroutine(prog);
  if (command == 22) return equalroutine(prog);
  return duproutine(prog);
}
