/*
 * Checks how a plot range is fitted to the points of a graph, and how a range of no width is
 * opened. Each fitting case fills a graph, sets the plot type on a grid and starts from a range of
 * -100 to 100, so that a range left alone can be told from one computed. The widening cases work
 * on plain numbers and need no graph.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "view/autoscale.h"

namespace {

void Fill(Graph& g, const std::vector<Points>& points) {
  for (const Points& p : points) g.addpoint(p);
}

struct ScaleCase {
  const char* name;
  unsigned plot, data;
  float degree;
  std::vector<Points> points;
  Rects expected;
};
// GoogleTest finds this by argument lookup and prints the name of a failing case instead of its
// bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class AutoscaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AutoscaleTest, FitsTheRangeToTheData) {
  const ScaleCase& c = GetParam();
  Graph g;
  Fill(g, c.points);
  Grid grid;
  grid.settype(c.plot);
  Rects axis(-100, 100, -100, 100);
  // The result is 1 for the unknown types too, although they leave the range alone; only the empty
  // graph below gives 0.
  EXPECT_EQ(autoscale(g, grid, axis, c.data, c.degree), 1);
  EXPECT_NEAR(axis.left, c.expected.left, 1e-4);
  EXPECT_NEAR(axis.right, c.expected.right, 1e-4);
  EXPECT_NEAR(axis.bottom, c.expected.bottom, 1e-4);
  EXPECT_NEAR(axis.top, c.expected.top, 1e-4);
}

const std::vector<Points> kTwoPoints = {{-1, 5, 0, 0}, {4, -2, 0, 0}};

// A polar plot of rectangular data gets a whole turn as its angle range, 360 in degrees or 2 pi in
// radians, whatever the x values; its radius range is simply that of y, -2 to 5. The other known
// pairs take the least and greatest x and y.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoscaleTest,
    ::testing::Values(
        ScaleCase{"OnePoint", 54, 56, kDegree, {{2, 3, 0, 0}}, {2, 2, 3, 3}},
        ScaleCase{"Rectangular", 54, 56, kDegree, {{3, 1, 0, 0}, {-2, 7, 9, 0}, {0, -4, 0, 0}}, {-2, 3, -4, 7}},
        ScaleCase{"RectangularOfPolarData", 54, 57, kDegree, kTwoPoints, {-1, 4, -2, 5}},
        ScaleCase{"PolarOfRectDataDegrees", 55, 56, kDegree, kTwoPoints, {0, 360, -2, 5}},
        ScaleCase{"PolarOfRectDataRadians", 55, 56, 1.0f, kTwoPoints, {0, 6.2831852f, -2, 5}},
        ScaleCase{"PolarOfPolarData", 55, 57, kDegree, kTwoPoints, {-1, 4, -2, 5}},
        // an unknown combination leaves the range as it was
        ScaleCase{"UnknownDataType", 55, 58, kDegree, kTwoPoints, {-100, 100, -100, 100}},
        ScaleCase{"UnknownPlotType", 53, 56, kDegree, kTwoPoints, {-100, 100, -100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Autoscale, FailsOnAnEmptyGraph) {
  Graph g;
  Rects axis;
  EXPECT_EQ(autoscale(g, Grid(), axis, 56, kDegree), 0);
}

struct WidenCase {
  float low, high, widened;
};
void PrintTo(const WidenCase& c, std::ostream* os) { *os << c.low << " to " << c.high; }

class WidenTest : public ::testing::TestWithParam<WidenCase> {};

TEST_P(WidenTest, OpensAnEmptyRange) {
  float high = GetParam().high;
  // The upper end is changed in place, so it must be a variable.
  WidenEmptyRange(GetParam().low, high);
  EXPECT_FLOAT_EQ(high, GetParam().widened);
}

// A range with width, 2 to 3, stays. 5 to 5 opens by 1% to 5.05. For 0, and for 1e-45f, the
// smallest positive float, 1% more gives the same number again, so the end becomes 1.
INSTANTIATE_TEST_SUITE_P(Cases, WidenTest,
                         ::testing::Values(WidenCase{0, 0, 1}, WidenCase{5, 5, 5.05f}, WidenCase{2, 3, 3},
                                           WidenCase{-4, -4, -4.04f}, WidenCase{1e-45f, 1e-45f, 1}));

}  // namespace
