/*
 * Both functions change the graph in place and then set bNeedSave; Smooth returns before that when
 * its sort fails.
 */
#include "document/smoothing.h"

#include "process/smooth.h"
#include "process/sort.h"

Outcome Smooth(Document& document, bool* changed) {
  Outcome smoothed = SmoothGraph(document.graph);
  // Set before ok is narrowed below, so a failed refinement still reports a changed graph.
  if (changed) *changed = smoothed.ok;
  if (!smoothed) return smoothed;
  document.bNeedSave = 1;
  // The refinement tells of its failure without failing the whole.
  smoothed.ok = smoothed.messages.empty();
  return smoothed;
}

Outcome Unsmooth(Document& document, const std::function<void(const Graph&)>& eraseMarked,
                 const std::function<void(const Outcome&)>& sorted) {
  Outcome told;
  if (document.bAutoSort) {
    // With a listener, told stays empty, so the sort is not reported twice.
    if (sorted) sorted(sortpoints(document.graph));
    else told = sortpoints(document.graph);
  }
  UnsmoothGraph(document.graph, eraseMarked);
  document.bNeedSave = 1;
  return told;
}
