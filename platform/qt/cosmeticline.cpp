#include "platform/qt/cosmeticline.h"

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// The painter steps in 26.6 fixed point along the line's longer axis and
// carries the other coordinate in 16.16; the rounding below is its rounding.
constexpr int kHalf = 32;  // half a pixel in 26.6

// Towards zero, as a cast truncates.
int To26Dot6(double v) { return static_cast<int>(v * 64.0); }

int Ratio16Dot16(int numerator, int denominator) {
  return static_cast<int>(static_cast<std::int64_t>(numerator) * 65536 / denominator);
}

// Moves end a of the line onto the coordinate `to` of the axis the first of
// each pair measures, the other coordinate sliding along the line.
void MoveEnd(double& a, double& aOther, double b, double bOther, double to) {
  aOther += (bOther - aOther) / (b - a) * (to - a);
  a = to;
}

// Cuts the line to lo ... hi on one axis; false when nothing of it is left.
// The painter clips a pixel beyond the image's edges, so that the steps on
// the image are those of the whole line.
bool ClipAxis(double& a1, double& a1Other, double& a2, double& a2Other, double lo, double hi) {
  if (a1 < lo) {
    if (a2 <= lo) return false;
    MoveEnd(a1, a1Other, a2, a2Other, lo);
  } else if (a1 > hi) {
    if (a2 >= hi) return false;
    MoveEnd(a1, a1Other, a2, a2Other, hi);
  }
  if (a2 < lo)
    MoveEnd(a2, a2Other, a1, a1Other, lo);
  else if (a2 > hi)
    MoveEnd(a2, a2Other, a1, a1Other, hi);
  return true;
}

// One pixel for every whole step along the longer axis, from half a pixel
// before the first end to half a pixel past the last (the caps). `major`
// and `minor` are the 26.6 coordinates of the ends along the longer and the
// shorter axis; plot(along, across) lights a pixel.
template <class Plot>
void StepAlong(int major1, int minor1, int major2, int minor2, Plot plot) {
  if (major1 > major2) {
    std::swap(major1, major2);
    std::swap(minor1, minor2);
  }
  const int step = Ratio16Dot16(minor2 - minor1, major2 - major1);
  int across = minor1 * 1024 - (step >> 1);
  major1 -= kHalf;
  major2 += kHalf;
  int along = (major1 + kHalf) >> 6;
  const int end = (major2 + kHalf) >> 6;
  if (along == end) return;
  const int round = step > 0 ? kHalf : 0;
  across += (along * 64 + round - major1) * step >> 6;
  for (; along < end; ++along, across += step) plot(along, across >> 16);
}

}  // namespace

void DrawCosmeticLine(const PixelRows& rows, int x1, int y1, int x2, int y2, QRgb rgb) {
  if (x1 == x2 && y1 == y2) {
    rows.put(x1, y1, rgb);
    return;
  }
  double ax = x1, ay = y1, bx = x2, by = y2;
  if (!ClipAxis(ax, ay, bx, by, -1.0, rows.width + 1.0) || !ClipAxis(ay, ax, by, bx, -1.0, rows.height + 1.0)) return;
  const int fx1 = To26Dot6(ax), fy1 = To26Dot6(ay), fx2 = To26Dot6(bx), fy2 = To26Dot6(by);
  if (std::abs(fx2 - fx1) < std::abs(fy2 - fy1))
    StepAlong(fy1, fx1, fy2, fx2, [&](int y, int x) { rows.put(x, y, rgb); });
  else if (fx1 != fx2)
    StepAlong(fx1, fy1, fx2, fy2, [&](int x, int y) { rows.put(x, y, rgb); });
}
