#include <cstdint>

#include "core/graph.h"
#include "core/points.h"

namespace {

// A graph without spread along an axis counts as spreading one unit along
// it, so that the other axis alone decides.
float unitsOf(float spread) { return spread <= 0 ? 1.0f : spread; }

}  // namespace

// The distance is dist2c's, written out so that the pass over the points
// stays in registers: the position is scaled once, each point once.
std::int32_t SelectPoint(const Graph& graph, const Points& position) {
  const std::int32_t numpoints = graph.numelements();
  const DataExtent extent = graph.extent();
  const float ooxext = 1 / unitsOf(extent.x);
  const float ooyext = 1 / unitsOf(extent.y);
  const float px = position.x * ooxext, py = position.y * ooyext;
  const Points* const points = graph.points();
  std::int32_t iatdmin = 0;
  float dmin = 0;
  for (std::int32_t i = 0; i < numpoints; ++i) {
    const float dx = points[i].x * ooxext - px;
    const float dy = points[i].y * ooyext - py;
    const float d = dx * dx + dy * dy;
    if (i == 0 || d < dmin) {
      dmin = d;
      iatdmin = i;
    }
  }
  return iatdmin;
}
