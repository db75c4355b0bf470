#include "process/extrema.h"

namespace {

// One direction of the searches: the graph's search and the test that the
// curve leaves point 0 the other way.
struct Extreme {
  std::int32_t (Graph::*global)(const Points&) const;
  std::int32_t (Graph::*next)(std::int32_t, const Points&) const;
  bool (*startsAway)(float first, float second);
};

const Extreme kMaximum{&Graph::GMax, &Graph::LMax, [](float first, float second) { return second < first; }};
const Extreme kMinimum{&Graph::GMin, &Graph::LMin, [](float first, float second) { return second > first; }};

std::int32_t selectIndex(Graph& graph, std::int32_t i) {
  if (graph.isselected()) graph.unselectall();
  if (i >= 0) graph.selectpoint(i);
  return i;
}

std::int32_t selectGlobal(Graph& graph, const Extreme& extreme) {
  return selectIndex(graph, (graph.*extreme.global)(kY));
}

// Without a current point the walk starts at point 0, which is itself the
// answer when it is the only point or the curve starts away from it.
std::int32_t nextLocal(const Graph& graph, const Extreme& extreme) {
  if (graph.isselected()) return (graph.*extreme.next)(graph.getselected(), kY);
  const std::int32_t n = graph.numelements();
  if (n == 1 || (n > 1 && extreme.startsAway(graph.getpoint(0).y, graph.getpoint(1).y))) return 0;
  return (graph.*extreme.next)(0, kY);
}

std::int32_t selectNextLocal(Graph& graph, const Extreme& extreme) {
  return selectIndex(graph, nextLocal(graph, extreme));
}

}  // namespace

std::int32_t SelectGlobalMax(Graph& graph) { return selectGlobal(graph, kMaximum); }
std::int32_t SelectGlobalMin(Graph& graph) { return selectGlobal(graph, kMinimum); }
std::int32_t SelectNextLocalMax(Graph& graph) { return selectNextLocal(graph, kMaximum); }
std::int32_t SelectNextLocalMin(Graph& graph) { return selectNextLocal(graph, kMinimum); }
