// The flips, swaps and polar conversions on the document: each coordinate
// mirrored within its range (min + max - v) or exchanged, sorted after
// under Autosort, and counted as a change only when there were points.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "core/commands.h"
#include "document/calc.h"
#include "process/calc.h"
#include "tests/process/graphs.h"

namespace {

using Operation = Outcome (*)(Document&);

// The operation is a plain function pointer, so a case can use a lambda only if it captures
// nothing; the axis or the pair to swap is written inside the lambda.
struct CalcCase {
  const char* name;
  Operation operation;
  bool autoSort;
  std::vector<Points> expected;
};

void PrintTo(const CalcCase& c, std::ostream* os) { *os << c.name; }

// x in [0, 4], y in [1, 3], z in [-1, 5].
const std::vector<Points> kThree = {P(0, 1, 5), P(1, 3, -1), P(4, 2, 2)};

class CalcTest : public ::testing::TestWithParam<CalcCase> {};

// The graph is filled before Autosort is set, so any sorting seen in the result comes from the
// operation itself.
TEST_P(CalcTest, ChangesEveryPointAsItsClosedFormSays) {
  const CalcCase& c = GetParam();
  Document d;
  Fill(d.graph, kThree);
  d.bAutoSort = c.autoSort;
  const Outcome told = c.operation(d);
  EXPECT_TRUE(told.ok) << c.name;
  EXPECT_TRUE(told.messages.empty()) << c.name;
  ExpectPoints(d.graph, c.expected, c.name);
  EXPECT_EQ(d.bNeedSave, 1) << c.name;
}

// Flipping x uses 0 + 4 - v, so 0, 1, 4 become 4, 3, 0 while y and z stay with their point;
// Autosort then reverses the order of the points. Flipping z uses -1 + 5 - v, which exchanges 5
// and -1 and leaves 2 where it is.
INSTANTIATE_TEST_SUITE_P(
    Operations, CalcTest,
    ::testing::Values(
        CalcCase{"flip x", [](Document& d) { return Flip(d, kX); }, false, {P(4, 1, 5), P(3, 3, -1), P(0, 2, 2)}},
        CalcCase{"flip x sorted", [](Document& d) { return Flip(d, kX); }, true, {P(0, 2, 2), P(3, 3, -1), P(4, 1, 5)}},
        CalcCase{"flip y", [](Document& d) { return Flip(d, kY); }, false, {P(0, 3, 5), P(1, 1, -1), P(4, 2, 2)}},
        CalcCase{"flip z", [](Document& d) { return Flip(d, kZ); }, false, {P(0, 1, -1), P(1, 3, 5), P(4, 2, 2)}},
        CalcCase{"swap xy", [](Document& d) { return Swap(d, kSwapXY); }, false, {P(1, 0, 5), P(3, 1, -1), P(2, 4, 2)}},
        CalcCase{"swap xy sorted", [](Document& d) { return Swap(d, kSwapXY); }, true, {P(1, 0, 5), P(2, 4, 2), P(3, 1, -1)}},
        CalcCase{"swap xz", [](Document& d) { return Swap(d, kSwapXZ); }, false, {P(5, 1, 0), P(-1, 3, 1), P(2, 2, 4)}},
        CalcCase{"swap yz", [](Document& d) { return Swap(d, kSwapYZ); }, false, {P(0, 5, 1), P(1, -1, 3), P(4, 2, 2)}}));

TEST(CalcTest, NothingToFlipOrSwapIsNoChange) {
  // The unary plus turns each lambda into a function pointer. Without it the two would have
  // different types and the braced list could not be deduced.
  for (Operation operation : {+[](Document& d) { return Flip(d, kY); }, +[](Document& d) { return Swap(d, kSwapXY); }}) {
    Document d;
    const Outcome told = operation(d);
    EXPECT_TRUE(told.ok);
    EXPECT_TRUE(told.messages.empty());
    EXPECT_EQ(d.graph.numelements(), 0);
    EXPECT_EQ(d.bNeedSave, 0);
  }
}

// (r cos t, r sin t) with t in degrees, and back; the data are then taken
// in the other type.
TEST(PolarConversionTest, ConvertsToPolarInDegreesAndTakesTheDataAsPolar) {
  Document d;
  // The angle goes to x and the radius to y: (0, 2) becomes 90 and 2, (1, 1) becomes 45 and the
  // root of 2. The unit is not set here, so the result also shows that a new document measures in
  // degrees.
  Fill(d.graph, {P(1, 0), P(0, 2), P(1, 1)});
  d.wData = kRectData;
  const Outcome told = ConvertToPolar(d);
  EXPECT_TRUE(told.ok);
  EXPECT_TRUE(told.messages.empty());
  ExpectPoints(d.graph, {P(0, 1), P(90, 2), P(45, std::sqrt(2.0f))}, "to polar");
  EXPECT_EQ(d.wData, kPolarData);
  EXPECT_EQ(d.ini.getdata(), IDM_POLARDATA);
  EXPECT_EQ(d.bNeedSave, 1);
}

TEST(PolarConversionTest, ConvertsToRectangularInRadiansAndTakesTheDataAsRectangular) {
  Document d;
  // acos(-1) is pi, so the angles are 0, a quarter turn's pi / 2 and pi; the last, with radius 3,
  // lands at (-3, 0).
  Fill(d.graph, {P(0, 1), P(std::acos(-1.0f) / 2, 2), P(std::acos(-1.0f), 3)});
  d.wData = kPolarData;
  // One radian per unit; with the default degrees the angle pi would be read as about 3 degrees.
  d.degree = 1;
  const Outcome told = ConvertToRect(d);
  EXPECT_TRUE(told.ok);
  ExpectPoints(d.graph, {P(1, 0), P(0, 2), P(-3, 0)}, "to rect");
  EXPECT_EQ(d.wData, kRectData);
  EXPECT_EQ(d.ini.getdata(), IDM_RECTDATA);
  EXPECT_EQ(d.bNeedSave, 1);
}

// The new type alone does not make the document need saving; only converted points do.
TEST(PolarConversionTest, AnEmptyGraphOnlyChangesTheDataType) {
  Document d;
  const Outcome told = ConvertToPolar(d);
  EXPECT_TRUE(told.ok);
  EXPECT_EQ(d.wData, kPolarData);
  EXPECT_EQ(d.bNeedSave, 0);
}

}  // namespace
