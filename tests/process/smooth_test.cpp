// Spline smoothing against independently computed values, the user's
// Smooth with its sorting, duplicate removal and memory limit, and Unsmooth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "process/smooth.h"
#include "process/sort.h"
#include "support/recorded_boxes.h"
#include "tests/process/graphs.h"

namespace {

Points P(float x, float y) { return Points(x, y, 0, 0); }

std::vector<Points> Knots(const std::vector<float>& xs, const std::vector<float>& ys) {
  std::vector<Points> out;
  for (std::size_t i = 0; i < xs.size(); ++i) out.push_back(P(xs[i], ys[i]));
  return out;
}

// The expected values of these cases come from an exact rational solution
// of the clamped spline's full linear system (zero end slopes) and from the
// power form of each piece (tests/process/spline_reference.py).
struct SplineCase {
  const char* name;
  std::vector<Points> knots;
  std::vector<float> y2;
  std::vector<Points> midpoints;  // (x, spline value) between neighbours
  std::vector<Points> outside;    // beyond the ends: the end pieces go on
};

void PrintTo(const SplineCase& c, std::ostream* os) { *os << c.name; }

const std::vector<SplineCase> kSplineCases = {
    {"Hump", Knots({0, 1, 2}, {0, 1, 0}), {6, -6, 6}, {P(0.5f, 0.5f), P(1.5f, 0.5f)}, {P(-0.5f, 1), P(2.5f, 1)}},
    {"Ramp", Knots({0, 1, 3}, {0, 10, 30}), {30, 0, -15}, {P(0.5f, 3.125f), P(2, 23.75f)},
     {P(-0.5f, 4.375f), P(3.5f, 27.96875f)}},
    {"TwoPoints", Knots({0, 2}, {0, 2}), {3, -3}, {P(1, 1)}, {P(-0.5f, 0.4375f), P(2.5f, 1.5625f)}},
    {"Uneven",
     Knots({0, 0.7f, 1.5f, 2.0f, 3.6f, 4.1f}, {1.0f, -2.0f, 0.5f, 3.0f, 2.5f, -1.0f}),
     {-29.5160471f, 22.297399f, -2.20834812f, -1.69242802f, -14.7891438f, 49.3945719f},
     {P(0.35f, -0.278928911f), P(1.1f, -1.55356194f), P(1.75f, 1.81094963f), P(2.8f, 5.38705118f),
      P(3.85f, 0.209290186f)},
     {P(-0.5f, -4.23157276f), P(4.6f, 7.84864298f)}},
};

// Within a few float roundings of the larger of the value and 1.
void ExpectClose(float got, float expected, const std::string& what) {
  EXPECT_NEAR(got, expected, 4e-6f * std::fmax(1.0f, std::fabs(expected))) << what;
}

class SplineTest : public ::testing::TestWithParam<SplineCase> {};

TEST_P(SplineTest, SecondDerivativesAndValues) {
  const SplineCase& c = GetParam();
  Graph g;
  Fill(g, c.knots);
  std::vector<float> y2;
  ASSERT_EQ(spline(g, 0, 0, y2), 1);
  ASSERT_GE(y2.size(), c.y2.size());
  for (std::size_t i = 0; i < c.y2.size(); ++i) ExpectClose(y2[i], c.y2[i], "y2[" + std::to_string(i) + "]");
  for (const Points& p : c.midpoints) ExpectClose(splint(g, y2, p.x), p.y, "at " + std::to_string(p.x));
  for (const Points& p : c.outside) ExpectClose(splint(g, y2, p.x), p.y, "outside at " + std::to_string(p.x));
  for (const Points& k : c.knots) ExpectClose(splint(g, y2, k.x), k.y, "knot at " + std::to_string(k.x));
}

// Smooth interleaves the spline's midpoints with the unchanged points.
TEST_P(SplineTest, SmoothInsertsTheMidpoints) {
  const SplineCase& c = GetParam();
  Graph g;
  Fill(g, c.knots);
  Outcome told;
  ASSERT_EQ(smooth(g, told), 1);
  EXPECT_TRUE(told.messages.empty());
  const std::vector<Points> got = PointsOf(g);
  ASSERT_EQ(got.size(), 2 * c.knots.size() - 1);
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (i % 2 == 0) {
      EXPECT_EQ(got[i], c.knots[i / 2]) << c.name << ", point " << i;
      continue;
    }
    const Points& mid = c.midpoints[i / 2];
    EXPECT_FLOAT_EQ(got[i].x, mid.x) << c.name << ", point " << i;
    ExpectClose(got[i].y, mid.y, std::string(c.name) + ", point " + std::to_string(i));
    EXPECT_EQ(got[i].z, 0.0f);
    EXPECT_EQ(got[i].w, 0.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SplineTest, ::testing::ValuesIn(kSplineCases));

// A cubic with zero slope at both ends is its own clamped spline on any
// knots, and the end pieces carry it on outside.
TEST(Spline, ReproducesAClampedCubic) {
  const auto f = [](double x) { return static_cast<float>(3 * x * x - 2 * x * x * x); };
  const std::vector<float> xs = {0, 0.1f, 0.35f, 0.5f, 0.8f, 1};
  Graph g;
  for (float x : xs) g.addpoint(P(x, f(x)));
  std::vector<float> y2;
  ASSERT_EQ(spline(g, 0, 0, y2), 1);
  for (float x : {-0.5f, 0.05f, 0.2f, 0.42f, 0.65f, 0.9f, 1.5f})
    EXPECT_NEAR(splint(g, y2, x), f(x), 2e-6) << "at " << x;
}

// A free end (slope above the limit) has zero curvature there: through
// three points on a line the natural spline is that line.
TEST(Spline, FreeEndsFollowALine) {
  Graph g;
  Fill(g, Knots({0, 1, 3}, {1, 3, 7}));
  std::vector<float> y2;
  ASSERT_EQ(spline(g, 1e30f, 1e30f, y2), 1);
  for (float v : y2) EXPECT_NEAR(v, 0.0f, 1e-6);
  EXPECT_NEAR(splint(g, y2, 2), 5.0f, 1e-6);
}

// Knots out of order can make the sweep's pivot exactly 0; it is taken as
// 1.0e-5 and the table stays finite (values of the sweep as written, in
// python).
TEST(Spline, ZeroPivotIsReplaced) {
  Graph g;
  Fill(g, Knots({0, 4, 1}, {0, 1, 0}));
  std::vector<float> y2;
  ASSERT_EQ(spline(g, 0, 0, y2), 1);
  const std::vector<float> expected = {-0.06209445f, 0.4991889f, 0.0833349973f};
  for (std::size_t i = 0; i < expected.size(); ++i) ExpectClose(y2[i], expected[i], "y2[" + std::to_string(i) + "]");
}

TEST(Smooth, FewerThanTwoPointsAreLeftAlone) {
  Graph g;
  Outcome told;
  EXPECT_EQ(smooth(g, told), 1);
  EXPECT_EQ(g.numelements(), 0);
  g.addpoint(P(1, 2));
  EXPECT_EQ(smooth(g, told), 1);
  EXPECT_TRUE(told.messages.empty());
  EXPECT_EQ(PointsOf(g), std::vector<Points>{P(1, 2)});
}

class SmoothGraphTest : public RecordingFixture {};

// Unsorted input is sorted, a point repeating its predecessor's x goes, and
// the former current point is current again.
TEST_F(SmoothGraphTest, SortsRemovesDoubledAbscissasAndKeepsTheCurrentPoint) {
  Graph g;
  Fill(g, Knots({2, 0, 1, 1}, {0, 0, 1, 9}));
  g.selectpoint(1);  // (0, 0)
  EXPECT_TRUE(SmoothGraph(g).ok);
  EXPECT_EQ(XsOf(g), (std::vector<float>{0, 0.5f, 1, 1.5f, 2}));
  EXPECT_EQ(g.getpoint(2).y, 1.0f);  // the first of the two at x = 1 stays
  ExpectClose(g.getpoint(1).y, 0.5f, "midpoint");
  EXPECT_TRUE(g.isselected());
  EXPECT_EQ(g.getpoint(g.getselected()), P(0, 0));
  EXPECT_TRUE(rec.boxes.empty());
}

// 32,764 points refine into 65,527; at 32,765 the room for 2n points passes
// the memory limit: both messages, and the graph is left sorted and free of
// doubled abscissas, not refined.
TEST_F(SmoothGraphTest, MemoryLimitBetween32764And32765Points) {
  Graph g;
  for (int i = 0; i < 32764; ++i) g.addpoint(P(static_cast<float>(i), static_cast<float>(i % 7)));
  EXPECT_TRUE(SmoothGraph(g).ok);
  EXPECT_EQ(g.numelements(), 65527);
  EXPECT_TRUE(rec.boxes.empty());

  g.empty();
  for (int i = 32765; i-- > 0;) g.addpoint(P(static_cast<float>(i), 1));
  g.addpoint(P(5, 2));  // repeats an abscissa
  const HWND owner = 7;
  const Outcome smoothed = SmoothGraph(g);
  EXPECT_TRUE(smoothed.ok);
  EXPECT_EQ(smoothed.messages, (std::vector<Message>{
                                    {kMemoryLimitText, "Quorda", MB_ICONEXCLAMATION, false, true},
                                    {"Error: smoothing operation not completed, not enough memory", "Quorda", MB_ICONEXCLAMATION, false, false}}));
  EXPECT_TRUE(rec.boxes.empty());
  ShowOutcome(owner, smoothed);
  ASSERT_EQ(rec.boxes.size(), 2u);
  EXPECT_EQ(rec.boxes[0].text, kMemoryLimitText);
  EXPECT_EQ(rec.boxes[1].text, "Error: smoothing operation not completed, not enough memory");
  EXPECT_EQ(rec.boxes[1].owner, owner);
  EXPECT_EQ(rec.boxes[1].style, MB_ICONEXCLAMATION);
  EXPECT_EQ(g.numelements(), 32765);
  EXPECT_TRUE(g.issorted(kX));
  EXPECT_EQ(GetDeltaMin(g, kX), 1.0f);
  EXPECT_EQ(g.getpoint(0).x, 0.0f);
  EXPECT_EQ(g.getpoint(32764).x, 32764.0f);
}

struct UnsmoothCase {
  const char* name;
  std::vector<float> xs;
  bool autoSort;
  std::vector<float> expected;
};

void PrintTo(const UnsmoothCase& c, std::ostream* os) { *os << c.name; }

class UnsmoothTest : public ::testing::TestWithParam<UnsmoothCase> {};

TEST_P(UnsmoothTest, DeletesOddIndicesBetweenTheEnds) {
  const UnsmoothCase& c = GetParam();
  Graph g;
  Fill(g, Tagged(c.xs));
  std::vector<float> erased;
  // Under Autosort the command sorts before it thins.
  if (c.autoSort) {
    ASSERT_TRUE(sortpoints(g).ok) << c.name;
  }
  UnsmoothGraph(g, [&](const Graph& gr) { erased.push_back(gr.getpoint(gr.getselected()).x); });
  EXPECT_EQ(XsOf(g), c.expected) << c.name;
  EXPECT_EQ(erased.size(), c.xs.size() - c.expected.size()) << c.name;
  for (float x : erased) EXPECT_EQ(std::count(c.expected.begin(), c.expected.end(), x), 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnsmoothTest,
    ::testing::Values(UnsmoothCase{"Empty", {}, false, {}}, UnsmoothCase{"OnePoint", {3}, false, {3}},
                      UnsmoothCase{"TwoPointsStay", {0, 1}, false, {0, 1}},
                      UnsmoothCase{"FourPoints", {0, 1, 2, 3}, false, {0, 2, 3}},
                      UnsmoothCase{"FivePoints", {0, 1, 2, 3, 4}, false, {0, 2, 4}},
                      UnsmoothCase{"UnsortedWithoutAutosort", {4, 1, 3, 0, 2}, false, {4, 3, 2}},
                      UnsmoothCase{"UnsortedUnderAutosort", {4, 1, 3, 0, 2}, true, {0, 2, 4}}));

// Unsmooth removes exactly what Smooth inserted; the current point
// survives both.
TEST(Unsmooth, UndoesSmooth) {
  RecordingPlatform rec;
  setPlatform(&rec);
  Graph g;
  const std::vector<Points> before = Knots({0, 0.7f, 1.5f, 2.0f, 3.6f}, {1, -2, 0.5f, 3, 2.5f});
  Fill(g, before);
  g.selectpoint(2);
  ASSERT_TRUE(SmoothGraph(g).ok);
  UnsmoothGraph(g);
  std::vector<Points> after = PointsOf(g);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << "point " << i;
  EXPECT_EQ(g.getselected(), 2);
  EXPECT_EQ(g.numselected(), 1);
  setPlatform(nullptr);
}

}  // namespace
