// Bringing two graphs onto common abscissas: zero pads, the merge of the
// abscissas, the removal of the doubled ones (the data point stays), and the
// interpolation rules.
#include <gtest/gtest.h>

#include <vector>

#include "process/align.h"
#include "support/recorded_boxes.h"
#include "tests/process/graphs.h"

namespace {

// Pairs of small graphs are filled from point lists, aligned in place by one call to Alignment,
// and read back for comparison with hand-worked points. A table covers pads, merging and
// interpolation; further tests on the same fixture cover too little data, dropped selections and
// the case that ends in a message box, which the fixture records. The interpolation functions are
// then called directly with plain numbers, so a failure there points to the arithmetic and not to
// the merging.
Points P(float x, float y, float z = 0) { return Points(x, y, z, 0); }

// Abscissas are compared exactly because the two graphs must share them, while y and z may be
// interpolated and get a tolerance of a few units in the last place. A size mismatch leaves just
// this helper, so the caller still checks its second graph.
void ExpectPointsNear(const Graph& g, const std::vector<Points>& expected, const std::string& name) {
  const std::vector<Points> got = PointsOf(g);
  ASSERT_EQ(got.size(), expected.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].x, expected[i].x) << name << ", point " << i;
    EXPECT_FLOAT_EQ(got[i].y, expected[i].y) << name << ", point " << i;
    EXPECT_FLOAT_EQ(got[i].z, expected[i].z) << name << ", point " << i;
    EXPECT_EQ(got[i].w, 0.0f) << name << ", mark of point " << i;
  }
}

struct AlignCase {
  const char* name;
  std::vector<Points> one, two;
  std::vector<Points> expectedOne, expectedTwo;
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class AlignmentTest : public RecordingFixture, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignmentTest, BothGraphsShareTheAbscissas) {
  const AlignCase& c = GetParam();
  Graph one, two;
  Fill(one, c.one);
  Fill(two, c.two);
  const Outcome aligned = Alignment(one, two);
  ExpectPointsNear(one, c.expectedOne, std::string(c.name) + ", first graph");
  ExpectPointsNear(two, c.expectedTwo, std::string(c.name) + ", second graph");
  EXPECT_TRUE(aligned.ok) << c.name;
  EXPECT_TRUE(aligned.messages.empty()) << c.name;
  EXPECT_TRUE(rec.boxes.empty()) << c.name;
}

// In Interleaved the first graph gains x = 1, where y is halfway between 0 and 2, so 1, and z
// halfway between 4 and 0, so 2. The second graph has no data as far out as 0 and 4 and gets zeros
// there, but at x = 2 it is interpolated between 10 and 30 to 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignmentTest,
    ::testing::Values(
        AlignCase{"SameAbscissas", {P(0, 1), P(1, 2), P(3, 4)}, {P(0, 5), P(1, 6), P(3, 7)},
                  {P(0, 1), P(1, 2), P(3, 4)}, {P(0, 5), P(1, 6), P(3, 7)}},
        AlignCase{"Interleaved", {P(0, 0, 4), P(2, 2, 0), P(4, 8, 8)}, {P(1, 10, 1), P(3, 30, 3)},
                  {P(0, 0, 4), P(1, 1, 2), P(2, 2, 0), P(3, 5, 4), P(4, 8, 8)},
                  {P(0, 0), P(1, 10, 1), P(2, 20, 2), P(3, 30, 3), P(4, 0)}},
        // The last data point of the first graph stays where its zero pad
        // meets it.
        AlignCase{"PaddedAtTheBackOnly", {P(0, 5), P(1, 6), P(2, 7)}, {P(0, 1), P(1, 1), P(2, 1), P(3, 1)},
                  {P(0, 5), P(1, 6), P(2, 7), P(3, 0)}, {P(0, 1), P(1, 1), P(2, 1), P(3, 1)}},
        AlignCase{"PaddedAtTheFrontOnly", {P(1, 6), P(2, 7)}, {P(0, 1), P(2, 3)},
                  {P(0, 0), P(1, 6), P(2, 7)}, {P(0, 1), P(1, 2), P(2, 3)}},
        AlignCase{"Disjoint", {P(0, 3), P(1, 4)}, {P(5, 7), P(6, 8)},
                  {P(0, 3), P(1, 4), P(5, 0), P(6, 0)}, {P(0, 0), P(1, 0), P(5, 7), P(6, 8)}},
        AlignCase{"DisjointTheOtherWay", {P(5, 7), P(6, 8)}, {P(0, 3), P(1, 4)},
                  {P(0, 0), P(1, 0), P(5, 7), P(6, 8)}, {P(0, 3), P(1, 4), P(5, 0), P(6, 0)}},
        AlignCase{"UnsortedAreSortedFirst", {P(2, 2), P(0, 0)}, {P(2, 4), P(1, 3), P(0, 2)},
                  {P(0, 0), P(1, 1), P(2, 2)}, {P(0, 2), P(1, 3), P(2, 4)}}));

TEST_F(AlignmentTest, FewerThanTwoPointsChangeNothing) {
  Graph one, two;
  Fill(one, {P(5, 1)});
  Fill(two, {P(0, 1), P(2, 3)});
  two.selectpoint(1);
  EXPECT_TRUE(Alignment(one, two).messages.empty());
  ExpectPointsNear(one, {P(5, 1)}, "one point");
  EXPECT_EQ(XsOf(two), (std::vector<float>{0, 2}));
  EXPECT_TRUE(two.isselected());
}

TEST_F(AlignmentTest, MarksAndCurrentPointsAreDropped) {
  Graph one, two;
  Fill(one, {P(0, 1), P(2, 3)});
  Fill(two, {P(1, 1), P(2, 3)});
  one.selectall();
  two.selectpoint(0);
  EXPECT_TRUE(Alignment(one, two).messages.empty());
  EXPECT_FALSE(one.isselected());
  EXPECT_FALSE(two.isselected());
  EXPECT_EQ(one.numselected() + two.numselected(), 0);
}

// A graph with two points at one abscissa of its own keeps them, so the
// lengths differ and the user is warned in a box no window owns.
TEST_F(AlignmentTest, DoubledAbscissaOfItsOwnIsWarnedAbout) {
  Graph one, two;
  Fill(one, {P(0, 1), P(1, 2), P(1, 3), P(2, 4)});
  Fill(two, {P(0, 1), P(2, 3)});
  const Outcome aligned = Alignment(one, two);
  EXPECT_TRUE(aligned.ok);
  ShowOutcome(5, aligned);
  ExpectOneBox(
      "Internal Processing Error:  data not aligned correctly for selected operation.\nResults will be incorrect.");
  EXPECT_EQ(one.numelements(), 4);
  EXPECT_EQ(two.numelements(), 3);
}

// Two interleaved graphs of 40,000 points each: the even and the odd
// abscissas from 0 to 79,999. Each gets its two pads, and neither merge
// finds room for 80,004 points, so each tells the limit once and leaves its
// graph as padded; the pad beside a data point goes again. The alignment
// shows none of it itself.
TEST_F(AlignmentTest, MergesPastTheLimitTellItInTheOutcome) {
  Graph evens, odds;
  std::vector<Points> even, odd;
  for (int i = 0; i < 40000; ++i) {
    even.push_back(P(static_cast<float>(2 * i), 1));
    odd.push_back(P(static_cast<float>(2 * i + 1), 2));
  }
  Fill(evens, even);
  Fill(odds, odd);
  const Outcome aligned = Alignment(evens, odds);
  EXPECT_TRUE(aligned.ok);
  ExpectKept(aligned, {kMemoryLimitText, kMemoryLimitText});
  ASSERT_EQ(evens.numelements(), 40001);
  ASSERT_EQ(odds.numelements(), 40001);
  EXPECT_EQ(evens.getpoint(40000), P(79999, 0));
  EXPECT_EQ(odds.getpoint(0), P(0, 0));
  EXPECT_EQ(odds.getpoint(1), P(1, 2));
}

struct InterpCase {
  const char* name;
  float x1, m1, p1, x, x2, m2, p2;
  float m, p;
};

TEST(CmplxLinInterp2, EachComponentOnAStraightLine) {
  // BothComponents lies a quarter of the way from 0 to 4, giving 1 + 4/4 = 2 and 2 + 8/4 = 4. With
  // equal abscissas there is no slope to follow, so the mean of the two ends is expected whatever
  // x is.
  const InterpCase cases[] = {
      {"BothComponents", 0, 1, 2, 1, 4, 5, 10, 2, 4},
      {"EqualAbscissasAverage", 3, 1, 2, 7, 3, 5, 10, 3, 6},
      {"AllZero", 0, 0, 0, 1, 2, 0, 0, 0, 0},
      {"PhaseZeroAtBothEnds", 0, 2, 0, 1, 2, 4, 0, 3, 0},
      {"MagnitudeZeroAtBothEnds", 0, 0, -2, 1.5f, 2, 0, 2, 0, 1},
      {"Extrapolates", 0, 0, 1, 4, 2, 2, 1, 4, 1},
  };
  for (const InterpCase& c : cases) {
    // No case expects this value, so an output left unwritten shows up even where zero is the
    // right answer.
    float m = -99, p = -99;
    CmplxLinInterp2(c.x1, c.m1, c.p1, c.x, c.x2, c.m2, c.p2, m, p);
    EXPECT_FLOAT_EQ(m, c.m) << c.name;
    EXPECT_FLOAT_EQ(p, c.p) << c.name;
  }
}

TEST(LinInterp, StraightLineOrAverage) {
  EXPECT_FLOAT_EQ(LinInterp(0, 1, 0.25f, 1, 5), 2);
  EXPECT_FLOAT_EQ(LinInterp(2, 1, 9, 2, 5), 3);
  const Points q = LinInterp(Points(0, 0, 10, 1), 1, Points(4, 8, 2, 1));
  EXPECT_EQ(q, Points(1, 2, 8, 0));
  EXPECT_EQ(q.w, 0.0f);
}

}  // namespace
