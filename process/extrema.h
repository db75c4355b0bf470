// Finding and selecting the extreme points of a graph by their ordinate y.
#pragma once
#include <cstdint>

#include "core/graph.h"

// Global Maximum / Global Minimum: the first point holding the largest
// (smallest) y becomes the current point; a current point from before is
// dropped with every mark. Returns the index selected, or -1 for an empty
// graph, which is left alone.
//
// Next Local Maximum / Next Local Minimum: steps from the current point to
// the next local extremum in index order (without a current point: point 0
// when the curve starts the other way, else the first extremum after it).
// The point found is selected by its index, so an exact twin earlier in the
// graph cannot capture the walk. Returns the index selected, or -1 when
// there is none: then every mark is gone and the caller beeps.
//
// The caller switches the graph to Edit mode first, erases the highlight of
// the current point before the call, shows the wait cursor around it, draws
// the new highlight after it and tells the position box (148 when a point is
// current in Edit mode, else 149) and the zoom window (148). The points
// themselves do not change: nothing is to be saved.
std::int32_t SelectGlobalMax(Graph& graph);
std::int32_t SelectGlobalMin(Graph& graph);
std::int32_t SelectNextLocalMax(Graph& graph);
std::int32_t SelectNextLocalMin(Graph& graph);
