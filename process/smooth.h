// Smoothing by cubic-spline midpoints, and thinning by every second point.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/graph.h"
#include "core/outcome.h"

// An end slope above this selects a free end (zero second derivative).
constexpr float kFreeEnd = 9.9e29f;

// The second derivatives of the cubic spline through the graph's (x, y)
// with end slopes yp1 and ypn, into ypp (one entry per point). The graph is
// to be sorted with distinct abscissas. 1, or 0 when the work table cannot
// be had.
int spline(const Graph& grph, float yp1, float ypn, std::vector<float>& ypp);
// The spline's value at x; outside the data the end interval's cubic goes on.
float splint(const Graph& grph, const std::vector<float>& y2a, float x);
// Inserts between every two neighbours a point at the midpoint abscissa
// with the value of the spline with zero end slopes: n points become
// 2n - 1. The graph is to be sorted with distinct abscissas. 1, also for
// fewer than two points; 0 when the room cannot be had (from 32,765 points
// on the result would pass the graph's memory limit), the graph unchanged;
// the memory messages go to `told`.
int smooth(Graph& grph, Outcome& told);

// Smooth as the user asks for it: sorts the graph (whatever the Autosort
// switch says), removes the points that repeat the abscissa before them,
// refines it and makes the point current again that was current before.
// Fails when even the sort failed: then nothing else has been done. On
// success the caller repaints the whole window, tells the position box (148
// when a point is current in Edit mode, else 149) and the zoom window (141),
// and counts the data as changed, also when the refinement itself failed
// (which the outcome tells).
Outcome SmoothGraph(Graph& grph);

// Unsmooth: deletes the points with odd index between the first and the
// last, and makes the point nearest to the former current point current
// again. Under Autosort the caller sorts first, and shows what the sort has
// to tell before anything is erased. `eraseMarked` is called for each
// point to be deleted while it is the current point, so that the caller can
// erase it from the screen. The caller then draws the current point's
// highlight, tells the position box (148/149 as for Smooth), repaints the
// whole window only in Line mode (its lines must be redrawn), tells the zoom
// window (141) and counts the data as changed.
void UnsmoothGraph(Graph& grph, const std::function<void(const Graph&)>& eraseMarked = {});
