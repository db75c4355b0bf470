/*
 * Checks the small value types that the graph code builds on: Points with its arithmetic, Rects,
 * the distances and the polar conversions. Points has four floats, but w often takes no part:
 * equality, length and division leave it out. The tests therefore give w odd values, to show
 * whether it is ignored, carried along or changed. Angles go through a unit factor, kDegree for
 * degrees or 1 for radians, which both directions of a conversion must share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "core/points.h"

namespace {

void ExpectPoint(const Points& p, float x, float y, float z, float w) {
  EXPECT_FLOAT_EQ(p.x, x);
  EXPECT_FLOAT_EQ(p.y, y);
  EXPECT_FLOAT_EQ(p.z, z);
  EXPECT_FLOAT_EQ(p.w, w);
}

TEST(PointsTest, IsFourFloatsAndNothingElse) {
  EXPECT_EQ(sizeof(Points), 16u);
  EXPECT_EQ(sizeof(Rects), 16u);
}

// Compares the bits, since a comparison with a tolerance would also accept a neighbouring float.
TEST(PointsTest, DegreeIsTheNearestFloatToPiOver180) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &kDegree, sizeof bits);
  EXPECT_EQ(bits, 0x3C8EFA35u);
}

// The low 16 bits are x and the high 16 bits are y, both read without a sign: 0x0003FFFF gives
// 65535 and 3, and a set top bit gives 32768 rather than a negative y.
TEST(PointsTest, PackedPositionHalvesAreUnsigned) {
  ExpectPoint(Points(static_cast<std::int32_t>(0xFFFFFFFFu)), 65535, 65535, 0, 0);
  ExpectPoint(Points(static_cast<std::int32_t>(0x0003FFFFu)), 65535, 3, 0, 0);
  ExpectPoint(Points(static_cast<std::int32_t>(0x80000010u)), 16, 32768, 0, 0);
}

TEST(PointsTest, PlatformPointKeepsItsSign) {
  POINT p;
  p.x = -4;
  p.y = 300;
  ExpectPoint(Points(p), -4, 300, 0, 0);
}

// Indexes are clamped to 0 to 3 and the result is a reference, so writing through it changes the
// point. numelements() is 3, the highest index and not the number of floats.
TEST(PointsTest, ElementIndexOutsideTheRangeReachesTheEnds) {
  Points p(1, 2, 3, 4);
  EXPECT_EQ(&p.element(-2), &p.x);
  EXPECT_EQ(&p.element(1), &p.y);
  EXPECT_EQ(&p.element(2), &p.z);
  EXPECT_EQ(&p.element(3), &p.w);
  EXPECT_EQ(&p.element(9), &p.w);
  p.element(2) = 7;
  EXPECT_EQ(p.z, 7);
  EXPECT_EQ(p.numelements(), 3);
}

// Axes with 1 in the second argument get the factor and the others get 1, so multiplying by the
// result scales only the chosen axes. The point's own values play no part.
TEST(PointsTest, OneGivesAPerAxisFactor) {
  Points p(9, 9, 9, 9);
  ExpectPoint(p.one(), 1, 1, 1, 1);
  ExpectPoint(p.one(5, Points(1, 0, 0, 0)), 5, 1, 1, 1);
  ExpectPoint(p.one(-2, Points(0, 1, 1, 0)), 1, -2, -2, 1);
}

struct ArithmeticCase {
  const char* name;
  Points result;
  Points expected;
};

// Division by a zero component gives 1 for that component, not infinity: 5 / 0 becomes 1 while 6 /
// 2 is 3. Division and negation both leave w as it was.
TEST(PointsTest, Arithmetic) {
  const Points a(6, 5, 8, 3);
  const Points b(2, 0, 4, 0);
  const ArithmeticCase cases[] = {
      {"plus", a + b, Points(8, 5, 12, 3)},
      {"minus", a - b, Points(4, 5, 4, 3)},
      {"times", a * b, Points(12, 0, 32, 0)},
      {"divide by zero gives 1, w untouched", a / b, Points(3, 1, 2, 3)},
      {"divide by nonzero w leaves w", Points(1, 1, 1, 8) / Points(1, 1, 1, 2), Points(1, 1, 1, 8)},
      {"negation keeps w", -Points(1, -2, 3, 7), Points(-1, 2, -3, 7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectPoint(c.result, c.expected.x, c.expected.y, c.expected.z, c.expected.w);
  }
}

// The operators return the point itself, which makes the chained call work: 3 1 2 3 plus 1 is 4 2
// 3 4, and doubled it is 8 4 6 8.
TEST(PointsTest, InPlaceOperatorsYieldThePoint) {
  Points p(6, 5, 8, 3);
  Points& r = (p /= Points(2, 0, 4, 0));
  EXPECT_EQ(&r, &p);
  ExpectPoint(p, 3, 1, 2, 3);
  (p += Points(1, 1, 1, 1)) *= Points(2, 2, 2, 2);
  ExpectPoint(p, 8, 4, 6, 8);
}

TEST(PointsTest, EqualityIgnoresW) {
  EXPECT_TRUE(Points(1, 2, 3, 4) == Points(1, 2, 3, 9));
  EXPECT_FALSE(Points(1, 2, 3, 4) != Points(1, 2, 3, 9));
  EXPECT_TRUE(Points(1, 2, 3, 4) != Points(1, 2, 4, 4));
}

TEST(PointsTest, DotAndMagUseThreeComponents) {
  EXPECT_FLOAT_EQ(Points(1, 2, 3, 100).dot(Points(4, 5, 6, 100)), 32);
  EXPECT_FLOAT_EQ(Points(2, 3, 6, 100).mag(), 7);
  EXPECT_FLOAT_EQ(Points(-3, -4, 0, 0).mag(), 5);
}

TEST(PointsTest, Phase) {
  EXPECT_EQ(Points(0, 0, 5, 5).phase(), 0.0f);
  EXPECT_FLOAT_EQ(Points(-1, 0, 0, 0).phase(), std::numbers::pi_v<float>);
  EXPECT_FLOAT_EQ(Points(0, -2, 0, 0).phase(), -std::numbers::pi_v<float> / 2);
}

TEST(RectsTest, ConstructionAndCorners) {
  const Rects r(Points(1, 2, 0, 0), Points(5, 9, 0, 0));
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.right, 5);
  EXPECT_EQ(r.bottom, 2);
  EXPECT_EQ(r.top, 9);
  ExpectPoint(static_cast<Points>(r), 1, 2, 0, 0);
  ExpectPoint(r.bottomleft(), 1, 2, 0, 0);
  ExpectPoint(r.topright(), 5, 9, 0, 0);
}

// The arguments run left, right, bottom, top. Swapped edges are kept as given, but the extents are
// absolute: left 5 and right 1 give a width of 4.
TEST(RectsTest, WidthAndHeightAreNeverNegative) {
  EXPECT_EQ(Rects(5, 1, 9, 2).width(), 4);
  EXPECT_EQ(Rects(5, 1, 9, 2).height(), 7);
  EXPECT_EQ(Rects(1, 5, 2, 9).width(), 4);
  EXPECT_EQ(Rects(1, 5, 2, 9).height(), 7);
}

// Values are held within 0 to 32767 and the fraction is dropped, not rounded: -3 becomes 0, 40000
// becomes 32767 and 12.9 becomes 12.
TEST(RectsTest, PlatformRectangleIsClampedAndTruncated) {
  const RECT r = static_cast<RECT>(Rects(-3, 40000, 12.9f, 0.5f));
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, 32767);
  EXPECT_EQ(r.bottom, 12);
  EXPECT_EQ(r.top, 0);
  const RECT exact = static_cast<RECT>(Rects(32767, 10.99f, 0, 32768));
  EXPECT_EQ(exact.left, 32767);
  EXPECT_EQ(exact.right, 10);
  EXPECT_EQ(exact.top, 32767);
}

TEST(DistanceTest, IgnoresZAndW) {
  const Points a(1, 2, 100, 5);
  const Points b(4, 6, -100, 0);
  EXPECT_FLOAT_EQ(dist2(a, b), 25);
  EXPECT_FLOAT_EQ(dist(a, b), 5);
  EXPECT_EQ(dist(a, a), 0);
}

// Each difference is multiplied by its factor, the reciprocal of the extent, before squaring: 500
// * 0.001 and 0.5 * 1 are both 0.5, and 0.25 + 0.25 = 0.5. The result is the squared distance.
TEST(DistanceTest, ScaledDistanceMeasuresInFractionsOfTheExtents) {
  // 500 units across a 1000-wide plot is as far as 0.5 across a 1-high one.
  EXPECT_FLOAT_EQ(dist2c(Points(0, 0, 0, 0), Points(500, 0.5f, 0, 0), 0.001f, 1), 0.5f);
  EXPECT_FLOAT_EQ(dist2c(Points(2, 4, 7, 7), Points(2, 4, 0, 0), 3, 5), 0);
}

TEST(PolarTest, RectToPolarInEitherUnit) {
  ExpectPoint(Rect2Polar(Points(0, 0, 0, 0), kDegree), 0, 0, 0, 0);
  const Points up = Rect2Polar(Points(0, 2, 0, 0), kDegree);
  EXPECT_NEAR(up.x, 90, 1e-4);
  EXPECT_FLOAT_EQ(up.y, 2);
  const Points left = Rect2Polar(Points(-3, 0, 0, 6), 1.0f);
  EXPECT_FLOAT_EQ(left.x, std::numbers::pi_v<float>);
  EXPECT_FLOAT_EQ(left.y, 3);
  EXPECT_EQ(left.w, 6);
}

// The radius is sqrt(9 + 16) = 5, with z counted in. Converting back would not undo this, which is
// why the round trip below uses a point with z = 0.
TEST(PolarTest, ZJoinsTheRadiusButIsCarriedThrough) {
  const Points p = Rect2Polar(Points(3, 0, 4, 0), kDegree);
  EXPECT_FLOAT_EQ(p.y, 5);
  EXPECT_EQ(p.z, 4);
}

// Both calls must get the same unit factor. The results are compared with a tolerance because the
// sine and cosine are rounded, whereas w is carried over exactly.
TEST(PolarTest, RoundTripRestoresAPlanePoint) {
  for (const float degree : {kDegree, 1.0f}) {
    const Points start(-2.5f, 1.25f, 0, 1);
    const Points back = Polar2Rect(Rect2Polar(start, degree), degree);
    EXPECT_NEAR(back.x, start.x, 1e-5);
    EXPECT_NEAR(back.y, start.y, 1e-5);
    EXPECT_EQ(back.w, 1);
  }
  const Points p = Polar2Rect(Points(180, 2, 3, 4), kDegree);
  EXPECT_NEAR(p.x, -2, 1e-5);
  EXPECT_NEAR(p.y, 0, 1e-5);
  EXPECT_EQ(p.z, 3);
}

}  // namespace
