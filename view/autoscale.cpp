/*
 * Fits the axis ranges to the data. FindExtremes asks the graph for the indices of its lowest and
 * highest x and y and reads those points; autoscale then arranges the four values to suit the plot
 * and data type. WidenEmptyRange is a separate step that autoscale does not call.
 */
#include "view/autoscale.h"

#include <algorithm>

namespace {

struct Extremes {
  float xmin, xmax, ymin, ymax;
};

bool FindExtremes(const Graph& g, Extremes& e) {
  const std::int32_t i[4] = {g.GMin(kX), g.GMax(kX), g.GMin(kY), g.GMax(kY)};
  // One negative index is enough to give up, before getpoint is called with it; autoscale then
  // returns 0.
  if (std::any_of(std::begin(i), std::end(i), [](std::int32_t k) { return k < 0; })) return false;
  e = {g.getpoint(i[0]).dot(kX), g.getpoint(i[1]).dot(kX), g.getpoint(i[2]).dot(kY), g.getpoint(i[3]).dot(kY)};
  return true;
}

}  // namespace

int autoscale(const Graph& grph, const Grid& grd, Rects& axis, unsigned wData, float degree) {
  Extremes e{};
  if (!FindExtremes(grph, e)) return 0;
  const unsigned plot = grd.gettype();
  if (plot == kRectPlot || (plot == kPolarPlot && wData == kPolarData)) {
    axis = Rects(e.xmin, e.xmax, e.ymin, e.ymax);
  } else if (plot == kPolarPlot && wData == kRectData) {
    axis = Rects(0, static_cast<float>(kTwoPi / degree), std::min(e.xmin, e.ymin), std::max(e.xmax, e.ymax));
  }
  return 1;
}

void WidenEmptyRange(float low, float& high) {
  if (low != high) return;
  high = static_cast<float>(high * 1.01);
  // One percent of 0 is nothing, so 0 to 0 becomes 0 to 1, while 200 to 200 has already become 200
  // to 202.
  if (low == high) high = high + 1;
}
