// The double-exponential finder: the pulse of the rates it finds, measured
// here by bisection in double precision, has the rise and decay asked for.
#include <gtest/gtest.h>

#include <cmath>

#include "generator/alphabeta.h"
#include "tests/support/recorded_boxes.h"

namespace {

double Denominator(double t, double a, double b) { return std::exp(a * t) + std::exp(-b * t); }

// The time between lo and hi at which the denominator crosses level; it
// rises away from the peak on either side.
double Crossing(double lo, double hi, double level, double a, double b) {
  const bool risingToHi = Denominator(hi, a, b) > Denominator(lo, a, b);
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    if ((Denominator(mid, a, b) > level) == risingToHi) hi = mid;
    else lo = mid;
  }
  return (lo + hi) / 2;
}

struct Times {
  double rise, decay;
};

// 10 % to 90 % left of the peak, peak to 10 % right of it.
Times Measure(double a, double b) {
  const double t0 = -std::log(a / b) / (a + b);
  const double s = Denominator(t0, a, b);
  const double far = 100 / std::min(a, b);
  const double t90 = Crossing(t0 - far, t0, s / 0.9, a, b);
  const double t10 = Crossing(t0 - far, t0, s / 0.1, a, b);
  const double t10R = Crossing(t0, t0 + far, s / 0.1, a, b);
  return {t90 - t10, t10R - t0};
}

class FindAlphaBetaTest : public RecordingFixture {};

TEST_F(FindAlphaBetaTest, ThePulseFoundHasTheAskedTimes) {
  const Times cases[] = {{1, 1}, {0.5, 2}, {2, 0.3}, {0.01, 0.05}, {10, 1}, {1, 10}, {3e-3, 3e-3}};
  for (const Times& want : cases) {
    float alpha = 0, beta = 0;
    ASSERT_TRUE(FindAlphaBeta(static_cast<float>(want.rise), static_cast<float>(want.decay), alpha, beta))
        << want.rise << "/" << want.decay;
    const Times got = Measure(alpha, beta);
    EXPECT_NEAR(got.rise / want.rise, 1, 0.002) << want.rise << "/" << want.decay;
    EXPECT_NEAR(got.decay / want.decay, 1, 0.002) << want.rise << "/" << want.decay;
  }
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
}

TEST_F(FindAlphaBetaTest, UnitTimesGiveTheKnownPair) {
  float alpha = 0, beta = 0;
  ASSERT_TRUE(FindAlphaBeta(1, 1, alpha, beta));
  EXPECT_NEAR(alpha, 3.1, 0.05);
  EXPECT_NEAR(beta, 2.5, 0.05);
}

TEST_F(FindAlphaBetaTest, ShorterTimesGiveLargerRates) {
  float alpha1 = 0, beta1 = 0, alpha2 = 0, beta2 = 0, alpha3 = 0, beta3 = 0;
  ASSERT_TRUE(FindAlphaBeta(1, 1, alpha1, beta1));
  ASSERT_TRUE(FindAlphaBeta(0.5f, 1, alpha2, beta2));
  ASSERT_TRUE(FindAlphaBeta(1, 0.5f, alpha3, beta3));
  EXPECT_GT(beta2, beta1);
  EXPECT_GT(alpha3, alpha1);
}

TEST_F(FindAlphaBetaTest, TimesNotAboveZeroAreRefused) {
  const float cases[][2] = {{0, 1}, {1, -1}, {-2, 0}, {std::nanf(""), 1}};
  for (const auto& c : cases) {
    float alpha = 7, beta = 8;
    const Outcome found = FindAlphaBeta(c[0], c[1], alpha, beta);
    EXPECT_FALSE(found);
    EXPECT_EQ(alpha, 7);
    EXPECT_EQ(beta, 8);
    ASSERT_EQ(found.messages.size(), 1u);
    EXPECT_EQ(found.messages[0].text, "Error: the rise time and decay time need to be greater than zero.");
    EXPECT_EQ(found.messages[0].style, MB_ICONEXCLAMATION);
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST(FindNum, WalksToTheCrossingOnEitherSide) {
  // Rates 1 and 1: y = 2 cosh t, which is 2 cosh 1 at t = -1 and t = 1.
  const float level = static_cast<float>(2 * std::cosh(1.0));
  EXPECT_NEAR(FindNumL(0, 0.1f, 1e-5f, level, 1, 1), -1, 2e-5);
  EXPECT_NEAR(FindNumR(0, 0.1f, 1e-5f, level, 1, 1), 1, 2e-5);
}

TEST(FindNum, WithoutACrossingGivesUpAfter100002Steps) {
  // y never falls to 1; steps of a quarter are exact in float.
  EXPECT_EQ(FindNumL(0, 0.25f, 0.001f, 1, 1, 1), -0.25f * 100002);
  EXPECT_EQ(FindNumR(0, 0.25f, 0.001f, 1, 1, 1), 0.25f * 100002);
}

}  // namespace
