#include "process/align.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "process/sort.h"

namespace {

// Zero pads carry this mark while the graphs are aligned, so that where a
// pad meets a data point at one abscissa the pad is the one removed.
constexpr float kPad = 1.0f;

Points pad(float x) { return Points(x, 0, 0, kPad); }
bool isPad(const Points& p) { return p.w == kPad; }

float firstX(const Graph& g) { return g.getpoint(0).x; }
float lastX(const Graph& g) { return g.getpoint(g.numelements() - 1).x; }
float minX(const Graph& g) { return g.getpoint(g.GMin(kX)).x; }
float maxX(const Graph& g) { return g.getpoint(g.GMax(kX)).x; }

Outcome sortByX(Graph& g) { return g.issorted(kX) ? Outcome{} : Sort(g); }

// A graph lying wholly left of the other drops to zero after its data and
// stays zero up to where the other begins.
void dropToZeroBefore(Graph& left, const Graph& right, Outcome& told) {
  const float end = lastX(left);
  left.addpoint(pad(end));
  left.addpoint(pad(firstX(right)));
  told.append(left.takeMemoryMessages());
}

void padToRange(Graph& g, float xminmin, float xmaxmax, Outcome& told) {
  const float first = firstX(g);
  if (first != xminmin) {
    g.prepend(pad(first));
    g.prepend(pad(xminmin));
  }
  const float last = lastX(g);
  if (last != xmaxmax) {
    g.addpoint(pad(last));
    g.addpoint(pad(xmaxmax));
  }
  told.append(g.takeMemoryMessages());
}

// Every abscissa of `giving` that lies strictly between two neighbours of
// `receiving` is inserted there once, interpolated; one forward walk.
void mergeAbscissas(Graph& receiving, const Graph& giving, Outcome& told) {
  const std::int32_t n = receiving.numelements(), m = giving.numelements();
  Graph merged;
  if (!merged.Resize(n + m + 1)) {
    told.append(merged.takeMemoryMessages());
    return;
  }
  merged.setheader(receiving);
  std::int32_t j = 0;
  for (std::int32_t k = 0; k + 1 < n; ++k) {
    const Points lo = receiving.getpoint(k), hi = receiving.getpoint(k + 1);
    merged.addpoint(lo);
    while (j < m && giving.getpoint(j).x <= lo.x) ++j;
    Points from = lo;
    for (; j < m && giving.getpoint(j).x < hi.x; ++j) {
      const float x = giving.getpoint(j).x;
      if (x == from.x) continue;  // doubled in the giving graph: inserted once
      from = LinInterp(from, x, hi);
      merged.addpoint(from);
    }
  }
  merged.addpoint(receiving.getpoint(n - 1));
  told.append(merged.takeMemoryMessages());
  receiving = merged;
  told.append(receiving.takeMemoryMessages());
}

// Of every run of points at one abscissa the pads go when a data point is
// among them, all pads but one otherwise; the marks are cleared on the way.
void removeDoubledPads(Graph& g) {
  const std::int32_t n = g.numelements();
  std::vector<bool> doomed(static_cast<std::size_t>(n), false);
  for (std::int32_t j = 0; j < n;) {
    const float x = g.getpoint(j).x;
    std::int32_t end = j + 1;
    bool hasData = !isPad(g.getpoint(j));
    for (; end < n && g.getpoint(end).x == x; ++end) hasData = hasData || !isPad(g.getpoint(end));
    for (std::int32_t i = j; i < end; ++i) doomed[static_cast<std::size_t>(i)] = isPad(g.getpoint(i)) && (hasData || i != j);
    j = end;
  }
  for (std::int32_t j = 0; j < n; ++j) {
    Points p = g.getpoint(j);
    p.w = doomed[static_cast<std::size_t>(j)] ? 1.0f : 0.0f;
    g.setpoint(j, p);
  }
  g.deletesel();
}

}  // namespace

float LinInterp(float x1, float y1, float x, float x2, float y2) {
  if (x1 == x2) return (y1 + y2) / 2;
  return y1 + (x - x1) * (y2 - y1) / (x2 - x1);
}

void CmplxLinInterp2(float x1, float m1, float p1, float x, float x2, float m2, float p2, float& m, float& p) {
  if (x2 == x1) {
    m = (m1 + m2) / 2;
    p = (p1 + p2) / 2;
    return;
  }
  m = (m1 == 0 && m2 == 0) ? 0.0f : LinInterp(x1, m1, x, x2, m2);
  p = (p1 == 0 && p2 == 0) ? 0.0f : LinInterp(x1, p1, x, x2, p2);
}

Points LinInterp(const Points& p1, float x, const Points& p2) {
  Points out(x, 0, 0, 0);
  CmplxLinInterp2(p1.x, p1.y, p1.z, x, p2.x, p2.y, p2.z, out.y, out.z);
  return out;
}

Outcome Alignment(Graph& grph1, Graph& grph2) {
  if (grph1.numelements() < 2 || grph2.numelements() < 2) return {};
  Outcome outcome = sortByX(grph1);
  outcome.append(sortByX(grph2));
  grph1.unselectall();
  grph2.unselectall();
  const float min1 = minX(grph1), max1 = maxX(grph1), min2 = minX(grph2), max2 = maxX(grph2);
  const float xminmin = std::min(min1, min2), xmaxmax = std::max(max1, max2);
  if (min1 < min2 && max1 < min2) dropToZeroBefore(grph1, grph2, outcome);
  if (min1 > max2 && max1 > max2) dropToZeroBefore(grph2, grph1, outcome);
  padToRange(grph1, xminmin, xmaxmax, outcome);
  padToRange(grph2, xminmin, xmaxmax, outcome);
  mergeAbscissas(grph1, grph2, outcome);
  mergeAbscissas(grph2, grph1, outcome);
  removeDoubledPads(grph1);
  removeDoubledPads(grph2);
  if (grph1.numelements() != grph2.numelements())
    outcome.tellUnowned("Internal Processing Error:  data not aligned correctly for selected operation.\n"
                        "Results will be incorrect.");
  return outcome;
}
