// Resampling a graph to evenly spaced abscissas by linear interpolation.
#pragma once
#include "core/graph.h"
#include "platform/types.h"

// The largest result size the resampler accepts, in points.
constexpr std::int32_t kResampleLimit = 1048495;

// Replaces the points of `grph` by samples at first x, first x ± delta, ...
// walked along the polyline in index order; y and z are interpolated
// linearly (frequency-store data in magnitude and phase). A step of 0 or
// fewer than two points change nothing; so does a refusal, which is told in
// a message box owned by `owner` and gives 0 (else 1).
int Resample(Graph& grph, float delta, HWND owner = 0);
