// Resampling a graph to evenly spaced abscissas by linear interpolation.
#pragma once
#include "core/graph.h"
#include "platform/types.h"

struct Program;

// The largest result size the resampler accepts, in points.
constexpr std::int32_t kResampleLimit = 1048495;

// Replaces the points of `grph` by samples at first x, first x ± delta, ...
// walked along the polyline in index order; y and z are interpolated
// linearly (frequency-store data in magnitude and phase). A step of 0 or
// fewer than two points change nothing; so does a refusal, which is told in
// a message box owned by `owner`.
void Resample(Graph& grph, float delta, HWND owner = 0);

// Command 67: resample the main graph at its smallest step.
LRESULT resampleDeltaMinCommand(Program& prog);
// What both resample commands do after the resampling itself: the former
// current point is made current again, the view follows, the data count as
// changed.
void finishResampleCommand(Program& prog, bool hadCurrent, const Points& current, WPARAM zoomCommand);
