// Scale To's linear map of each axis onto a new extent, and the conversion
// of stored angles between radians and degrees.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "process/scale.h"
#include "tests/process/graphs.h"

namespace {

// Maps graphs onto new extents with scaleroutine and converts their x values with ConvertAngles,
// then reads the points back and compares them. The table cases pass the new extent first and the
// graph's present one second, and match results by index, so a scaled graph has to keep its point
// order. Both functions return 1 for a graph with points and 0 for an empty one. Marks and the
// current point have to survive either change.
Points P(float x, float y, float z = 0, float w = 0) { return Points(x, y, z, w); }

// A target pair may run from high to low, which mirrors the axis: with x from 0 to 10 and a target
// of {10, 0}, x = 2 goes to 10 + 2 * (0 - 10) / 10 = 8.
struct ScaleCase {
  const char* name;
  std::vector<Points> input;
  Extent target;  // x min, x max, y min, y max, z min, z max
  std::vector<Points> expected;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScaleTest : public ::testing::TestWithParam<ScaleCase> {};

// The old extent is the graph's own, as the dialog reads it when it opens.
TEST_P(ScaleTest, MapsEachAxisOntoTheNewExtent) {
  const ScaleCase& c = GetParam();
  Graph g;
  Fill(g, c.input);
  EXPECT_EQ(scaleroutine(g, c.target, GraphExtent(g)), 1);
  const std::vector<Points> got = PointsOf(g);
  // Stops the test on a wrong count, because the loop indexes expected by the size of got.
  ASSERT_EQ(got.size(), c.expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-5) << c.name << ", point " << i;
    EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-5) << c.name << ", point " << i;
    EXPECT_NEAR(got[i].z, c.expected[i].z, 1e-5) << c.name << ", point " << i;
  }
}

// An axis holding one value has an old width of 0 and so no usable ratio; it goes to the new
// minimum, as x = 3 goes to 5 under the target 5 to 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleTest,
    ::testing::Values(
        ScaleCase{"XOntoUnitInterval", {P(0, 1, 2), P(5, -1, 3), P(10, 4, 7)}, {0, 1, -1, 4, 2, 7},
                  {P(0, 1, 2), P(0.5f, -1, 3), P(1, 4, 7)}},
        ScaleCase{"ReversedLimitsMirror", {P(0, 0), P(2, 1), P(10, 2)}, {10, 0, 0, 2, 0, 0},
                  {P(10, 0), P(8, 1), P(0, 2)}},
        ScaleCase{"EveryAxis", {P(1, 10, -1), P(3, 20, 1)}, {0, 4, -1, 1, 100, 200},
                  {P(0, -1, 100), P(4, 1, 200)}},
        ScaleCase{"SingleValueGoesToTheNewMinimum", {P(3, 0), P(3, 1)}, {5, 7, 0, 1, 0, 0}, {P(5, 0), P(5, 1)}},
        // Adding 1 to this value leaves it unchanged in single precision.
        ScaleCase{"LargeSingleValueGoesToTheNewMinimum", {P(3e8f, 0), P(3e8f, 1)}, {5, 7, 0, 1, 0, 0},
                  {P(5, 0), P(5, 1)}}));

TEST(Scale, MarksAndTheCurrentPointStay) {
  Graph g;
  Fill(g, {P(0, 0), P(1, 1), P(2, 2)});
  g.selectpoint(0);
  g.selectpoint(2);
  scaleroutine(g, {0, 20, 0, 1, 0, 0}, GraphExtent(g));
  EXPECT_EQ(g.numselected(), 2);
  EXPECT_TRUE(g.isselected(0));
  // The point selected last is the current one, while point 0 keeps only its mark.
  EXPECT_EQ(g.getselected(), 2);
  EXPECT_EQ(g.getpoint(1).x, 10.0f);
}

TEST(Scale, EmptyGraphHasNothingToSave) {
  Graph g;
  const Extent extent = GraphExtent(g);
  EXPECT_EQ(extent, (Extent{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(scaleroutine(g, {0, 1, 0, 1, 0, 1}, extent), 0);
  EXPECT_EQ(g.numelements(), 0);
}

TEST(Scale, ExtentIsTheSmallestAndLargestOnEachAxis) {
  Graph g;
  Fill(g, {P(4, -2, 9), P(-3, 5, 1), P(0, 0, 6)});
  EXPECT_EQ(GraphExtent(g), (Extent{-3, 4, -2, 5, 1, 9}));
}

TEST(AngleConversion, FactorsAreTheNearestFloats) {
  // Comparing bit patterns pins both constants to the last bit, where a tolerance would let a
  // neighbouring float pass.
  EXPECT_EQ(std::bit_cast<std::uint32_t>(kRadiansToDegrees), 0x42652EE1u);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(kDegreesToRadians), 0x3C8EFA35u);
}

TEST(AngleConversion, OnlyTheAnglesChange) {
  Graph g;
  Fill(g, {P(0, 1, 2), P(1.5707964f, 3, 4), P(3.1415927f, 5, 6)});
  g.selectpoint(1);
  EXPECT_EQ(ConvertAngles(g, kRadiansToDegrees), 1);
  const std::vector<float> degrees = {0, 90, 180};
  for (std::int32_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(g.getpoint(i).x, degrees[static_cast<std::size_t>(i)], 1e-4) << i;
    EXPECT_EQ(g.getpoint(i).y, static_cast<float>(2 * i + 1)) << i;
    EXPECT_EQ(g.getpoint(i).z, static_cast<float>(2 * i + 2)) << i;
  }
  EXPECT_EQ(g.getselected(), 1);
  EXPECT_EQ(g.numselected(), 1);
  ConvertAngles(g, kDegreesToRadians);
  // Two rounded multiplications lie behind this value, so it is compared with a tolerance and not
  // for equality.
  EXPECT_NEAR(g.getpoint(2).x, 3.1415927f, 1e-6);
  Graph empty;
  EXPECT_EQ(ConvertAngles(empty, kDegreesToRadians), 0);
}

}  // namespace
