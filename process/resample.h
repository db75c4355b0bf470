// Resampling a graph to evenly spaced abscissas by linear interpolation.
#pragma once
#include "core/graph.h"
#include "core/outcome.h"

// The largest result size the resampler accepts, in points.
constexpr std::int32_t kResampleLimit = 1048495;
// The limit that holds now: Large Data lifts it to the most a graph may hold.
std::int32_t ResampleLimit();

// Replaces the points of `grph` by samples at first x, first x ± delta, ...
// walked along the polyline in index order; y and z are interpolated
// linearly (frequency-store data in magnitude and phase). A step of 0 or
// fewer than two points change nothing; so does a refusal, which fails with
// its box.
Outcome Resample(Graph& grph, float delta);
