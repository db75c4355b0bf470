// Plane geometry of the tablet's axes: a drawing on the tablet is rarely
// square to it and its axes need not meet at a right angle, so a point read
// from the tablet is measured along the two picked axis lines (deRhombize)
// before it is scaled to data units. A line is a Rects through two points:
// bottomleft() is the first, topright() the second. Everything is in tablet
// counts, held in floats.
#pragma once
#include "core/points.h"
#include "platform/types.h"

// A·x + B·y + C = 0 for the line; 0 (A, B, C untouched) when its two points coincide.
int Line2ABC(const Rects& line, float& A, float& B, float& C);
// The distance from the point to the line; to the line's first point when the line is degenerate.
float DistPoint2Line(const Points& point, const Rects& line);
// Where the lines cross; (0, 0, 0, 0) for parallel or doubly vertical lines.
Points Intersect(const Rects& line1, const Rects& line2);
// The segment from the foot of the perpendicular on the line to the point.
Rects Normal(const Points& point, const Rects& line);
// The direction of the line in radians, in (-pi, pi]; 0 for a degenerate line.
float Direction(const Rects& line);
// Direction of line2 less direction of line1.
float Angle(const Rects& line1, const Rects& line2);
// Whether the point lies on the lower side of the line (smaller y; for a
// vertical line, the left), whichever way the line runs. Decided by the
// sign of a cross product, so horizontal lines are exact.
int isbelow(const Points& point, const Rects& line);
// Whether the point lies left of the line (smaller x); never for a horizontal line.
int isleft(const Points& point, const Rects& line);
// The sine of the angle between the axes: 1 for perpendicular ones, 0 for parallel ones.
float AxesSine(const Rects& xaxis, const Rects& yaxis);
// The point's coordinates measured along the two axes from their crossing,
// in tablet counts; parallel axes leave the point as it is.
Points deRhombize(const Points& point, const Rects& xaxis, const Rects& yaxis);

// A calibration the tablet cannot be used with.
enum class CalibrationFault {
  None,
  Parallel,  // the axes are less than about half a degree from parallel
  Flat,      // two ends of an axis at one place: a frame of no width or height
};
constexpr float kLeastAxesSine = 0.01f;

// The calibrated frame: left and right the corrected x of the x axis' ends,
// bottom and top the corrected y of the y axis' ends, truncated toward zero.
RECT TabletRect(const Points& xmin, const Points& xmax, const Points& ymin, const Points& ymax);
CalibrationFault CheckCalibration(const Rects& xaxis, const Rects& yaxis, const RECT& frame);
