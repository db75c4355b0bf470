// The calculator: named operations on a graph, optionally with a second one,
// through which the flips, swaps, polar conversions and the function
// generator's ways of merging work.
#pragma once
#include "core/graph.h"
#include "core/outcome.h"

// Applies one instruction to `thegraph`:
//   "ADD", "ENVELOPE"  combine the points whose value along `constraint` lies
//                      in [start, stop] with `theothergraph`, paired by index
//                      from its first point not below the range's first x;
//                      the combined points move to the end of the list;
//   "DELETE"           removes the points of that range;
//   "SHIFT"            moves them by amount × constraint.x in x, to the end;
//   "FLIP"             mirrors the coordinate `constraint` names (kX, kY, kZ)
//                      within [start, stop] for every point;
//   "SWAP"             swaps the pair it names: (1,1,0,0) x and y,
//                      (1,0,1,0) x and z, (0,1,1,0) y and z;
//   "R2P", "P2R"       rectangular to polar and back, angles in `degree`
//                      radians per unit; these keep every mark.
// The other instructions clear every mark. The current point is moved
// along with its point (ranges: made current by its former coordinates).
// An empty `thegraph` becomes a copy of `theothergraph` for "ADD" and stays
// empty otherwise; a range that holds no point changes nothing but the
// cleared marks. Unknown instructions and constraints are told in `told`,
// and so is the memory limit, where a copy or a range's new points meet it.
// Returns 1 when the caller must count the data as changed, 0 after the
// early returns (empty graph, empty range).
int calc(const char* command, Graph& thegraph, const Graph& theothergraph, float start, float stop, float amount,
         const Points& constraint, float degree, Outcome& told);

// Edit menu Flip Values along kX, kY or kZ and Swap Axes of a pair as for
// "SWAP": in Edit mode with two or more marked points the marked points
// alone, mirrored within their own range (or swapped), moved to the end and
// marked again; otherwise the whole graph within its range. The graph is
// sorted afterwards when `autoSort` is on. Returns 1 when the data changed;
// what there is to tell goes into `told`. The caller shows the wait cursor,
// shows `told`, repaints the window and tells the zoom window and the
// position box (141) when they are open.
int FlipValues(Graph& graph, const Points& axis, bool autoSort, Outcome& told);
int SwapAxes(Graph& graph, const Points& pair, bool autoSort, Outcome& told);

// Utility menu Rect to Polar / Polar to Rect on the whole graph, sorted
// afterwards when `autoSort` is on; 1 when the data changed, what there is
// to tell in `told`. The caller shows the wait cursor, then `told`, then
// switches the data type (command 57 after
// Rect to Polar, 56 after Polar to Rect), tells the position box (148 when a
// point is current in Edit mode, else 149), repaints and tells the zoom
// window (141).
int RectToPolar(Graph& graph, float degree, bool autoSort, Outcome& told);
int PolarToRect(Graph& graph, float degree, bool autoSort, Outcome& told);

// The pairs Swap Axes names.
inline const Points kSwapXY{1, 1, 0, 0};
inline const Points kSwapXZ{1, 0, 1, 0};
inline const Points kSwapYZ{0, 1, 1, 0};
