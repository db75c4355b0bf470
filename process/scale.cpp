#include "process/scale.h"

namespace {

// The width of an old extent; 1 for a single value, also where adding 1 to
// a large value would leave it unchanged and the width 0.
float span(float gmin, float gmax) { return gmin == gmax ? 1.0f : gmax - gmin; }

}  // namespace

Extent GraphExtent(const Graph& grph) {
  Extent g{};
  if (grph.numelements() == 0) return g;
  const Points axes[] = {kX, kY, kZ};
  for (std::size_t k = 0; k < 3; ++k) {
    g[2 * k] = grph.getpoint(grph.GMin(axes[k])).dot(axes[k]);
    g[2 * k + 1] = grph.getpoint(grph.GMax(axes[k])).dot(axes[k]);
  }
  return g;
}

int scaleroutine(Graph& grph, const Extent& l, const Extent& g) {
  grph.add(Points(-g[0], -g[2], -g[4], 0));
  grph.mult(Points((l[1] - l[0]) / span(g[0], g[1]), (l[3] - l[2]) / span(g[2], g[3]), (l[5] - l[4]) / span(g[4], g[5]), 1));
  grph.add(Points(l[0], l[2], l[4], 0));
  return grph.numelements() > 0;
}

int ConvertAngles(Graph& grph, float factor) {
  grph.mult(Points().one(factor, kX));
  return grph.numelements() > 0;
}
