// The calculator's instructions: the range rules, pairing by index, marks and
// the remembered current point; then Flip Values, Swap Axes and the polar
// conversions as the menu commands run them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "process/calc.h"
#include "support/recorded_boxes.h"
#include "tests/process/graphs.h"

namespace {

// Runs calc() and the commands FlipValues, SwapAxes, RectToPolar and PolarToRect on small graphs
// and compares the points, marks, current point and return value with worked results. One table
// drives the instructions that act on a range of x, another those that transform the points one by
// one, and single tests cover the rest. Fill builds the graph, the call changes it in place, and
// ExpectPointsEqual reads it back; marks and mode are set after Fill, which empties the graph
// first. A return of 1 means the data count as changed, 0 that they do not. Messages are collected
// in the fixture's Outcome, so the recorded boxes stay empty.
Points P(float x, float y, float z = 0, float w = 0) { return Points(x, y, z, w); }

// What the calculator has to tell is gathered here.
class CalcFixture : public RecordingFixture {
 protected:
  // GoogleTest builds a new fixture for each test, so this starts out empty; a test that checks
  // messages after several calls has to reset it in between.
  Outcome told;
};

// The size is asserted first because the loop indexes both lists. A failed ASSERT only leaves this
// helper, so the calling test still runs on to its next check.
void ExpectPointsEqual(const Graph& g, const std::vector<Points>& expected, const std::string& name) {
  const std::vector<Points> got = PointsOf(g);
  ASSERT_EQ(got.size(), expected.size()) << name;
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i], expected[i]) << name << ", point " << i << ": " << got[i];
    // The mark is compared by itself, so the check does not depend on whether == on Points looks
    // at w.
    EXPECT_EQ(got[i].w, expected[i].w) << name << ", mark of point " << i;
  }
}

// One range instruction: other is the second operand, start and stop bound the range in x with
// both ends included, and amount is the distance for SHIFT. The value in changed is what calc has
// to return.
struct RangeCase {
  const char* name;
  const char* instruction;
  std::vector<Points> input;
  std::vector<Points> other;
  float start, stop, amount;
  std::vector<Points> expected;
  int changed;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name for a failing
// parameter instead of its raw bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class CalcRangeTest : public CalcFixture, public ::testing::WithParamInterface<RangeCase> {};

// Marks left on the input are cleared by every range instruction.
TEST_P(CalcRangeTest, ChangesTheRange) {
  const RangeCase& c = GetParam();
  Graph g, other;
  Fill(g, c.input);
  Fill(other, c.other);
  // Even indices are marked and index 0 is then unmarked, so inputs of three or four points go in
  // with a mark at index 2, and inputs of two points with none.
  for (std::int32_t i = 0; i < g.numelements(); i += 2) g.selectpoint(i);
  g.unselectpoint(0);
  EXPECT_EQ(calc(c.instruction, g, other, c.start, c.stop, c.amount, kX, kDegree, told), c.changed) << c.name;
  ExpectPointsEqual(g, c.expected, c.name);
  EXPECT_FALSE(g.isselected()) << c.name;
  EXPECT_TRUE(told.messages.empty()) << c.name;
  EXPECT_TRUE(rec.boxes.empty()) << c.name;
}

// ADD pairs by position, not by x: with start 1 the other graph's first point not below it is
// (1.5, 200), which goes to x = 1 (2 + 200 = 202), and the next, at x = 7, goes to x = 2. Combined
// points move to the end, while those without a partner keep their place. ENVELOPE divides by the
// largest absolute value and multiplies by the other's absolute value: with a peak of 4, y = 1
// against -2 gives 1 / 4 * 2 = 0.5. A peak of zero has to give zeros. A range that holds no point
// returns 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcRangeTest,
    ::testing::Values(
        RangeCase{"Add", "ADD", {P(0, 1), P(1, 2), P(2, 3)}, {P(1, 10), P(2, 20)}, 1, 2, 0,
                  {P(0, 1), P(1, 12), P(2, 23)}, 1},
        RangeCase{"AddPairsByIndexFromTheFirstNotBelow", "ADD",
                  {P(0, 1, 1), P(1, 2, 1), P(2, 3, 1)}, {P(0.5f, 100, 5), P(1.5f, 200, 6), P(7, 300, 7)}, 1, 2, 0,
                  {P(0, 1, 1), P(1, 202, 7), P(2, 303, 8)}, 1},
        RangeCase{"AddBeyondTheOthersEndLeavesPointsInPlace", "ADD",
                  {P(0, 1), P(1, 1), P(2, 1), P(3, 1)}, {P(1, 10, 2)}, 1, 3, 0,
                  {P(0, 1), P(2, 1), P(3, 1), P(1, 11, 2)}, 1},
        RangeCase{"AddCombinedPointsGoToTheEnd", "ADD", {P(0, 1), P(1, 2), P(2, 3)}, {P(0, 10), P(1, 20)}, 0, 1, 0,
                  {P(2, 3), P(0, 11), P(1, 22)}, 1},
        RangeCase{"Envelope", "ENVELOPE", {P(0, 2, 4), P(1, -4, 0), P(2, 1, -2)},
                  {P(0, 1, -1), P(1, 0.5f, 3), P(2, -2, 0.5f)}, 0, 2, 0,
                  {P(0, 0.5f, 1), P(1, -0.5f, 0), P(2, 0.5f, -0.25f)}, 1},
        RangeCase{"EnvelopeOfZeros", "ENVELOPE", {P(0, 0), P(1, 0)}, {P(0, 3), P(1, -3)}, 0, 1, 0,
                  {P(0, 0), P(1, 0)}, 1},
        RangeCase{"Delete", "DELETE", {P(0, 1), P(1, 2), P(2, 3), P(3, 4)}, {}, 1, 2, 0, {P(0, 1), P(3, 4)}, 1},
        RangeCase{"DeleteEverything", "DELETE", {P(0, 1), P(1, 2)}, {}, -5, 5, 0, {}, 1},
        RangeCase{"DeleteRangeBetweenPointsChangesNothing", "DELETE", {P(0, 1), P(1, 2), P(2, 3)}, {}, 1.2f, 1.8f, 0,
                  {P(0, 1), P(1, 2), P(2, 3)}, 0},
        RangeCase{"DeleteRangeBeyondTheLast", "DELETE", {P(0, 1), P(1, 2)}, {}, 5, 9, 0, {P(0, 1), P(1, 2)}, 0},
        RangeCase{"DeleteRangeBeforeTheFirst", "DELETE", {P(0, 1), P(1, 2)}, {}, -9, -5, 0, {P(0, 1), P(1, 2)}, 0},
        RangeCase{"AddRangeBetweenPointsChangesNothing", "ADD", {P(0, 1), P(2, 3)}, {P(0, 5)}, 0.5f, 1.5f, 0,
                  {P(0, 1), P(2, 3)}, 0},
        RangeCase{"Shift", "SHIFT", {P(0, 1, 7), P(1, 2, 8), P(2, 3, 9)}, {}, 1, 2, 5,
                  {P(0, 1, 7), P(6, 2, 8), P(7, 3, 9)}, 1},
        RangeCase{"ShiftRangeBetweenPointsChangesNothing", "SHIFT", {P(0, 1), P(2, 3)}, {}, 0.5f, 1.5f, 5,
                  {P(0, 1), P(2, 3)}, 0}));

class CalcTest : public CalcFixture {};

// "ADD" into an empty graph copies the other, header included; nothing has
// been changed that was there to be saved.
TEST_F(CalcTest, AddToEmptyGraphCopiesTheOther) {
  Graph g, other;
  Fill(other, {P(1, 2), P(3, 4)});
  other.setformat(DataType(3, 0, 1, "%E %E %E\r\n"));
  EXPECT_EQ(calc("ADD", g, other, 0, 10, 0, kX, kDegree, told), 0);
  ExpectPointsEqual(g, {P(1, 2), P(3, 4)}, "copy");
  EXPECT_TRUE(g.getformat().IsXYZ());
  // Unlike ADD, these leave an empty graph empty even though the other graph has points to offer.
  for (const char* instruction : {"DELETE", "FLIP", "R2P"}) {
    Graph none;
    EXPECT_EQ(calc(instruction, none, other, 0, 10, 0, kX, kDegree, told), 0) << instruction;
    EXPECT_EQ(none.numelements(), 0) << instruction;
  }
}

// A current point that the range deletes gives way to its nearest survivor.
TEST_F(CalcTest, RangeInstructionReselectsByCoordinates) {
  Graph g;
  Fill(g, {P(0, 0), P(1, 0), P(2, 0), P(3, 0)});
  g.selectpoint(2);
  // The deleted point lay at x = 2, so x = 1 and x = 3 are equally near; the expected 3 fixes that
  // this tie goes to the later point.
  calc("DELETE", g, g, 1.5f, 2.5f, 0, kX, kDegree, told);
  ASSERT_TRUE(g.isselected());
  EXPECT_EQ(g.numselected(), 1);
  EXPECT_EQ(g.getpoint(g.getselected()).x, 3.0f);
}

// For FLIP, start and stop are the two values mirrored onto each other, not a filter on x; for
// SWAP both are 0. The constraint vector picks the axis or the pair of axes.
struct PointCase {
  const char* name;
  const char* instruction;
  float start, stop;
  Points constraint;
  std::vector<Points> input;
  std::vector<Points> expected;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class CalcPointTest : public CalcFixture, public ::testing::WithParamInterface<PointCase> {};

// The current point (index 0) is moved along with its point, so it is
// still index 0 even where another point now lies nearer its former place.
TEST_P(CalcPointTest, TransformsEveryPointAndMovesTheCurrentOne) {
  // In FlipX the current point goes from x = 1 to x = 4 while the last one lands exactly on x = 1.
  // A search by the old coordinates would pick index 2, so the index itself has to be kept.
  const PointCase& c = GetParam();
  Graph g;
  Fill(g, c.input);
  g.selectpoint(0);
  EXPECT_EQ(calc(c.instruction, g, g, c.start, c.stop, 0, c.constraint, kDegree, told), 1);
  std::vector<Points> expected = c.expected;
  // Only the current point was marked, and its mark has to travel with it.
  expected[0].w = 1;
  ExpectPointsEqual(g, expected, c.name);
  EXPECT_EQ(g.getselected(), 0) << c.name;
  EXPECT_TRUE(told.messages.empty()) << c.name;
  EXPECT_TRUE(rec.boxes.empty()) << c.name;
}

// A flip maps v to start + stop - v: FlipY with -1 and 3 turns 3 into -1, 0 into 2, and leaves 1,
// the centre, where it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcPointTest,
    ::testing::Values(
        PointCase{"FlipY", "FLIP", -1, 3, kY, {P(0, 3), P(1, 0), P(2, 1)}, {P(0, -1), P(1, 2), P(2, 1)}},
        PointCase{"FlipX", "FLIP", 1, 4, kX, {P(1, 0), P(2, 5), P(4, 0)}, {P(4, 0), P(3, 5), P(1, 0)}},
        PointCase{"FlipZ", "FLIP", 0, 10, kZ, {P(0, 0, 1), P(1, 1, 9)}, {P(0, 0, 9), P(1, 1, 1)}},
        PointCase{"SwapXY", "SWAP", 0, 0, kSwapXY, {P(1, 2, 3), P(2, 1, 3)}, {P(2, 1, 3), P(1, 2, 3)}},
        PointCase{"SwapXZ", "SWAP", 0, 0, kSwapXZ, {P(0, 0, 5), P(5, 0, 0)}, {P(5, 0, 0), P(0, 0, 5)}},
        PointCase{"SwapYZ", "SWAP", 0, 0, kSwapYZ, {P(0, 0, 5), P(0, 5, 0)}, {P(0, 5, 0), P(0, 0, 5)}}));

// The polar conversions carry every mark through; the angle follows the unit.
TEST_F(CalcTest, PolarConversionsKeepMarksAndFollowTheUnit) {
  Graph g;
  Fill(g, {P(0, 2), P(3, 4), P(-1, 1)});
  g.selectpoint(0);
  g.selectpoint(1);
  // With a unit of 1 the angle is in radians; it goes to x and the radius to y, so (3, 4) becomes
  // (0.927, 5). Start and stop are both 0 here and still every point is converted.
  calc("R2P", g, g, 0, 0, 0, Points(), 1.0f, told);
  EXPECT_NEAR(g.getpoint(0).x, std::acos(-1.0) / 2, 1e-6);
  EXPECT_NEAR(g.getpoint(1).x, std::atan2(4.0, 3.0), 1e-6);
  EXPECT_NEAR(g.getpoint(1).y, 5.0, 1e-6);
  EXPECT_EQ(g.numselected(), 2);
  EXPECT_EQ(g.getselected(), 1);
  calc("P2R", g, g, 0, 0, 0, Points(), 1.0f, told);
  // The point (-1, 1) checks the quadrant: an angle taken from y / x alone would bring it back as
  // (1, -1).
  const std::vector<Points> back = {P(0, 2), P(3, 4), P(-1, 1)};
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_NEAR(g.getpoint(static_cast<std::int32_t>(i)).x, back[i].x, 1e-5) << i;
    EXPECT_NEAR(g.getpoint(static_cast<std::int32_t>(i)).y, back[i].y, 1e-5) << i;
  }
  EXPECT_EQ(g.numselected(), 2);
  EXPECT_EQ(g.getselected(), 1);
}

// The two internal errors: told in a box that no window owns, the points
// unchanged, and the data counted as changed all the same.
TEST_F(CalcTest, UndefinedInstructionOrConstraintIsTold) {
  struct Case {
    const char* instruction;
    Points constraint;
    const char* text;
  };
  // Instruction names are case-sensitive, so "add" is unknown. FLIP is handed a vector that is
  // valid for SWAP, and SWAP one that is valid for FLIP.
  const Case cases[] = {
      {"add", kX, "Internal error: undefined instruction passed to Quorda:calc()"},
      {"FLIP", kSwapXY, "Internal error: undefined 'contraint' argument in call to Quorda:calc('FLIP',...,constraint)"},
      {"SWAP", kX, "Internal error: undefined 'contraint' argument in call to Quorda:calc('SWAP',...,constraint)"},
  };
  for (const Case& c : cases) {
    // Without this reset, messages from the case before could still be in the list that is
    // compared as a whole below.
    told = {};
    Graph g;
    Fill(g, {P(1, 2), P(3, 4)});
    EXPECT_EQ(calc(c.instruction, g, g, 0, 1, 0, c.constraint, kDegree, told), 1) << c.instruction;
    EXPECT_TRUE(told.ok) << c.instruction;
    EXPECT_EQ(told.messages, (std::vector<Message>{{c.text, "Quorda", MB_ICONEXCLAMATION, false, true}}))
        << c.instruction;
    EXPECT_TRUE(rec.boxes.empty()) << c.instruction;
    ExpectPointsEqual(g, {P(1, 2), P(3, 4)}, c.instruction);
  }
}

// Since z is ten times x and y, a swap with z shows in the numbers, whereas swapping x and y
// leaves these points equal and only their new places show.
std::vector<Points> Diagonal(int n) {
  std::vector<Points> out;
  for (int i = 0; i < n; ++i) out.push_back(P(static_cast<float>(i), static_cast<float>(i), static_cast<float>(10 * i)));
  return out;
}

class FlipSwapTest : public CalcFixture {};

// The range runs from 1 to 4, so x becomes 5 - x: 1, 2, 4 turn into 4, 3, 1, and the second flip
// restores them. An empty graph has no range and returns 0.
TEST_F(FlipSwapTest, WholeGraphIsMirroredWithinItsRange) {
  Graph g;
  Fill(g, {P(1, 0), P(2, 0), P(4, 0)});
  EXPECT_EQ(FlipValues(g, kX, false, told), 1);
  EXPECT_EQ(XsOf(g), (std::vector<float>{4, 3, 1}));
  EXPECT_EQ(FlipValues(g, kX, true, told), 1);
  EXPECT_EQ(XsOf(g), (std::vector<float>{1, 2, 4}));
  Graph empty;
  EXPECT_EQ(FlipValues(empty, kY, false, told), 0);
}

// In Edit mode with two or more marked points only those change, within
// their own range; they move to the end, stay marked, and the last of them
// is current (every swap as every flip).
TEST_F(FlipSwapTest, MarkedPointsAloneInEditMode) {
  struct Case {
    const char* name;
    bool swap;
    Points vector;
    std::vector<Points> moved;
  };
  const Case cases[] = {
      {"FlipY", false, kY, {P(1, 2, 10), P(2, 1, 20)}},
      {"FlipZ", false, kZ, {P(1, 1, 20), P(2, 2, 10)}},
      {"SwapXY", true, kSwapXY, {P(1, 1, 10), P(2, 2, 20)}},
      {"SwapXZ", true, kSwapXZ, {P(10, 1, 1), P(20, 2, 2)}},
      {"SwapYZ", true, kSwapYZ, {P(1, 10, 1), P(2, 20, 2)}},
  };
  for (const Case& c : cases) {
    Graph g;
    Fill(g, Diagonal(5));
    g.setmode(kEditMode);
    g.selectpoint(1);
    g.selectpoint(2);
    // The marked y values 1 and 2 mirror within 1 to 2 and trade places; the whole graph's range
    // of 0 to 4 would have made them 3 and 2.
    const int changed = c.swap ? SwapAxes(g, c.vector, false, told) : FlipValues(g, c.vector, false, told);
    EXPECT_EQ(changed, 1) << c.name;
    std::vector<Points> expected = {P(0, 0, 0), P(3, 3, 30), P(4, 4, 40)};
    for (Points p : c.moved) {
      p.w = 1;
      expected.push_back(p);
    }
    ExpectPointsEqual(g, expected, c.name);
    EXPECT_EQ(g.getselected(), 4) << c.name;
  }
}

// Both conditions are needed for the restriction to marked points: the first half has Edit mode
// but one mark, the second has two marks but Insert mode.
TEST_F(FlipSwapTest, OneMarkOrAnotherModeFlipsTheWholeGraph) {
  Graph g;
  Fill(g, Diagonal(3));
  g.setmode(kEditMode);
  g.selectpoint(1);
  FlipValues(g, kY, false, told);
  EXPECT_EQ(PointsOf(g)[0].y, 2.0f);
  Fill(g, Diagonal(3));
  g.setmode(kInsertMode);
  g.selectpoint(0);
  g.selectpoint(1);
  SwapAxes(g, kSwapXZ, false, told);
  EXPECT_EQ(XsOf(g), (std::vector<float>{0, 10, 20}));
}

TEST_F(FlipSwapTest, AutosortOrdersTheResult) {
  Graph g;
  Fill(g, {P(0, 5), P(1, 0), P(2, 9)});
  // The swap gives x = 5, 0, 9 and the sort then puts (0, 1) first. The unsorted swap back
  // therefore yields 1, 0, 2 rather than the original order.
  SwapAxes(g, kSwapXY, true, told);
  EXPECT_EQ(XsOf(g), (std::vector<float>{0, 5, 9}));
  SwapAxes(g, kSwapXY, false, told);
  EXPECT_EQ(XsOf(g), (std::vector<float>{1, 0, 2}));
}

TEST_F(FlipSwapTest, PolarConversionsOfTheWholeGraph) {
  Graph g;
  Fill(g, {P(0, 2), P(2, 0)});
  EXPECT_EQ(RectToPolar(g, kDegree, true, told), 1);
  // (0, 2) lies at 90 degrees and (2, 0) at 0, so autosort exchanges them, and the way back
  // without sorting starts with (2, 0).
  EXPECT_NEAR(g.getpoint(0).x, 0.0f, 1e-5);
  EXPECT_NEAR(g.getpoint(1).x, 90.0f, 1e-4);
  EXPECT_EQ(PolarToRect(g, kDegree, false, told), 1);
  EXPECT_NEAR(g.getpoint(0).x, 2.0f, 1e-5);
  EXPECT_NEAR(g.getpoint(1).y, 2.0f, 1e-5);
}

}  // namespace
