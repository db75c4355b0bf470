// The unit-period shapes at their corners and between them, phases brought
// into one period from either side and from far away, and the FWHM rule.
#include <gtest/gtest.h>

#include <bit>

#include "generator/shapes.h"

namespace {

// Checks the unit-period shapes in two passes: first against values worked out by hand at corners,
// jumps and distant phases, then against piecewise formulas in double precision at every sixteenth
// of seven chosen periods. Both passes call the shapes through function pointers of one signature,
// phase and duty, so that a single loop serves a whole table. A last test covers FindFwhm with a
// frequency, without one, and for the codes that have no width. The tests share no state.
struct ShapeCase {
  const char* name;
  float (*shape)(float, float);
  float x, duty, expected;
};

// The wrappers drop the second argument so that the shapes without a duty fit the two-argument
// pointer of the tables; the 0 in their duty column has no effect.
float Saw(float x, float) { return saw(x); }
float Square(float x, float) { return square(x); }
float Triangle(float x, float) { return triangle(x); }

TEST(Shapes, TakeTheirValuesWithinAndAcrossPeriods) {
  // At 3.0e7 neighbouring floats are 2 apart, so taking 1 away leaves the value as it was, and a
  // reduction one period at a time would never end. The row at the duty passes the same float 0.3f
  // twice, so its inclusive edge does not depend on rounding.
  const ShapeCase cases[] = {
      {"saw 0", Saw, 0, 0, 0},
      {"saw 0.25", Saw, 0.25f, 0, -0.5f},
      {"saw just before 0.5", Saw, 0.499f, 0, -0.998f},
      {"saw 0.5 jumps to +1", Saw, 0.5f, 0, 1},
      {"saw 0.75", Saw, 0.75f, 0, 0.5f},
      {"saw 1 stays 1", Saw, 1, 0, 0},
      {"saw -0.25 is 0.75", Saw, -0.25f, 0, 0.5f},
      {"saw 2.25 is 0.25", Saw, 2.25f, 0, -0.5f},
      {"saw of a phase past 2^24 comes back", Saw, 3.0e7f, 0, 0},
      {"square 0", Square, 0, 0, 1},
      {"square 0.5", Square, 0.5f, 0, 1},
      {"square 0.51", Square, 0.51f, 0, -1},
      {"square -0.25", Square, -0.25f, 0, -1},
      {"sqrduty 0", sqrduty, 0, 0.3f, 0},
      {"sqrduty inside", sqrduty, 0.1f, 0.3f, 1},
      {"sqrduty at the duty", sqrduty, 0.3f, 0.3f, 1},
      {"sqrduty past the duty", sqrduty, 0.31f, 0.3f, 0},
      {"sqrduty 1 counts as 1, not 0", sqrduty, 1, 1, 1},
      {"sqrduty without duty", sqrduty, 0.1f, 0, 0},
      {"triangle 0", Triangle, 0, 0, 0},
      {"triangle 0.125", Triangle, 0.125f, 0, 0.5f},
      {"triangle 0.25", Triangle, 0.25f, 0, 1},
      {"triangle 0.5", Triangle, 0.5f, 0, 0},
      {"triangle 0.75", Triangle, 0.75f, 0, -1},
      {"triangle 0.875", Triangle, 0.875f, 0, -0.5f},
      {"triangle 1", Triangle, 1, 0, 0},
      {"triangle -0.75 is 0.25", Triangle, -0.75f, 0, 1},
      {"triangle of a phase far below zero", Triangle, -1.0e9f, 0, 0},
      {"triduty rising", triduty, 0.075f, 0.3f, 0.5f},
      {"triduty top", triduty, 0.15f, 0.3f, 1},
      {"triduty falling", triduty, 0.225f, 0.3f, 0.5f},
      {"triduty past the base", triduty, 0.4f, 0.3f, 0},
      {"triduty without duty", triduty, 0.1f, 0, 0},
  };
  for (const ShapeCase& c : cases) EXPECT_NEAR(c.shape(c.x, c.duty), c.expected, 1e-5) << c.name;
}

// The shapes as they are defined, written apart from the program's: the
// phase brought into [0, 1] a period at a time, then each shape's pieces.
double Fraction(double x) {
  while (x < 0) x += 1;
  while (x > 1) x -= 1;
  // An exact 1 stays 1, because only values above 1 are lowered: 2 ends at 1, while -1 ends at 0.
  // SquareOf and SqrdutyOf give different values at 0 and 1, so this choice decides what is
  // expected at whole periods.
  return x;
}

// The jump belongs to the upper piece: at 0.5 the result is 2 - 1 = 1, not -1.
double SawOf(double f, double) { return f < 0.5 ? -2 * f : 2 - 2 * f; }
double SquareOf(double f, double) { return f <= 0.5 ? 1 : -1; }
// Phase 0 is low and the duty itself is high, so a duty of 3/8 is high from the first sixteenth to
// the sixth.
double SqrdutyOf(double f, double duty) { return f > 0 && f <= duty ? 1 : 0; }
// The pieces meet at their joints: at 0.25 both give 1, at 0.75 both give -1.
double TriangleOf(double f, double) { return f <= 0.25 ? 4 * f : f <= 0.75 ? 2 - 4 * f : 4 * f - 4; }
// The duty must be above 0, since it is divided by. For 3/8 the top is at 3/16, where both slopes
// give 1.
double TridutyOf(double f, double duty) { return f <= duty / 2 ? 2 * f / duty : f <= duty ? 2 - 2 * f / duty : 0; }

struct PeriodicCase {
  const char* name;
  float (*shape)(float, float);
  double (*expected)(double, double);
  float duty;
};

// Sixteenths of a period and duties of eighths are exact in a float, so the
// corners fall on the samples and neither side of a jump is a matter of rounding.
TEST(Shapes, RepeatInEveryPeriodOnEitherSideOfZero) {
  const PeriodicCase cases[] = {
      {"saw", Saw, SawOf, 0},
      {"square", Square, SquareOf, 0},
      {"sqrduty 3/8", sqrduty, SqrdutyOf, 0.375f},
      {"sqrduty 1/2", sqrduty, SqrdutyOf, 0.5f},
      {"sqrduty 1", sqrduty, SqrdutyOf, 1},
      {"triangle", Triangle, TriangleOf, 0},
      {"triduty 3/8", triduty, TridutyOf, 0.375f},
      {"triduty 1", triduty, TridutyOf, 1},
  };
  for (const PeriodicCase& c : cases)
    for (const int period : {-3, -1, 0, 1, 2, 4, 9})
      for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
        // Every such value is exact in a float, for example 9 + 15 / 16 = 9.9375, so the shape and
        // the formula see the same phase.
        const double x = period + sixteenth / 16.0;
        EXPECT_NEAR(c.shape(static_cast<float>(x), c.duty), c.expected(Fraction(x), c.duty), 1e-6) << c.name << " at " << x;
      }
}

TEST(FindFwhm, GivesTheWidthOfEachShapeAndIsItsOwnInverse) {
  struct Case {
    int fnc;
    float freq, expected;
  };
  // A frequency divides the width found for frequency 0: the saw's 0.25 becomes 0.0625 at 4. The
  // result -1 means that the code has no such width.
  const Case cases[] = {
      {kSineRow, 2, 0.16666665f},  {kSineRow, 0, std::bit_cast<float>(0x3EAAAAAAu)},
      {kSawRow, 4, 0.0625f},       {kSawRow, 0, 0.25f},
      {kSquareRow, 0.5f, 2},       {kSquareRow, 0, 1},
      {kTriangleRow, 5, 0.1f},     {kTriangleRow, 0, 0.5f},
      {kSincRow, 2, 0.30167725f},  {kSincRow, 0, 0.6033545f},
      {kGaussianRow, 1, -1},       {kExpRow, 1, -1},
      {kDoubleExpRow, 1, -1},      {kGlissandoRow, 1, -1},
      {-1, 1, -1},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FindFwhm(c.fnc, c.freq), c.expected) << c.fnc << " at " << c.freq;
  // With a width of k / freq, a second call gives k / (k / 3) = 3.
  EXPECT_FLOAT_EQ(FindFwhm(kSincRow, FindFwhm(kSincRow, 3)), 3);
}

}  // namespace
