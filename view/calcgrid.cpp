#include "view/calcgrid.h"

#include <algorithm>

#include "core/numtext.h"


namespace {

// The column (or row) where the other axis crosses: at the low edge when 0
// lies at or below the start of the range, in proportion when it lies
// inside, at the high edge when beyond the end.
int AxisCrossing(float low, float high, float edgeAtLow, float edgeAtHigh) {
  if (low == 0 || IsBetween(0, low, high) < 0) return PixelTrunc(edgeAtLow);
  if (IsBetween(0, low, high) == 0)
    return PixelTrunc(edgeAtLow + (double(edgeAtHigh) - edgeAtLow) / (double(high) - low) * -double(low));
  return PixelTrunc(edgeAtHigh);
}

Grid RectangularGrid(int cxClient, int cyClient, const Rects& axis, std::array<Button, 4>& b) {
  const Points s[4] = {b[0].getsize(), b[1].getsize(), b[2].getsize(), b[3].getsize()};
  Rects rect;
  rect.top = 20;
  rect.left = std::max(s[3].x, s[2].x) + 20;
  rect.bottom = static_cast<float>(cyClient - 20) - std::max(s[1].y, s[0].y);
  rect.right = static_cast<float>(cxClient - 20);
  const int ycrossx = AxisCrossing(axis.left, axis.right, rect.left, rect.right);
  const int xcrossy = AxisCrossing(axis.bottom, axis.top, rect.bottom, rect.top);
  // The x labels hang below the x axis at its ends, the y labels stand left of the y axis.
  b[0].config(Points(rect.left + 5, float(xcrossy + 5), 0, 0));
  b[1].config(Points(rect.right - 5 - s[1].x, float(xcrossy + 5), 0, 0));
  b[2].config(Points(float(ycrossx) - s[2].x - 5, rect.bottom - s[2].y - 5, 0, 0));
  b[3].config(Points(float(ycrossx) - s[3].x - 5, rect.top + 5, 0, 0));
  return Grid(rect, Points(float(ycrossx), float(xcrossy), 0, 0), kRectPlot, kRectData);
}

Grid PolarGrid(int cxClient, int cyClient, std::array<Button, 4>& b) {
  const Points s[4] = {b[0].getsize(), b[1].getsize(), b[2].getsize(), b[3].getsize()};
  const int xmargin = PixelTrunc(std::max(s[1].x, s[0].x) + 10);
  const int ymargin = PixelTrunc(s[3].y + 10);
  const float radius = 0.5f * static_cast<float>(std::min(cxClient - 2 * xmargin, cyClient - 2 * ymargin));
  const Points centre(cxClient * 0.5f, cyClient * 0.5f, 0, 0);
  const Rects rect(centre.x - radius, centre.x + radius, centre.y + radius, centre.y - radius);
  const int ycrossx = PixelTrunc(centre.x);
  const int xcrossy = PixelTrunc(centre.y);
  // The x labels right of the circle, above and below the horizontal axis;
  // y minimum at the circle's upper-left 45 degree point; y maximum on top.
  b[0].config(Points(rect.right + 5, float(xcrossy - 5) - s[0].y, 0, 0));
  b[1].config(Points(rect.right + 5, float(xcrossy + 5), 0, 0));
  b[2].config(Points(static_cast<float>(ycrossx - 0.71 * (ycrossx - rect.left) - s[2].x),
                     static_cast<float>(xcrossy - 0.71 * (xcrossy - rect.top) - s[2].y), 0, 0));
  b[3].config(Points(static_cast<float>(ycrossx - 0.5 * s[3].x), rect.top - 5 - s[3].y, 0, 0));
  return Grid(rect, Points(float(ycrossx), float(xcrossy), 0, 0), kPolarPlot, kRectData);
}

}  // namespace

Grid calcgrid(unsigned PlotType, int cxClient, int cyClient, const Rects& axis, std::array<Button, 4>& buttons) {
  if (PlotType == kRectPlot) return RectangularGrid(cxClient, cyClient, axis, buttons);
  if (PlotType == kPolarPlot) return PolarGrid(cxClient, cyClient, buttons);
  return Grid();
}
