/*
 * Searches for the two rates of a double-exponential pulse whose rise and decay match the times
 * asked. FindAlphaBeta sets up a rectangle of candidate rates, and CheckCorners quarters it depth
 * first, going on with quarters whose corners IsBoundary finds on both sides of the 0.1 % limits.
 * Behind each corner stands measure, which walks along y with FindNumL and FindNumR to get that
 * pulse's times. No state is kept between calls.
 */
#include "generator/alphabeta.h"

#include <array>
#include <cmath>

#include "platform/cursor.h"

namespace {

constexpr long kMaxSteps = 100000;  // a walk gives up after kMaxSteps + 2 steps
// The pulse is S / y, so it stands at 90 % where y is S / 0.9 = 1.111 S, and at 10 % where y is 10
// S.
constexpr double kNinetyPercent = 1.1111111111111112;
constexpr double kTenPercent = 10.0;

int sign(float x) { return (x > 0) - (x < 0); }

float y(float t, float a, float b) {
  return static_cast<float>(std::exp(static_cast<double>(a) * t) + std::exp(-static_cast<double>(b) * t));
}

// The walk of FindNumL and FindNumR; step is negative for the left.
float findNum(float start, float step, float threshold, float value, float a, float b) {
  // Each pass stops one step past a change of sign, goes back to the point before it and repeats
  // with a tenth of the step, so t ends within one threshold beyond the crossing. Landing exactly
  // on value gives sign 0 and counts as a change too.
  for (;;) {
    float t = start;
    int s = sign(y(t, a, b) - value);
    for (long count = 0;; ++count) {
      t += step;
      const int before = s;
      s = sign(y(t, a, b) - value);
      if (s != before) break;
      if (count > kMaxSteps) return t;
    }
    if (!(std::fabs(step) > threshold)) return t;
    start = t - step;
    step /= 10;
  }
}

// A pulse's rise and decay as the finder measures them.
struct PulseTimes {
  float rise = 0, decay = 0;
};

PulseTimes measure(float tstart, float tstop, float a, float b) {
  // Here the slope of y is zero, a e^(a t) = b e^(-b t), so y(t0) is the smallest y and t0 the
  // time of the peak.
  const float t0 = static_cast<float>(-std::log(a / b) / (a + b));
  const float s = y(t0, a, b);
  const float step = (tstop - tstart) / 100;
  const float threshold = (tstop - tstart) / 10000;
  const float t90 = FindNumL(t0, step, threshold, static_cast<float>(s * kNinetyPercent), a, b);
  const float t10 = FindNumL(t90, step, threshold, static_cast<float>(s * kTenPercent), a, b);
  const float t10R = FindNumR(t0, step, threshold, static_cast<float>(s * kTenPercent), a, b);
  return {t90 - t10, t10R - t0};
}

struct Target {
  float tstart, tstop, rise, decay;
};

// Neither time more than 0.1 % too long.
bool IsNeg(const Target& want, const PulseTimes& got) {
  return !(got.rise / want.rise > 1.001f) && !(got.decay / want.decay > 1.001f);
}

// Neither time more than 0.1 % too short.
bool IsPos(const Target& want, const PulseTimes& got) {
  return !(got.rise / want.rise < 0.999f) && !(got.decay / want.decay < 0.999f);
}

// Some but not all of the corners lie in the region.
bool straddles(int inside) { return inside >= 1 && inside <= 3; }

// Whether the rectangle straddles the edges of both regions: the pair
// sought, where neither time is off by more than 0.1 %, lies on both.
// Each corner is measured once for both tests.
bool IsBoundary(const Target& want, float a, float b, float astop, float bstop) {
  const std::array<PulseTimes, 4> corners{measure(want.tstart, want.tstop, a, b), measure(want.tstart, want.tstop, astop, b),
                                          measure(want.tstart, want.tstop, a, bstop),
                                          measure(want.tstart, want.tstop, astop, bstop)};
  int neg = 0, pos = 0;
  for (const PulseTimes& c : corners) {
    neg += IsNeg(want, c);
    pos += IsPos(want, c);
  }
  return straddles(neg) && straddles(pos);
}

bool narrow(float lo, float hi) { return (hi - lo) / (hi + lo) < 1e-5f; }

// On success alpha and beta become the lower corner of a rectangle too narrow to split; otherwise
// they stay as they were, since the quarters are tried on copies. The sides start at 1 : 100 and
// halve at each level, so narrow ends the recursion after about 23 levels at most.
int CheckCorners(float& alpha, float& beta, float astop, float bstop, const Target& want) {
  if (!IsBoundary(want, alpha, beta, astop, bstop)) return 0;
  if (narrow(alpha, astop) || narrow(beta, bstop)) return 1;
  const float am = static_cast<float>((alpha + astop) / 2.0);
  const float bm = static_cast<float>((beta + bstop) / 2.0);
  const std::array<std::array<float, 4>, 4> quarters{{{alpha, beta, am, bm}, {am, beta, astop, bm},
                                                      {alpha, bm, am, bstop}, {am, bm, astop, bstop}}};
  for (const auto& q : quarters) {
    float a = q[0], b = q[1];
    if (CheckCorners(a, b, q[2], q[3], want)) {
      alpha = a;
      beta = b;
      return 1;
    }
  }
  return 0;
}



}  // namespace

float FindNumL(float start, float incrementguess, float threshold, float value, float a, float b) {
  return findNum(start, -incrementguess, threshold, value, a, b);
}

float FindNumR(float start, float incrementguess, float threshold, float value, float a, float b) {
  return findNum(start, incrementguess, threshold, value, a, b);
}

Outcome FindAlphaBeta(float rise, float decay, float& alpha, float& beta) {
  if (!(rise > 0) || !(decay > 0)) return Outcome().fail("Error: the rise time and decay time need to be greater than zero.");
  float a = static_cast<float>(2.3 / decay / 10.0);
  float b = static_cast<float>(4.4 / rise / 10.0);
  const float t = static_cast<float>(-std::log(a / b) / (a + b));
  // measure uses this window for its length alone, 2 (rise + decay): a rise of 1 and a decay of 10
  // give a length of 22, a first step of 0.22 and a threshold of 0.0022.
  const Target want{static_cast<float>(t - 2.0 * rise), static_cast<float>(t + 2.0 * decay), rise, decay};
  if (!(want.tstop > want.tstart))
    return Outcome().fail("Internal error in Quorda:FindAlphaBeta():  the stop time should be greater than start time.");
  const WaitCursor hourglass;
  if (!CheckCorners(a, b, static_cast<float>(a * 100.0), static_cast<float>(b * 100.0), want)) return Outcome{false, {}};
  alpha = a;
  beta = b;
  return {};
}
