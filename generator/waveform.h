// Waveform synthesis: one of nine waveforms sampled on the merged grids of
// the active columns and appended to a graph as (time, value) points.
#pragma once
#include <cstdint>
#include <vector>

#include "core/graph.h"
#include "core/outcome.h"
#include "resources/functbox.h"

// The waveform codes: the first column's function buttons.
constexpr int kSine = kFirstFunctionButton;
constexpr int kSawTooth = kSine + 1;
constexpr int kSquare = kSine + 2;
constexpr int kTriangle = kSine + 3;
constexpr int kGaussian = kSine + 4;
constexpr int kSinc = kSine + 5;
constexpr int kExponential = kSine + 6;
constexpr int kDoubleExp = kSine + 7;
constexpr int kGlissando = kSine + 8;

// One column's parameters, as the generator's fields hold them.
struct WaveParams {
  float start = 0, stop = 1;  // the window in which the waveform is non-zero
  float peak = 0;             // where the waveform has its maximum
  float amp = 1, base = 0;
  float rate = 0;             // spacing of the default grid
  std::int32_t numpoints = 0; // samples of the default grid
  float freq = 0;
  float fstart = 0, fstop = 0;  // glissando
  float fwhm = 0;               // gaussian and sinc
  float field1 = 0;  // square, triangle: duty (a percentage above 1); exponential: decay; double exp.: alpha
  float field2 = 0;  // double exp.: beta
};

// Appends one point per merged time of the grids in `range` (three floats a
// grid: first time, spacing, number of samples), or of the default grid
// (start, rate, numpoints) when range is empty. The room is reserved once for
// the merged count; when the result would pass the graph's memory limit the
// limit is reported once and nothing is appended. Fails on that limit and on
// a range that is not made of whole grids, which it tells.
Outcome waveform(Graph& tmpgraph, int fnc, const WaveParams& w, const std::vector<float>& range);
