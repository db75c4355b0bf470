// Putting a graph in order of increasing x, and measuring that order.
#pragma once
#include "core/graph.h"
#include "core/outcome.h"

// In-place quicksort by x with a reproducible pseudo-random pivot; whole
// points move, marks included. Not stable. Fails when the work stack could
// not be had (the graph is then unchanged or partly sorted).
Outcome Sort(Graph& grph);
// Sorts only when the graph is out of order, and keeps the same point
// current across the reordering. Success when already sorted, else Sort's
// outcome.
Outcome sortpoints(Graph& grph);
// The smallest non-zero absolute step between consecutive values along the
// direction, in index order; 0 with fewer than two distinct neighbours.
float GetDeltaMin(const Graph& grph, const Points& comparison);

// The two lines the sort writes to standard output when its work stack
// cannot be allocated.
void reportSortStackFailure(long numpoints);
