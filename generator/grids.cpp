#include "generator/grids.h"

#include <cmath>
#include <limits>

namespace {

bool exhausted(const SampleGrid& g) { return g.count >= g.numpts; }

// Formed in double so that count * dt does not lose the step before the
// time is rounded to float.
float nextTime(const SampleGrid& g) { return static_cast<float>(static_cast<double>(g.count) * g.dt + g.t0); }

}  // namespace

std::int32_t trunc32(float x) {
  if (std::isnan(x)) return 0;
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  const double t = std::trunc(static_cast<double>(x));
  if (t <= lo) return std::numeric_limits<std::int32_t>::min();
  if (t >= hi) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(t);
}

std::vector<SampleGrid> GridsFromRange(const std::vector<float>& range) {
  std::vector<SampleGrid> grids;
  for (std::size_t i = 0; i + 2 < range.size(); i += 3) grids.push_back({range[i], range[i + 1], trunc32(range[i + 2]), 0});
  return grids;
}

int minimum(std::vector<SampleGrid>& grids, float& value) {
  std::size_t p = 0;
  while (p < grids.size() && exhausted(grids[p])) ++p;
  if (p == grids.size()) return 0;
  float v = nextTime(grids[p]);
  for (std::size_t i = p + 1; i < grids.size(); ++i) {
    if (exhausted(grids[i]) || !(nextTime(grids[i]) <= v)) continue;
    v = nextTime(grids[i]);
    p = i;
  }
  // The chosen grid always moves on, so that a time that compares unequal
  // to itself cannot stall the merge.
  for (std::size_t i = 0; i < grids.size(); ++i)
    if (!exhausted(grids[i]) && (i == p || nextTime(grids[i]) == v)) ++grids[i].count;
  value = v;
  return 1;
}

std::vector<float> MergedTimes(std::vector<SampleGrid> grids, std::int32_t limit) {
  for (SampleGrid& g : grids) g.count = 0;
  std::vector<float> times;
  float t = 0;
  while (static_cast<std::int64_t>(times.size()) <= limit && minimum(grids, t)) times.push_back(t);
  return times;
}
