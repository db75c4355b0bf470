// The tablet's plane geometry. Expected values are closed forms worked by
// hand, or (for the skewed frames) solved in python as p = origin + a·ux + b·uy
// with unit vectors along the axes, the answer being origin + (a, b).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>

#include "tablet/tabletgeometry.h"

namespace {

// The order of the ends matters: Direction expects pi for the line from (0, 0) to (-1, 0), so
// swapping the points changes what a direction test checks.
Rects Line(float x1, float y1, float x2, float y2) { return Rects(Points(x1, y1, 0, 0), Points(x2, y2, 0, 0)); }
Points P(float x, float y) { return Points(x, y, 0, 0); }

// The coefficients satisfy A·x + B·y + C = 0. A line that is not vertical is scaled to B = 1,
// which makes A the negated slope: (0, 0) to (2, 4) has slope 2 and gives A = -2. A vertical line
// has B = 0 instead, so 4·x - 8 = 0 stands for x = 2.
TEST(Line2ABC, GivesTheCoefficientsOrRefusesADegenerateLine) {
  struct Case {
    Rects line;
    int result;
    float A, B, C;
  } cases[] = {
      {Line(0, 0, 2, 4), 1, -2, 1, 0},
      {Line(1, 2, 3, 6), 1, -2, 1, 0},   // y = 2x: C = x1·m - y1 = 0
      {Line(1, 3, 5, 3), 1, 0, 1, -3},   // horizontal
      {Line(2, 1, 2, 5), 1, 4, 0, -8},   // vertical: A = y2 - y1, C = -x1·A
      {Line(1, 1, 1, 1), 0, 7, 7, 7},    // degenerate: untouched
  };
  for (const Case& c : cases) {
    // No valid row expects a 7, so an output left unwritten fails there, while the degenerate row
    // passes only if all three keep it.
    float A = 7, B = 7, C = 7;
    EXPECT_EQ(Line2ABC(c.line, A, B, C), c.result);
    EXPECT_FLOAT_EQ(A, c.A);
    EXPECT_FLOAT_EQ(B, c.B);
    EXPECT_FLOAT_EQ(C, c.C);
  }
}

// The line counts as endless, not as a segment. From (0, 0) the foot on y = x + 1 is (-0.5, 0.5),
// outside the ends given, and the distance is still 0.7071 rather than the 1 to the nearer end.
// The result has no sign: both sides of the x axis give 4.
TEST(DistPoint2Line, IsThePerpendicularDistance) {
  struct Case {
    Points point;
    Rects line;
    float distance;
  } cases[] = {
      {P(3, 4), Line(0, 0, 4, 0), 4},
      {P(3, -4), Line(0, 0, 4, 0), 4},
      {P(3, 4), Line(1, 0, 1, 9), 2},
      {P(0, 0), Line(0, 1, 1, 2), 0.70710678f},  // 1/sqrt(2) to y = x + 1
      {P(4, 5), Line(1, 1, 1, 1), 5},            // degenerate: to its point
      {P(2, 2), Line(0, 0, 4, 4), 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(DistPoint2Line(c.point, c.line), c.distance, 1e-5);
}

// Crossings may lie beyond the given ends: y = x + 1, drawn from (0, 1) to (2, 3), meets x = 3 at
// (3, 4). That pair is tried in both orders because a vertical line has no slope, whichever
// argument holds it.
TEST(Intersect, CrossesLinesAndGivesZeroForParallelOnes) {
  struct Case {
    Rects a, b;
    Points at;
  } cases[] = {
      {Line(0, 0, 4, 4), Line(0, 4, 4, 0), P(2, 2)},
      {Line(3, 0, 3, 5), Line(0, 1, 2, 3), P(3, 4)},
      {Line(0, 1, 2, 3), Line(3, 0, 3, 5), P(3, 4)},
      {Line(0, 2, 5, 2), Line(1, 0, 1, 9), P(1, 2)},
      {Line(0, 0, 1, 1), Line(0, 1, 1, 2), P(0, 0)},  // parallel
      {Line(1, 0, 1, 1), Line(2, 0, 2, 1), P(0, 0)},  // both vertical
  };
  for (const Case& c : cases) {
    const Points p = Intersect(c.a, c.b);
    EXPECT_FLOAT_EQ(p.x, c.at.x);
    EXPECT_FLOAT_EQ(p.y, c.at.y);
  }
}

// The foot is the first end of the result (left, bottom) and the point the second (right, top),
// whichever way the line was drawn. For (0, 2) and y = x the foot is (1, 1), since the step (-1,
// 1) from there is square to (1, 1).
TEST(Normal, RunsFromTheFootToThePoint) {
  struct Case {
    Points point;
    Rects line;
    Points foot;
  } cases[] = {
      {P(2, 5), Line(0, 1, 9, 1), P(2, 1)},   // horizontal: the foot straight below
      {P(2, -3), Line(9, 1, 0, 1), P(2, 1)},
      {P(5, 2), Line(1, 0, 1, 9), P(1, 2)},   // vertical
      {P(0, 2), Line(0, 0, 4, 4), P(1, 1)},
  };
  for (const Case& c : cases) {
    const Rects n = Normal(c.point, c.line);
    EXPECT_FLOAT_EQ(n.left, c.foot.x);
    EXPECT_FLOAT_EQ(n.bottom, c.foot.y);
    EXPECT_FLOAT_EQ(n.right, c.point.x);
    EXPECT_FLOAT_EQ(n.top, c.point.y);
  }
}

TEST(Direction, IsTheAngleOfTheLine) {
  EXPECT_FLOAT_EQ(Direction(Line(0, 0, 1, 1)), static_cast<float>(M_PI / 4));
  // The signs of both differences count, not only their quotient, so a leftward line gives pi and
  // not 0.
  EXPECT_FLOAT_EQ(Direction(Line(0, 0, -1, 0)), static_cast<float>(M_PI));
  EXPECT_FLOAT_EQ(Direction(Line(0, 0, 0, -1)), static_cast<float>(-M_PI / 2));
  // A line without length has no direction, and 0 is the agreed answer.
  EXPECT_FLOAT_EQ(Direction(Line(3, 3, 3, 3)), 0);
  // The angle is signed, from the first line to the second, with anticlockwise positive; swapping
  // the arguments negates it.
  EXPECT_FLOAT_EQ(Angle(Line(0, 0, 1, 0), Line(0, 0, 0, 1)), static_cast<float>(M_PI / 2));
  EXPECT_FLOAT_EQ(Angle(Line(0, 0, 0, 1), Line(0, 0, 1, 0)), static_cast<float>(-M_PI / 2));
}

// A point on the line is on neither side, and nothing is left of a horizontal line. In the last
// row the line's height at x = 5000 is 1000.5, so a point at 10 is clearly below; the line would
// reach that height only at x = -7919000, so the point is not left of it.
TEST(Sides, AreDecidedExactlyWhicheverWayTheLineRuns) {
  struct Case {
    const char* what;
    Points point;
    Rects line;
    int below, left;
  } cases[] = {
      {"under a horizontal line", P(3, 0), Line(0, 1, 9, 1), 1, 0},
      {"over a horizontal line", P(3, 2), Line(0, 1, 9, 1), 0, 0},
      {"on a horizontal line", P(3, 1), Line(0, 1, 9, 1), 0, 0},
      {"under a horizontal line drawn leftwards", P(3, 0), Line(9, 1, 0, 1), 1, 0},
      {"under y = x", P(3, 1), Line(0, 0, 4, 4), 1, 0},
      {"over y = x", P(1, 3), Line(0, 0, 4, 4), 0, 1},
      {"over y = x drawn downwards", P(1, 3), Line(4, 4, 0, 0), 0, 1},
      {"left of a vertical line", P(0, 5), Line(1, 0, 1, 9), 1, 1},  // a normal pointing left counts as below
      {"right of a vertical line", P(2, 5), Line(1, 0, 1, 9), 0, 0},
      {"left of a vertical line drawn downwards", P(0, 5), Line(1, 9, 1, 0), 1, 1},
      {"far under a nearly horizontal line", P(5000, 10), Line(1000, 1000, 9000, 1001), 1, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isbelow(c.point, c.line), c.below) << c.what;
    EXPECT_EQ(isleft(c.point, c.line), c.left) << c.what;
  }
}

struct Frame {
  const char* what;
  Rects xaxis, yaxis;
  Points point, expected;
};
// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// Frame; failed cases are then shown by their text instead of as raw bytes.
void PrintTo(const Frame& c, std::ostream* os) { *os << c.what; }

class DeRhombize : public ::testing::TestWithParam<Frame> {};

TEST_P(DeRhombize, MeasuresAlongTheAxes) {
  const Frame& f = GetParam();
  const Points p = deRhombize(f.point, f.xaxis, f.yaxis);
  // The tolerance is absolute and leaves room for float rounding on coordinates in the thousands.
  EXPECT_NEAR(p.x, f.expected.x, 0.05) << f.what;
  EXPECT_NEAR(p.y, f.expected.y, 0.05) << f.what;
  EXPECT_EQ(p.z, 0);
}

// In the frame leaning 45 degrees, (700, 700) lies 0 along x and 600·sqrt(2) = 848.53 along y from
// the origin (100, 100), hence (100, 948.53). In the half-turned frame the point comes back
// unchanged: its offsets from (9000, 7000) stay -4000 and -3000 although both axes run the other
// way.
const Frame kFrames[] = {
    {"square axes", Line(100, 100, 900, 100), Line(100, 100, 100, 700), P(500, 400), P(500, 400)},
    {"square axes, below the x axis", Line(100, 100, 900, 100), Line(100, 100, 100, 700), P(500, 50), P(500, 50)},
    {"square axes, left of the y axis", Line(100, 100, 900, 100), Line(100, 100, 100, 700), P(50, 400), P(50, 400)},
    {"y axis leaning 45 degrees", Line(100, 100, 900, 100), Line(100, 100, 700, 700), P(700, 700), P(100, 948.528137f)},
    {"skewed y axis", Line(1000, 1000, 9000, 1000), Line(1000, 1000, 3000, 7000), P(5000, 4000), P(4000, 4162.27766f)},
    {"skewed y axis, below the x axis", Line(1000, 1000, 9000, 1000), Line(1000, 1000, 3000, 7000), P(4000, 400),
     P(4200, 367.544468f)},
    {"drawing turned half round", Line(9000, 7000, 1000, 7000), Line(9000, 7000, 9000, 1000), P(5000, 4000), P(5000, 4000)},
    // A mirrored frame has a negative sine: the offsets turn round, and the
    // calibrated frame turns with them (origin (9000, 1000), offsets -4000 and -500).
    {"mirrored frame", Line(9000, 1000, 1000, 1000), Line(9000, 1000, 9000, 7000), P(5000, 500), P(13000, 1500)},
    {"opposite horizontal axes leave the point", Line(0, 0, 10, 0), Line(10, 5, 0, 5), P(3, 4), P(3, 4)},
    // About half a degree apart, near the least angle a calibration takes: still corrected.
    {"axes half a degree apart", Line(0, 0, 1000, 0), Line(0, 0, 1000, 10), P(600, 5), P(100, 500.024999f)},
};

INSTANTIATE_TEST_SUITE_P(Frames, DeRhombize, ::testing::ValuesIn(kFrames), [](const auto& info) {
  std::string name;
  // Test names may hold only letters, digits and underscores, and must be unique, so two frames'
  // texts must differ in more than punctuation. The cast keeps a negative char out of isalnum,
  // where it would be undefined.
  for (const char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

// Axes that float arithmetic leaves a hair from parallel (a sine of about
// 1e-7 from the float pi) are parallel all the same: the point stays put
// instead of being thrown some 1e8 counts away.
TEST(DeRhombizeParallel, LeavesThePointAsItIs) {
  struct Case {
    const char* what;
    Rects xaxis, yaxis;
    Points point;
  } cases[] = {
      {"the same slope, shifted", Line(0, 0, 10, 5), Line(3, 1, 13, 6), P(4, 7)},
      {"two vertical axes", Line(2, 0, 2, 10), Line(8, 0, 8, 10), P(5, 5)},
      {"opposite ways along one slope", Line(0, 0, 4, 3), Line(10, 1, 6, -2), P(1, 9)},
  };
  for (const Case& c : cases) {
    const Points p = deRhombize(c.point, c.xaxis, c.yaxis);
    // The comparison is exact, unlike the frames' tolerance, because a point left alone has gone
    // through no rounding.
    EXPECT_EQ(p.x, c.point.x) << c.what;
    EXPECT_EQ(p.y, c.point.y) << c.what;
  }
}

// The frame takes its left and right from the x ends and its bottom and top from the y ends. Top
// is the larger number here, as tablet heights grow upwards.
TEST(Calibration, TakesASoundFrameAndRefusesParallelOrFlatOnes) {
  const Points xmin = P(1000, 1000), xmax = P(9000, 1000), ymin = P(1000, 1000), ymax = P(1000, 7000);
  const RECT frame = TabletRect(xmin, xmax, ymin, ymax);
  EXPECT_EQ(frame.left, 1000);
  EXPECT_EQ(frame.right, 9000);
  EXPECT_EQ(frame.bottom, 1000);
  EXPECT_EQ(frame.top, 7000);
  EXPECT_EQ(CheckCalibration(Rects(xmin, xmax), Rects(ymin, ymax), frame), CalibrationFault::None);

  // The first two rows bracket the least angle: rises of 50 and 175 over 10000 are about 0.29 and
  // 1.0 degrees. Others settle which fault is reported. The same axis twice also has both y ends
  // at one height, yet counts as Parallel; a y axis without length counts as Flat, though
  // Direction gives it 0 like the horizontal x axis.
  struct Case {
    const char* what;
    Points xmin, xmax, ymin, ymax;
    CalibrationFault fault;
  } cases[] = {
      {"half a degree apart is refused", P(0, 0), P(10000, 0), P(0, 100), P(10000, 150), CalibrationFault::Parallel},
      {"a degree apart is taken", P(0, 0), P(10000, 0), P(0, 100), P(10000, 275), CalibrationFault::None},
      {"the same axis twice", P(0, 0), P(9000, 0), P(0, 0), P(9000, 0), CalibrationFault::Parallel},
      {"both x ends at one place", P(500, 500), P(500, 500), P(500, 500), P(500, 900), CalibrationFault::Flat},
      {"both y ends at one place", P(500, 500), P(900, 500), P(500, 700), P(500, 700), CalibrationFault::Flat},
  };
  for (const Case& c : cases) {
    const RECT r = TabletRect(c.xmin, c.xmax, c.ymin, c.ymax);
    EXPECT_EQ(CheckCalibration(Rects(c.xmin, c.xmax), Rects(c.ymin, c.ymax), r), c.fault) << c.what;
  }
}

}  // namespace
