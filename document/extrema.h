// The Analysis menu's extremum searches on the document's graph: what is
// found becomes the current point; the points themselves do not change.
#pragma once
#include <cstdint>

#include "core/outcome.h"
#include "document/document.h"

struct ExtremumSearch {
  std::int32_t (*select)(Graph& graph);  // from process/extrema.h: the index made current, or -1
  bool beepsWhenNone;                    // only the walk through the local extrema beeps when it has run out
};

extern const ExtremumSearch kGlobalMax, kGlobalMin, kNextLocalMax, kNextLocalMin;

// The search run; a search that beeps when it finds nothing fails then.
Outcome SelectExtremum(Document& document, const ExtremumSearch& search);

// The search as its command makes it: the graph put in Edit mode first
// (EditModeFirst in document/modes.h), then searched.
Outcome SelectExtremumInEditMode(Document& document, const ExtremumSearch& search);
