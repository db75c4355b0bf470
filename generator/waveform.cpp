/*
 * Samples one waveform at the merged grid times and appends the results to a graph. The request is
 * checked first, then the times are merged and room is reserved, and only then are points added,
 * so a failure adds none. Each time passes through the window test to the formula of its function,
 * most of which work on the distance from the peak.
 */
#include "generator/waveform.h"

#include <algorithm>
#include <cmath>

#include "generator/grids.h"
#include "generator/shapes.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kMaxGrids = 9;

// A duty cycle above 1 is a percentage.
float dutyOf(float field1) { return field1 > 1 ? field1 / 100 : field1; }

// Bounds the exponents, so that the exponentials neither overflow nor run on into vanishing
// values.
bool beyondExpRange(double x) { return std::fabs(x) > 80; }

// The double-exponential pulse 1 / (e^(alpha tau) + e^(-beta tau)), shifted so
// that its maximum lies at the peak and scaled to a height of 1 there.
class DoubleExpPulse {
 public:
  // The denominator is smallest where alpha e^(alpha t) equals beta e^(-beta t), which gives t.
  // With alpha = beta = 1, t is 0 and scale is 2. Unless both are positive they stay 0, and
  // value() then yields the base.
  DoubleExpPulse(float a, float b) {
    if (a > 0 && b > 0) {
      alpha = a;
      beta = b;
      t = static_cast<float>(-std::log(alpha / beta) / (alpha + beta));
    }
    if (!beyondExpRange(alpha * t) && !beyondExpRange(beta * t)) scale = denominator(t);
  }

  float value(const WaveParams& w, float d) const {
    const float tau = d + t;
    // Zero marks a time too far from the peak; the true denominator is above zero.
    const float y = (beyondExpRange(alpha * tau) || beyondExpRange(beta * tau)) ? 0.0f : denominator(tau);
    if (y != 0 && alpha > 0 && beta > 0) return w.base + w.amp / (y / scale);
    return w.base;
  }

 private:
  float denominator(float tau) const {
    return static_cast<float>(std::exp(static_cast<double>(alpha) * tau) + std::exp(-static_cast<double>(beta) * tau));
  }
  float alpha = 0, beta = 0, t = 0, scale = 1.0f;
};

// Both phase offsets centre the high part on the peak. A duty of 50 becomes 0.5, so the peak has
// phase 0.25, the middle of the pulse. Pulses rise from the base by amp, whereas the plain waves
// swing amp to both sides of it.
float periodic(const WaveParams& w, float d, float (*pulse)(float, float), float (*wave)(float)) {
  const float duty = dutyOf(w.field1);
  if (duty > 0) return w.base + w.amp * pulse(duty * 0.5f + d * w.freq, duty);
  return w.base + w.amp * wave(d * w.freq + 0.25f);
}

float gaussian(const WaveParams& w, float d) {
  if (w.fwhm == 0) return w.base;
  // Width over 2.35 is the standard deviation: at half the width from the peak c is 1.175 and the
  // exponential about 0.5.
  const float c = d / (w.fwhm / 2.35f);
  return static_cast<float>(w.base + w.amp * std::exp(c * (-0.5) * c));
}

float sinc(const WaveParams& w, float d) {
  // The limit at the peak, where the quotient below would be 0 / 0.
  if (d == 0) return w.base + w.amp;
  // At half the width from the peak, d * z is about 1.8955, where sin(x) / x is 0.5.
  const float z = w.fwhm != 0 ? static_cast<float>(3.7909880647534 / w.fwhm) : 3.1415925f;
  return static_cast<float>(w.base + w.amp * std::sin(d * z) / (d * z));
}

float exponential(const WaveParams& w, float t) {
  const float decay = w.field1 <= 0 ? 1.0f : w.field1;
  // The curve jumps to base + amp at the peak itself and decays after it.
  if (t < w.peak) return w.base;
  const float x = (t - w.peak) / decay;
  if (beyondExpRange(x)) return w.base;
  return static_cast<float>(w.base + w.amp * std::exp(-x));
}

float glissando(const WaveParams& w, float t) {
  const double e = t - w.start;
  // The integral of a frequency moving linearly from fstart to fstop. From 1 to 3 over a window of
  // 2 it ends at 4 cycles, the mean frequency times the length.
  const double phase = (w.fstop - w.fstart) * 0.5 / (w.stop - w.start) * e * e + w.fstart * e;
  return static_cast<float>(w.base + w.amp * std::sin(phase * 2.0 * 3.1415926));
}

float inWindow(int fnc, const WaveParams& w, const DoubleExpPulse& pulse, float t) {
  const float d = t - w.peak;
  switch (fnc) {
    case kSine: return static_cast<float>(w.base + w.amp * std::sin(static_cast<double>(d * w.freq) * 2.0 * 3.1415926 + 1.5707963));
    case kSawTooth: return w.base + w.amp * saw(d * w.freq + 0.5f);
    case kSquare: return periodic(w, d, sqrduty, square);
    case kTriangle: return periodic(w, d, triduty, triangle);
    case kGaussian: return gaussian(w, d);
    case kSinc: return sinc(w, d);
    case kExponential: return exponential(w, t);
    case kDoubleExp: return pulse.value(w, d);
    case kGlissando: return glissando(w, t);
    default: return 0;
  }
}

// Both window ends are included; outside it the value is 0, not the base.
float sampleValue(int fnc, const WaveParams& w, const DoubleExpPulse& pulse, float t) {
  return (w.start <= t && t <= w.stop) ? inWindow(fnc, w, pulse, t) : 0.0f;
}

// The grids come from the dialog's columns, three floats each: any other
// range is the program's own error.
Outcome checkRange(const std::vector<float>& range) {
  if (range.size() % 3 != 0)
    return Outcome().fail("Internal error:  waveform():rsize  field size is not a multiple of 3", MB_ICONSTOP);
  if (range.size() / 3 > kMaxGrids)
    return Outcome().fail("Internal error:  waveform():rsize  field size is larger than an arbitrary value", MB_ICONSTOP);
  return {};
}

bool producesPoints(int fnc, const WaveParams& w) {
  if (fnc < kSine || fnc > kGlissando) return false;
  // An empty window would make the sweep divide by zero.
  return !(fnc == kGlissando && w.stop == w.start);
}

// Room for the points and the free slot after them; the graph keeps the
// message of a request past the limit.
bool reserve(Graph& g, std::size_t count) {
  // Summed in 64 bits, so that a large request cannot wrap around before it is compared.
  const std::int64_t needed = static_cast<std::int64_t>(g.numelements()) + static_cast<std::int64_t>(count) + 1;
  if (needed <= g.capacity()) return true;
  return g.Resize(static_cast<std::int32_t>(needed)) != 0;
}

}  // namespace

Outcome waveform(Graph& tmpgraph, int fnc, const WaveParams& w, const std::vector<float>& range) {
  // Nothing to sample counts as success; this applies even when a range is given.
  if (w.numpoints < 1 || w.rate == 0) return {};
  if (Outcome checked = checkRange(range); !checked) return checked;
  if (!producesPoints(fnc, w)) return {};
  const std::vector<SampleGrid> grids =
      range.empty() ? std::vector<SampleGrid>{{w.start, w.rate, w.numpoints, 0}} : GridsFromRange(range);
  // A graph keeps a slot past its capacity, and appending point by point
  // leaves its last one free.
  const std::vector<float> times = MergedTimes(grids, std::max(0, GraphSlotLimit() - 2 - tmpgraph.numelements()));
  if (times.empty()) return {};
  if (!reserve(tmpgraph, times.size())) return Outcome{false, tmpgraph.takeMemoryMessages().messages};
  const DoubleExpPulse pulse(w.field1, w.field2);
  for (float t : times) tmpgraph.addpoint(Points(t, sampleValue(fnc, w, pulse, t), 0, 0));
  return tmpgraph.takeMemoryMessages();
}
