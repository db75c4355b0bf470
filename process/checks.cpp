/*
 * Scans neighbouring pairs in index order and makes the later point of the first pair passing the
 * test current; with fewer than two points, or no hit, the selection stays as it was.
 */
#include "process/checks.h"

#include <cstdint>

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

bool xDecreases(const Points& previous, const Points& next) { return next.x < previous.x; }
bool xRepeats(const Points& previous, const Points& next) { return next.x == previous.x; }
bool pointRepeats(const Points& previous, const Points& next) { return next == previous; }
