// Smooth and Unsmooth on the document: what becomes of the points, the
// data counted as changed, and the order Unsmooth tells and erases in.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "document/smoothing.h"
#include "tests/process/graphs.h"
#include "tests/support/recorded_boxes.h"

namespace {

struct SmoothCase {
  const char* name;
  std::vector<Points> input;
  std::vector<Points> expected;
};

void PrintTo(const SmoothCase& c, std::ostream* os) { *os << c.name; }

class SmoothTest : public ::testing::TestWithParam<SmoothCase> {};

// The midpoints are those of the spline with zero end slopes: on two
// points 3t^2 - 2t^3 (the mean at t = 1/2); on (0,0), (1,1), (2,0) the
// second derivatives are 6, -6, 6, which leaves the mean at each midpoint.
TEST_P(SmoothTest, InsertsTheSplineMidpoints) {
  const SmoothCase& c = GetParam();
  Document d;
  Fill(d.graph, c.input);
  bool changed = false;
  const Outcome told = Smooth(d, &changed);
  EXPECT_TRUE(told.ok) << c.name;
  EXPECT_TRUE(changed) << c.name;
  EXPECT_TRUE(told.messages.empty()) << c.name;
  ExpectPoints(d.graph, c.expected, c.name);
  EXPECT_EQ(d.bNeedSave, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Graphs, SmoothTest,
                         ::testing::Values(SmoothCase{"two points", {P(0, 0), P(1, 1)}, {P(0, 0), P(0.5f, 0.5f), P(1, 1)}},
                                           SmoothCase{"a peak", {P(0, 0), P(1, 1), P(2, 0)},
                                                      {P(0, 0), P(0.5f, 0.5f), P(1, 1), P(1.5f, 0.5f), P(2, 0)}},
                                           SmoothCase{"a peak, unsorted", {P(2, 0), P(0, 0), P(1, 1)},
                                                      {P(0, 0), P(0.5f, 0.5f), P(1, 1), P(1.5f, 0.5f), P(2, 0)}},
                                           SmoothCase{"a level line", {P(0, 5), P(2, 5), P(4, 5)},
                                                      {P(0, 5), P(1, 5), P(2, 5), P(3, 5), P(4, 5)}}));

struct UnsmoothCase {
  const char* name;
  std::vector<float> xs;
  bool autoSort;
  std::vector<float> expectedXs;
  std::vector<int> erasedXs;
};

void PrintTo(const UnsmoothCase& c, std::ostream* os) { *os << c.name; }

class UnsmoothTest : public ::testing::TestWithParam<UnsmoothCase> {};

// The points of odd index between the first and the last go; each is
// erased while it is current, and under Autosort only after the sort has
// been told.
TEST_P(UnsmoothTest, DeletesEverySecondPointErasingEach) {
  const UnsmoothCase& c = GetParam();
  Document d;
  Fill(d.graph, Tagged(c.xs));
  d.bAutoSort = c.autoSort;
  std::vector<std::string> order;
  const Outcome told = Unsmooth(
      d, [&](const Graph& g) { order.push_back("erase " + std::to_string(static_cast<int>(g.getpoint(g.getselected()).x))); },
      [&](const Outcome& sorted) { order.push_back(sorted.ok ? "sorted" : "sort failed"); });
  EXPECT_TRUE(told.ok) << c.name;
  EXPECT_EQ(XsOf(d.graph), c.expectedXs) << c.name;
  std::vector<std::string> expectedOrder;
  if (c.autoSort) expectedOrder.push_back("sorted");
  for (int x : c.erasedXs) expectedOrder.push_back("erase " + std::to_string(x));
  EXPECT_EQ(order, expectedOrder) << c.name;
  EXPECT_EQ(d.bNeedSave, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Graphs, UnsmoothTest,
                         ::testing::Values(UnsmoothCase{"five points", {0, 1, 2, 3, 4}, false, {0, 2, 4}, {1, 3}},
                                           UnsmoothCase{"four points keep the last", {0, 1, 2, 3}, false, {0, 2, 3}, {1}},
                                           UnsmoothCase{"two points stay", {0, 1}, false, {0, 1}, {}},
                                           UnsmoothCase{"sorted first under Autosort", {4, 3, 2, 1, 0}, true, {0, 2, 4}, {1, 3}},
                                           UnsmoothCase{"in index order without it", {4, 3, 2, 1, 0}, false, {4, 2, 0}, {3, 1}}));

class SmoothLimitTest : public RecordingFixture {};

// The refinement of 32,765 points would pass the graph's memory limit,
// told before the refinement's own message: the step fails, and yet the
// graph is sorted and its doubled abscissas gone, a change to be saved.
TEST_F(SmoothLimitTest, ARefinementThatFailsIsAFailedChange) {
  Document d;
  std::vector<Points> points;
  for (int i = 32765; i-- > 0;) points.push_back(P(static_cast<float>(i), 1));
  points.push_back(P(5, 2));
  Fill(d.graph, points);
  bool changed = false;
  const Outcome told = Smooth(d, &changed);
  EXPECT_TRUE(rec.boxes.empty());
  EXPECT_FALSE(told.ok);
  ASSERT_EQ(told.messages.size(), 2u);
  EXPECT_EQ(told.messages[0], MemoryMessagesOf({kMemoryLimitText})[0]);
  EXPECT_EQ(told.messages[1].text, "Error: smoothing operation not completed, not enough memory");
  EXPECT_TRUE(changed);
  EXPECT_EQ(d.bNeedSave, 1);
  ASSERT_EQ(d.graph.numelements(), 32765);
  for (std::int32_t i = 0; i < d.graph.numelements(); ++i) ASSERT_EQ(d.graph.getpoint(i).x, static_cast<float>(i));
}

// Without a place to tell the sort's outcome, it leads the returned one.
TEST(UnsmoothTest, WithoutAHandlerTheSortsOutcomeIsReturned) {
  Document d;
  Fill(d.graph, Tagged({2, 1, 0}));
  d.bAutoSort = 1;
  const Outcome told = Unsmooth(d);
  EXPECT_TRUE(told.ok);
  EXPECT_TRUE(told.messages.empty());
  EXPECT_EQ(XsOf(d.graph), (std::vector<float>{0, 2}));
}

}  // namespace
