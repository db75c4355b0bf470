#include "document/smoothing.h"

#include "process/smooth.h"
#include "process/sort.h"

Outcome Smooth(Document& document) {
  Outcome smoothed = SmoothGraph(document.graph);
  if (smoothed) document.bNeedSave = 1;
  return smoothed;
}

Outcome Unsmooth(Document& document, const std::function<void(const Graph&)>& eraseMarked,
                 const std::function<void(const Outcome&)>& sorted) {
  Outcome told;
  if (document.bAutoSort) {
    if (sorted) sorted(sortpoints(document.graph));
    else told = sortpoints(document.graph);
  }
  UnsmoothGraph(document.graph, eraseMarked);
  document.bNeedSave = 1;
  return told;
}
