#include <cstdint>

#include "core/graph.h"
#include "core/points.h"

namespace {

// The spread of the data along an axis; a graph without spread along it
// counts as spreading one unit, so that the other axis alone decides.
float extent(const Graph& graph, const Points& axis) {
  const float e = graph.getpoint(graph.GMax(axis)).dot(axis) - graph.getpoint(graph.GMin(axis)).dot(axis);
  return e <= 0 ? 1.0f : e;
}

}  // namespace

std::int32_t SelectPoint(const Graph& graph, const Points& position) {
  const std::int32_t numpoints = graph.numelements();
  const float ooxext = 1 / extent(graph, kX);
  const float ooyext = 1 / extent(graph, kY);
  std::int32_t iatdmin = 0;
  float dmin = 0;
  for (std::int32_t i = 0; i < numpoints; ++i) {
    const float d = dist2c(graph.getpoint(i), position, ooxext, ooyext);
    if (i == 0 || d < dmin) {
      dmin = d;
      iatdmin = i;
    }
  }
  graph.check(iatdmin);
  return iatdmin;
}
