// Fitting the visible range to the data.
#pragma once
#include "core/graph.h"
#include "core/points.h"
#include "view/mapping.h"

// The range that just holds the graph for the grid's plot type and the data
// type wData. In a polar plot of rectangular data x and y share one range and
// the angle range is one full turn. Returns 0 for an empty graph (axis may
// then be partly written), 1 otherwise; an unknown combination leaves axis alone.
int autoscale(const Graph& grph, const Grid& grd, Rects& axis, unsigned wData, float degree);

// Widens a range whose ends are equal: by one percent, or by 1 around 0.
void WidenEmptyRange(float low, float& high);
