/*
 * Checks the way from data to screen positions and back, for one point and for many at once, in
 * rectangular and polar plots. Point2Screen is the reference: Screen2Point must undo it, and
 * PointsToPixels must give the pixels that come from passing its results through PixelTrunc.
 * Unknown plot types are reported through the view's tell function, which the tests replace by one
 * that remembers the calls in a shared list; that list must be cleared before use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "view/mapping.h"
#include "view/plotview.h"

namespace {

// A RECT runs left, top, right, bottom, but the Rects of an axis runs left, right, bottom, top;
// the cases below mix both.
constexpr RECT kWide{100, 20, 600, 420};    // left, top, right, bottom
// Polar cases use this frame: centre at 200, 200 and radius 200.
constexpr RECT kSquare{0, 0, 400, 400};

struct MapCase {
  const char* name;
  unsigned plot, data;
  float degree;
  Rects axis;
  RECT rect;
  Points data_point;
  Points screen;
};
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.name; }

class MappingTest : public ::testing::TestWithParam<MapCase> {
 protected:
  // The tools are a member and not a local, so they live as long as the test that uses the view.
  PlotView view() const {
    const MapCase& c = GetParam();
    return PlotView{tools, c.axis, c.rect, c.plot, c.data, c.degree, 0};
  }
  DrawingTools tools;
};

// Both mappings give a plane position: z and w are always 0.
void ExpectPlanePoint(const Points& actual, const Points& expected) {
  // The tolerance is wider for x, which may be an angle in degrees or a pixel column in the
  // hundreds.
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_EQ(actual.z, 0);
  EXPECT_EQ(actual.w, 0);
}

TEST_P(MappingTest, DataToScreen) { ExpectPlanePoint(Point2Screen(GetParam().data_point, view()), GetParam().screen); }

// The same cases run backwards. A screen position holds no z or w, so the 7 and 1 of the first
// case cannot come back and 0 is expected.
TEST_P(MappingTest, ScreenToData) {
  ExpectPlanePoint(Screen2Point(GetParam().screen, view()), Points(GetParam().data_point.x, GetParam().data_point.y, 0, 0));
}

// RectPlot: x = 100 + 5 / 10 * 500 = 350 and y = 420 - 2.5 / 5 * 400 = 220, as y grows downwards
// on the screen. For rectangular data in a polar plot only the radius range counts: the point 1, 0
// lies at half of 2, so at 200 + 100 = 300, and -9 to 9 plays no part. For polar data the lower
// end of the radius range is the centre, so 0.5 in 0.5 to 2 gives 200, 200.
INSTANTIATE_TEST_SUITE_P(
    Cases, MappingTest,
    ::testing::Values(
        MapCase{"RectPlot", 54, 56, kDegree, {0, 10, 0, 5}, kWide, {5, 2.5f, 7, 1}, {350, 220, 0, 0}},
        MapCase{"RectPlotCorner", 54, 56, kDegree, {0, 10, 0, 5}, kWide, {10, 0, 0, 0}, {600, 420, 0, 0}},
        MapCase{"RectPlotIgnoresDataType", 54, 57, kDegree, {0, 10, 0, 5}, kWide, {5, 2.5f, 0, 0}, {350, 220, 0, 0}},
        MapCase{"PolarPlotRectData", 55, 56, kDegree, {-9, 9, 0, 2}, kSquare, {1, 0, 0, 0}, {300, 200, 0, 0}},
        MapCase{"PolarPlotRectDataUp", 55, 56, kDegree, {-9, 9, 0, 2}, kSquare, {0, 1, 0, 0}, {200, 100, 0, 0}},
        MapCase{"PolarDataTop", 55, 57, kDegree, {0, 360, 0, 2}, kSquare, {90, 2, 0, 0}, {200, 0, 0, 0}},
        MapCase{"PolarDataRight", 55, 57, kDegree, {0, 360, 0, 2}, kSquare, {0, 1, 0, 0}, {300, 200, 0, 0}},
        MapCase{"PolarDataBelowCentre", 55, 57, kDegree, {0, 360, 0, 2}, kSquare, {270, 1, 0, 0}, {200, 300, 0, 0}},
        MapCase{"PolarDataRadians", 55, 57, 1.0f, {0, 6.2831852f, 0, 4}, kSquare, {3.1415926f, 2, 0, 0}, {100, 200, 0, 0}},
        MapCase{"PolarDataCentreIsInnerRadius", 55, 57, kDegree, {0, 360, 0.5f, 2}, kSquare, {0, 0.5f, 0, 0}, {200, 200, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The owner is 7, a value the reporting test looks for.
PlotView View(const DrawingTools& tools, unsigned plot, unsigned data, Rects axis, RECT rect) {
  return PlotView{tools, axis, rect, plot, data, kDegree, 7};
}

// x = 10000 would land at 100 + 1000 * 500 = 500100. Both limits are 32767 in size here, unlike
// those of PixelTrunc, which goes down to -32768.
TEST(Point2Screen, ClampsFarPointsTo16Bits) {
  const DrawingTools tools;
  const PlotView v = View(tools, 54, 56, {0, 10, 0, 5}, kWide);
  EXPECT_EQ(Point2Screen(Points(10000, 2.5f, 0, 0), v).x, 32767);
  EXPECT_EQ(Point2Screen(Points(-10000, 2.5f, 0, 0), v).x, -32767);
  EXPECT_EQ(Point2Screen(Points(5, 10000, 0, 0), v).y, -32767);
}

// A radius beyond the range stops on the circle, 5 being drawn as 2. One below it stops at the
// centre; it does not come out on the opposite side.
TEST(Point2Screen, ClampsPolarRadiusToTheCircle) {
  const DrawingTools tools;
  const PlotView v = View(tools, 55, 57, {0, 360, 0, 2}, kSquare);
  const Points s = Point2Screen(Points(0, 5, 0, 0), v);
  EXPECT_NEAR(s.x, 400, 1e-3);
  EXPECT_NEAR(s.y, 200, 1e-3);
  const Points inner = Point2Screen(Points(0, -3, 0, 0), v);
  EXPECT_NEAR(inner.x, 200, 1e-3);
}

TEST(Point2Screen, TakesAnExplicitRangeAndFrame) {
  const DrawingTools tools;
  const PlotView v = View(tools, 54, 56, {0, 1, 0, 1}, kSquare);
  // The range and frame passed must win over those in the view, which would put x at 5 * 400 =
  // 2000.
  const Points s = Point2Screen(Points(5, 2.5f, 0, 0), Rects(0, 10, 0, 5), kWide, v);
  EXPECT_NEAR(s.x, 350, 1e-3);
  EXPECT_NEAR(s.y, 220, 1e-3);
}

struct BadTypeCase {
  unsigned plot, data;
};
void PrintTo(const BadTypeCase& c, std::ostream* os) { *os << "plot " << c.plot << " of data " << c.data; }

class UnknownPlotTest : public ::testing::TestWithParam<BadTypeCase> {};

// What the view was told to show, and for which owner.
struct Told {
  HWND owner;
  Outcome outcome;
};
// The tell function gets only an owner and an outcome, with no place for a test's own data, so the
// calls are collected in a variable outside the tests.
std::vector<Told> told;
void Remember(HWND owner, const Outcome& outcome) { told.push_back({owner, outcome}); }

TEST_P(UnknownPlotTest, Point2ScreenReportsAnInternalErrorOncePerCall) {
  RecordingPlatform rec;
  const DrawingTools tools;
  PlotView v = View(tools, GetParam().plot, GetParam().data, {0, 10, 0, 5}, kWide);
  v.tell = Remember;
  // Calls remembered by an earlier case would otherwise spoil the count.
  told.clear();
  const Points s = Point2Screen(Points(5, 2.5f, 0, 0), v);
  EXPECT_EQ(s, Points());
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].owner, 7);
  ASSERT_EQ(told[0].outcome.messages.size(), 1u);
  const Message& box = told[0].outcome.messages[0];
  EXPECT_EQ(box.text, "Internal error in Quorda:Point2Screen");
  EXPECT_EQ(box.caption, "Quorda");
  EXPECT_FALSE(box.ownerless);
  EXPECT_EQ(box.style & MB_ICONMASK, MB_ICONEXCLAMATION);
  // The mapping only hands over the message; showing a box itself would make it appear twice.
  EXPECT_TRUE(rec.boxes.empty()) << "the view's owner shows it";
}

TEST_P(UnknownPlotTest, Screen2PointGivesTheOriginSilently) {
  RecordingPlatform rec;
  const DrawingTools tools;
  // The range starts at 1, so the origin cannot be a normal result: as a rectangular plot this
  // position would give 5.5, 3.
  const PlotView v = View(tools, GetParam().plot, GetParam().data, {1, 10, 1, 5}, kWide);
  EXPECT_EQ(Screen2Point(Points(350, 220, 0, 0), v), Points());
  EXPECT_TRUE(rec.boxes.empty());
}

// The data type matters only in a polar plot, so 58 is tried with 55; a rectangular plot accepts
// other data types.
INSTANTIATE_TEST_SUITE_P(Cases, UnknownPlotTest, ::testing::Values(BadTypeCase{53, 56}, BadTypeCase{56, 56}, BadTypeCase{55, 58}));

struct TurnCase {
  const char* name;
  Rects axis;
  Points screen;
  float lo, hi;  // where the angle must come out
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class AngleTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(AngleTurnTest, ShiftsByWholeTurns) {
  const DrawingTools tools;
  const TurnCase& c = GetParam();
  const Points p = Screen2Point(c.screen, View(tools, 55, 57, c.axis, kSquare));
  EXPECT_GE(p.x, c.lo);
  EXPECT_LE(p.x, c.hi);
}

// Allows for float rounding by a band of 0.001 on either side of the angle.
TurnCase Exactly(const char* name, Rects axis, Points screen, float angle) {
  return TurnCase{name, axis, screen, angle - 1e-3f, angle + 1e-3f};
}

// The screen point below the centre lies a quarter turn clockwise from the
// start of the angle range, that is -90 degrees before any shift.
const Points kBelow{200, 300, 0, 0};

// The full circle stands for the whole range, so below the centre means a quarter of the range
// before its start. For 0 to 3600 that is -900, and three turns of 360 bring it to 180. For 0 to
// 100 it is -25; one turn up gives 335, past the end, and one turn down gives -25 again. For 1e12
// it is -2.5e11, where floats are 16384 apart: adding 360 would change nothing and a loop would
// never end. Only the turn can be checked there, not the angle.
INSTANTIATE_TEST_SUITE_P(
    Cases, AngleTurnTest,
    ::testing::Values(
        Exactly("OneTurnRange", {0, 360, 0, 2}, kBelow, 270),
        Exactly("ShiftedTurn", {-180, 180, 0, 2}, kBelow, 90),
        Exactly("SeveralTurnsOneByOne", {0, 3600, 0, 2}, kBelow, 180),
        Exactly("RangeAboveAngles", {720, 1080, 0, 2}, kBelow, 990),
        // the shift is a turn, not the range: a turn up overshoots the end and comes back below the start
        Exactly("NarrowRangeStaysBelow", {0, 100, 0, 2}, kBelow, -25),
        // a turn far below the float spacing of the angle: counted at once, not one by one
        TurnCase{"HugeRange", {0, 1e12f, 0, 2}, kBelow, 0, 360},
        TurnCase{"HugeReversedRange", {1e12f, 0, 0, 2}, kBelow, -360, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The pixels of many points at once must be exactly the pixels one point at
// a time gives, above all where a position falls on a pixel's edge, where
// the quick arithmetic must hand over to the exact one.
struct BulkCase {
  const char* name;
  unsigned plot, data;
  Rects axis;
  RECT rect;
};
void PrintTo(const BulkCase& c, std::ostream* os) { *os << c.name; }

class BulkPixelsTest : public ::testing::TestWithParam<BulkCase> {
 protected:
  PlotView view() const {
    const BulkCase& c = GetParam();
    return PlotView{tools, c.axis, c.rect, c.plot, c.data, kDegree, 0};
  }
  DrawingTools tools;
};

// Data values whose positions lie on, just beside and between the frame's
// pixel edges along one axis, far outside it, and not numbers at all.
std::vector<float> HardValues(float lo, float hi, int pixels) {
  // The special values come first: signed zeros, values far outside, infinities, not a number and
  // the smallest float.
  std::vector<float> values = {lo, hi, 0.0f, -0.0f, 1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::denorm_min()};
  // The vertical span is passed as a negative number, and a span of 0 would make the division
  // below fail.
  const int steps = std::max(std::abs(pixels), 1);
  // Runs from one frame length before the start to one after the end. The stride keeps wide frames
  // cheap: 500 pixels are taken in steps of 5, which makes 301 positions.
  for (int k = -steps; k <= 2 * steps; k += std::max(1, steps / 97)) {
    float v = static_cast<float>(lo + (static_cast<double>(hi) - lo) * k / steps);
    // Goes three floats down, then collects seven in a row, so that the computed edge has three
    // neighbours on each side.
    for (int i = 0; i < 3; ++i) v = std::nextafter(v, -HUGE_VALF);
    for (int i = 0; i < 7; ++i, v = std::nextafter(v, HUGE_VALF)) values.push_back(v);
  }
  // A fixed seed repeats the same values in each run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> around(lo - (hi - lo), hi + (hi - lo));
  for (int i = 0; i < 2000; ++i) values.push_back(around(random));
  return values;
}

TEST_P(BulkPixelsTest, GivesEachPointsPixel) {
  const BulkCase& c = GetParam();
  const std::vector<float> xs = HardValues(c.axis.left, c.axis.right, c.rect.right - c.rect.left);
  const std::vector<float> ys = HardValues(c.axis.bottom, c.axis.top, c.rect.top - c.rect.bottom);
  std::vector<Points> points;
  // The shorter list is repeated. Stepping through the y values by 7 pairs special values with
  // different ones; their number is 10 + 7n + 2000, which 7 does not divide, so every y is still
  // reached.
  for (std::size_t i = 0; i < std::max(xs.size(), ys.size()); ++i)
    points.emplace_back(xs[i % xs.size()], ys[(i * 7) % ys.size()], 0, 0);
  std::vector<POINT> pixels(3);  // a buffer of another size is resized
  PointsToPixels(points, view(), pixels);
  ASSERT_EQ(pixels.size(), points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Points s = Point2Screen(points[i], view());
    // The pixels must be equal without tolerance, and the first difference ends the test instead
    // of listing thousands.
    ASSERT_EQ(pixels[i].x, PixelTrunc(s.x)) << points[i].x << " at " << i;
    ASSERT_EQ(pixels[i].y, PixelTrunc(s.y)) << points[i].y << " at " << i;
  }
}

// The harder views leave few floats per pixel or none. From 3e7 to 3.00001e7 floats are 2 apart,
// so about 50 values cover 706 rows; 1 and 1.0000001f are neighbours; an empty range has no width
// to divide by. In HugeFrame, positions one frame outside exceed 16 bits and must be clamped
// alike.
INSTANTIATE_TEST_SUITE_P(
    Views, BulkPixelsTest,
    ::testing::Values(BulkCase{"RectPlot", 54, 56, {0, 10, 0, 5}, kWide},
                      BulkCase{"RectPlotOfTheBenchmark", 54, 56, {0, 1, -2, 2}, {60, 20, 1260, 752}},
                      BulkCase{"OddRanges", 54, 57, {-0.37f, 1e-3f, 3e7f, 3.00001e7f}, {3, 1, 1003, 707}},
                      BulkCase{"ReversedRange", 54, 56, {10, -10, 5, -5}, kSquare},
                      BulkCase{"TinyRange", 54, 56, {1, 1.0000001f, 0, 1e-30f}, kWide},
                      BulkCase{"EmptyRange", 54, 56, {2, 2, 3, 3}, kWide},
                      BulkCase{"HugeFrame", 54, 56, {0, 1, 0, 1}, {-30000, -30000, 30000, 30000}},
                      BulkCase{"PolarPlotRectData", 55, 56, {-9, 9, 0, 2}, kSquare},
                      BulkCase{"PolarPlotPolarData", 55, 57, {0, 360, 0, 2}, kSquare}),
    [](const auto& info) { return std::string(info.param.name); });

// Working in bulk must not merge the reports: four equal points give four, and each pixel is the
// origin.
TEST(BulkPixels, ReportTheUnknownPlotOncePerPointAsOnePointAtATime) {
  RecordingPlatform rec;
  const DrawingTools tools;
  const std::vector<Points> points(4, Points(5, 2.5f, 0, 0));
  std::vector<POINT> pixels;
  PlotView v = View(tools, 53, 56, {0, 10, 0, 5}, kWide);
  v.tell = Remember;
  told.clear();
  PointsToPixels(points, v, pixels);
  EXPECT_EQ(told.size(), 4u);
  EXPECT_TRUE(rec.boxes.empty());
  ASSERT_EQ(pixels.size(), 4u);
  EXPECT_EQ(pixels[3].x, 0);
  EXPECT_EQ(pixels[3].y, 0);
}

// Cutting moves -12.9 to -12, where rounding down would give -13. Converting a number too large or
// not a number to an integer is undefined in C++, so these have fixed results: the nearer limit,
// and the lower limit for not a number.
TEST(PixelTrunc, TruncatesTowardZeroWithin16Bits) {
  EXPECT_EQ(PixelTrunc(12.9), 12);
  EXPECT_EQ(PixelTrunc(-12.9), -12);
  EXPECT_EQ(PixelTrunc(1e9), 32767);
  EXPECT_EQ(PixelTrunc(-1e9), -32768);
  EXPECT_EQ(PixelTrunc(std::numeric_limits<double>::quiet_NaN()), -32768);
}

// Here the lower limit is 0, so -3 becomes 0, not -3 as PixelTrunc would give; fractions are cut,
// 12.9 to 12. A default grid has plot type 54 and format 56.
TEST(Grid, ConvertsToAClampedPixelRectangle) {
  const Grid g(Rects(-3, 40000, 12.9f, 0.5f), Points(1, 2, 0, 0), 55, 57);
  const RECT r = static_cast<RECT>(g);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, 32767);
  EXPECT_EQ(r.bottom, 12);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(g.gettype(), 55u);
  const Grid d;
  EXPECT_EQ(d.gettype(), 54u);
  EXPECT_EQ(d.plotformat, 56);
}

}  // namespace
