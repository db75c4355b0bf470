/*
 * Corrects tablet points for axes that are tilted or not at right angles, and checks whether a
 * calibration can be used. deRhombize does the correction: it takes the point's distances to both
 * axis lines, gives them signs with isbelow and isleft, divides them by the sine between the axes
 * and adds them to the crossing point. TabletRect runs the four picked axis ends through it to get
 * the frame, which CheckCalibration then judges together with the axes.
 */
#include "tablet/tabletgeometry.h"

#include <cmath>

#include "view/mapping.h"

namespace {

constexpr float kPi = 3.14159274f;
constexpr float kVerticalSlope = 1.0e30f;
// The float pi leaves sin(pi - angle) about 1e-7 from 0 for parallel axes;
// dividing by that would throw the point some 1e8 counts away.
constexpr float kParallelSine = 1e-6f;

struct Ends {
  float x1, y1, x2, y2;
  // Both ends keep their order, on which the signs of `cross` and Direction depend.
  explicit Ends(const Rects& line) : x1(line.left), y1(line.bottom), x2(line.right), y2(line.top) {}
  bool vertical() const { return x1 == x2; }
  bool horizontal() const { return y1 == y2 && x1 != x2; }
  float slope() const { return (y2 - y1) / (x2 - x1); }
  // Positive when the point lies left of the way from the first point to the second.
  float cross(const Points& p) const { return (x2 - x1) * (p.y - y1) - (y2 - y1) * (p.x - x1); }
};

std::int16_t Count(float v) { return static_cast<std::int16_t>(PixelTrunc(v)); }

}  // namespace

int Line2ABC(const Rects& line, float& A, float& B, float& C) {
  const Ends e(line);
  if (e.x1 != e.x2 && e.y1 != e.y2) {
    const float m = e.slope();
    A = -m;
    B = 1;
    // For the line through (0, 1) and (2, 5), m is 2, so A = -2, B = 1 and C = -1; putting in (2,
    // 5) gives -4 + 5 - 1 = 0.
    C = e.x1 * m - e.y1;
  } else if (e.x1 != e.x2) {
    A = 0;
    B = 1;
    C = -e.y1;
  } else if (e.y1 != e.y2) {
    A = e.y2 - e.y1;
    B = 0;
    C = -e.x1 * A;
  } else {
    return 0;
  }
  return 1;
}

float DistPoint2Line(const Points& point, const Rects& line) {
  float A = 0, B = 0, C = 0;
  if (!Line2ABC(line, A, B, C)) return dist(point, line.bottomleft());
  const float num = std::fabs(A * point.x + B * point.y + C);
  return num / std::sqrt(std::fabs(A * A + B * B));
}

Points Intersect(const Rects& line1, const Rects& line2) {
  const Ends a(line1), b(line2);
  float x = 0, y = 0;
  if (!a.vertical() && !b.vertical()) {
    const float m = a.slope(), mh = b.slope();
    // Equal slopes cover parallel and coinciding lines alike, and would make the division below
    // one by zero.
    if (m == mh) return Points();
    x = (a.x1 * m - a.y1 - (b.x1 * mh - b.y1)) / (m - mh);
    y = (x - a.x1) * m + a.y1;
  } else if (a.vertical() && !b.vertical()) {
    x = a.x1;
    y = (a.x1 - b.x1) * b.slope() + b.y1;
  } else if (b.vertical() && !a.vertical()) {
    x = b.x1;
    y = (b.x1 - a.x1) * a.slope() + a.y1;
  } else {
    return Points();
  }
  return Points(x, y, 0, 0);
}

// The foot on a horizontal line is found directly: a perpendicular of
// slope 1e30 would put it at the point itself.
Rects Normal(const Points& point, const Rects& line) {
  const Ends e(line);
  const Points at(point.x, point.y, 0, 0);
  if (e.horizontal()) return Rects(Points(point.x, e.y1, 0, 0), at);
  float slope = 0;
  // For a vertical line the slope stays 0, which makes the perpendicular horizontal.
  if (!e.vertical()) {
    slope = e.slope();
    slope = slope != 0 ? -1 / slope : kVerticalSlope;
  }
  const Rects perpendicular(at, at + Points(1, slope, 0, 0));
  return Rects(Intersect(perpendicular, line), at);
}

float Direction(const Rects& line) {
  const Ends e(line);
  if (e.x1 == e.x2 && e.y1 == e.y2) return 0;
  return static_cast<float>(std::atan2(static_cast<double>(e.y2 - e.y1), static_cast<double>(e.x2 - e.x1)));
}

float Angle(const Rects& line1, const Rects& line2) { return Direction(line2) - Direction(line1); }

int isbelow(const Points& point, const Rects& line) {
  const Ends e(line);
  if (e.vertical()) return point.x < e.x1;
  const float side = e.cross(point);
  // The cross product changes sign with the line's direction, so the test does too. For (1, -2)
  // and the line from (0, 0) to (4, 0) it is -8; with the ends exchanged it is 8, and both count
  // as below.
  return e.x2 > e.x1 ? side < 0 : side > 0;
}

int isleft(const Points& point, const Rects& line) {
  const Ends e(line);
  if (e.horizontal()) return 0;
  if (e.y1 == e.y2) return point.x < e.x1;  // both ends at one place
  const float side = e.cross(point);
  return e.y2 > e.y1 ? side > 0 : side < 0;
}

float AxesSine(const Rects& xaxis, const Rects& yaxis) {
  // sin(pi - angle) equals sin(angle), and a full turn more or less in Angle does not matter. The
  // result is negative when the y axis runs clockwise from the x axis.
  return static_cast<float>(std::sin(static_cast<double>(kPi - Angle(xaxis, yaxis))));
}

Points deRhombize(const Points& point, const Rects& xaxis, const Rects& yaxis) {
  float hx = DistPoint2Line(point, yaxis);
  float hy = DistPoint2Line(point, xaxis);
  const float singamma = AxesSine(xaxis, yaxis);
  // Must come before the divisions below; callers get the raw point and no sign of failure.
  if (std::fabs(singamma) < kParallelSine) return point;
  const Points origin = Intersect(xaxis, yaxis);
  if (isbelow(point, xaxis)) hy = -hy;
  if (isleft(point, yaxis)) hx = -hx;
  // Dividing by the sine turns a perpendicular distance into a length along the other axis. With
  // the x axis flat, the y axis at 45 degrees and the crossing at (0, 0), the point (5, 2) is 2.12
  // from the y axis and 2 from the x axis; over 0.707 that gives about (3, 2.83).
  return Points(origin.x + hx / singamma, origin.y + hy / singamma, 0, 0);
}

RECT TabletRect(const Points& xmin, const Points& xmax, const Points& ymin, const Points& ymax) {
  const Rects xaxis(xmin, xmax), yaxis(ymin, ymax);
  RECT frame;
  frame.left = Count(deRhombize(xmin, xaxis, yaxis).x);
  frame.right = Count(deRhombize(xmax, xaxis, yaxis).x);
  frame.bottom = Count(deRhombize(ymin, xaxis, yaxis).y);
  frame.top = Count(deRhombize(ymax, xaxis, yaxis).y);
  return frame;
}

CalibrationFault CheckCalibration(const Rects& xaxis, const Rects& yaxis, const RECT& frame) {
  float A = 0, B = 0, C = 0;
  // Tested first because a degenerate axis has direction 0 and could otherwise pass for a parallel
  // one. The coefficients themselves are not used.
  if (!Line2ABC(xaxis, A, B, C) || !Line2ABC(yaxis, A, B, C)) return CalibrationFault::Flat;
  if (std::fabs(AxesSine(xaxis, yaxis)) < kLeastAxesSine) return CalibrationFault::Parallel;
  // Sound axes can still give an empty frame, as its sides are whole counts: ends at 10.2 and 10.9
  // both become 10.
  if (frame.left == frame.right || frame.bottom == frame.top) return CalibrationFault::Flat;
  return CalibrationFault::None;
}
