// The ordering checks on the document: the point after the first break
// becomes current, none found is a beep, and marks left from an earlier
// selection are all cleared rather than joined by the hit.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "document/ordering.h"
#include "tests/process/graphs.h"

namespace {

struct OrderingCase {
  const char* name;
  std::vector<Points> points;
  bool (*test)(const Points&, const Points&);
  // The repeat check goes by index because a repeated point equals its neighbour: with (1, 2) at
  // 0, 2 and 3, coordinates could not tell the hit at 3 from the others.
  HitBy hitBy;
  // Index of the later point of the first breaking pair: in 0, 1, 3, 2, 1 the fall from 3 to 2
  // gives 3, and the fall to 1 no longer counts.
  int expected;  // -1: none
};

// GoogleTest calls this to show a parameter, so a failure gives the case's name.
void PrintTo(const OrderingCase& c, std::ostream* os) { *os << c.name; }

class OrderingTest : public ::testing::TestWithParam<OrderingCase> {};

TEST_P(OrderingTest, MakesThePointAfterTheFirstBreakCurrent) {
  const OrderingCase& c = GetParam();
  Document d;
  Fill(d.graph, c.points);
  // One point is current beforehand; where no break is found, even that selection must be gone
  // afterwards.
  d.graph.selectpoint(0);
  int cleared = 0;
  const Outcome told = SelectFirstBreak(d, c.test, c.hitBy, [&] { ++cleared; });
  // A single current point moves without the callback; it is called when a group was marked.
  EXPECT_EQ(cleared, 0) << c.name;
  ExpectPoints(d.graph, c.points, c.name);
  if (c.expected < 0) {
    EXPECT_FALSE(told.ok) << c.name;
    ASSERT_EQ(told.messages.size(), 1u) << c.name;
    EXPECT_TRUE(told.messages[0].beepOnly) << c.name;
    EXPECT_FALSE(d.graph.isselected()) << c.name;
    return;
  }
  EXPECT_TRUE(told.ok) << c.name;
  EXPECT_TRUE(told.messages.empty()) << c.name;
  ASSERT_TRUE(d.graph.isselected()) << c.name;
  EXPECT_EQ(d.graph.getselected(), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Checks, OrderingTest,
    ::testing::Values(OrderingCase{"x falls", Tagged({0, 1, 3, 2, 1}), xDecreases, HitBy::Coordinates, 3},
                      OrderingCase{"x never falls", Tagged({0, 1, 1, 2}), xDecreases, HitBy::Coordinates, -1},
                      OrderingCase{"x repeats", Tagged({0, 1, 1, 2}), xRepeats, HitBy::Coordinates, 2},
                      OrderingCase{"x never repeats", Tagged({0, 2, 1}), xRepeats, HitBy::Coordinates, -1},
                      OrderingCase{"a point repeats", {P(0, 0), P(1, 1), P(1, 2), P(1, 2)}, pointRepeats, HitBy::Index, 3},
                      OrderingCase{"a twin earlier is not the hit", {P(1, 2), P(0, 0), P(1, 2), P(1, 2)}, pointRepeats,
                                   HitBy::Index, 3},
                      OrderingCase{"no point repeats", {P(0, 0), P(1, 1), P(1, 2)}, pointRepeats, HitBy::Index, -1}));

TEST(OrderingTest, MarksLeftFromAGroupAreAllCleared) {
  Document d;
  Fill(d.graph, Tagged({0, 1, 3, 2}));
  d.graph.selectpoint(0);
  // A second mark makes a group of points 0 and 1. The break at index 3 is still found and ok is
  // true, but no point becomes current.
  d.graph.selectpoint(1);
  int cleared = 0;
  const Outcome told = SelectFirstBreak(d, xDecreases, HitBy::Coordinates, [&] { ++cleared; });
  EXPECT_TRUE(told.ok);
  EXPECT_EQ(cleared, 1);
  EXPECT_FALSE(d.graph.isselected());
  // The marks are also asked for point by point, so that none is left behind on a single point.
  for (std::int32_t i = 0; i < d.graph.numelements(); ++i) EXPECT_FALSE(d.graph.isselected(i)) << i;
}

}  // namespace
