/*
 * Runs a pair test over the graph once the current point is dropped, then strips stale marks
 * whether or not it hit.
 */
#include "document/ordering.h"

Outcome SelectFirstBreak(Document& document, const PairTest& test, HitBy hitBy, const std::function<void()>& marksCleared) {
  Graph& graph = document.graph;
  graph.unselectpoint(0);
  Outcome told;
  if (!selectFirstHit(graph, test, hitBy)) {
    told.ok = false;
    told.beep();
  }
  if (graph.isnumselg1()) {
    graph.unselectall();
    if (marksCleared) marksCleared();
  }
  return told;
}
