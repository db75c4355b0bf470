// Sample grids: the uniform time grids of the generator's columns, merged
// into one increasing sequence so that every column samples the same times.
#pragma once
#include <cstdint>
#include <vector>

struct SampleGrid {
  float t0 = 0;              // first time
  float dt = 0;              // spacing
  std::int32_t numpts = 0;   // number of samples
  std::int32_t count = 0;    // samples already produced
};

// A float count truncated toward zero into 32 bits; counts beyond the range
// saturate and a NaN counts as none, so that no conversion is undefined.
std::int32_t trunc32(float x);

// The grids given as three floats each (first time, spacing, number of
// samples), with their counts at 0.
std::vector<SampleGrid> GridsFromRange(const std::vector<float>& range);

// The next merged time: the smallest next time of the grids not yet
// exhausted (on a tie the later grid's). Every grid whose next time equals
// it moves on, so a shared time comes once. Returns 0, leaving value alone,
// when every grid is exhausted.
int minimum(std::vector<SampleGrid>& grids, float& value);

// All merged times of the grids, in order, from their counts at 0; stops
// after `limit` + 1 times, so that a caller can tell "more than limit"
// without producing them all.
std::vector<float> MergedTimes(std::vector<SampleGrid> grids, std::int32_t limit);
