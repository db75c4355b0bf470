// Bringing two graphs onto the same abscissas, so that the calculator's
// pairing by index pairs equal abscissas.
#pragma once
#include "core/graph.h"
#include "core/outcome.h"

// Rewrites both graphs (each with two points or more; otherwise nothing
// happens) so that they hold the same sorted abscissas over the union of
// their ranges: each is extended with zeros where it has no data, and every
// abscissa of one that the other lacks is inserted into the other with
// linearly interpolated y and z. Data points are kept where a zero pad meets
// them. All marks and the current points are dropped. When the two still
// differ in length (a graph with doubled abscissas of its own) the outcome
// tells that the results will be incorrect; it succeeds all the same.
Outcome Alignment(Graph& grph1, Graph& grph2);

// (x, y, z, 0) with y and z interpolated between p1 and p2.
Points LinInterp(const Points& p1, float x, const Points& p2);
// y1 + (x - x1)(y2 - y1)/(x2 - x1); the average when x1 equals x2.
float LinInterp(float x1, float y1, float x, float x2, float y2);
// The pair (m, p) interpolated at x between (x1, m1, p1) and (x2, m2, p2),
// each component on a straight line; a component that is 0 at both ends
// stays exactly 0, and equal abscissas give the averages.
void CmplxLinInterp2(float x1, float m1, float p1, float x, float x2, float m2, float p2, float& m, float& p);
