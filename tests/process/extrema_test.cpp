// The extrema searches: repeated presses walk the peaks or valleys in index
// order with the start-by-fall and plateau rules and end in "nothing found";
// the global searches find the first of equal extremes.
#include <gtest/gtest.h>

#include <vector>

#include "process/extrema.h"
#include "tests/process/graphs.h"

namespace {

using Search = std::int32_t (*)(Graph&);

struct SearchCase {
  const char* name;
  std::vector<Points> points;
  Search search;
  std::vector<std::int32_t> presses;  // the index each press selects; -1: none
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class ExtremaTest : public ::testing::TestWithParam<SearchCase> {};

// After each press exactly the point found is marked and current, or no
// point at all when nothing was found; the points never change.
TEST_P(ExtremaTest, PressesSelectInTurn) {
  const SearchCase& c = GetParam();
  Graph g;
  Fill(g, c.points);
  for (std::size_t press = 0; press < c.presses.size(); ++press) {
    const std::int32_t expected = c.presses[press];
    SCOPED_TRACE(testing::Message() << c.name << ", press " << press + 1);
    EXPECT_EQ(c.search(g), expected);
    EXPECT_EQ(g.isselected(), expected >= 0);
    EXPECT_EQ(g.numselected(), expected >= 0 ? 1 : 0);
    if (expected >= 0) {
      EXPECT_EQ(g.getselected(), expected);
    }
  }
  const std::vector<Points> after = PointsOf(g);
  ASSERT_EQ(after.size(), c.points.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], c.points[i]) << c.name << ", point " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremaTest,
    ::testing::Values(
        SearchCase{"GlobalMax", OnIndex({1, 3, 2, 5, 4}), SelectGlobalMax, {3, 3}},
        SearchCase{"GlobalMaxFirstOfEqual", OnIndex({3, 5, 5}), SelectGlobalMax, {1}},
        SearchCase{"GlobalMinFirstOfEqual", OnIndex({2, 1, 4, 1}), SelectGlobalMin, {1}},
        SearchCase{"GlobalOnOnePoint", OnIndex({7}), SelectGlobalMin, {0}},
        SearchCase{"GlobalOnEmptyGraph", {}, SelectGlobalMax, {-1}},
        SearchCase{"LocalMaxWalksThePeaksThenStartsOver", OnIndex({1, 3, 2, 5, 4}), SelectNextLocalMax, {1, 3, -1, 1}},
        SearchCase{"LocalMaxStartingByAFall", OnIndex({5, 3, 4}), SelectNextLocalMax, {0, 2, -1}},
        SearchCase{"LocalMaxPlateauStart", OnIndex({1, 2, 2, 1}), SelectNextLocalMax, {1, -1}},
        SearchCase{"LocalMaxPlateauConfirmedLater", OnIndex({1, 2, 2, 3, 4, 1}), SelectNextLocalMax, {1, 4, -1}},
        SearchCase{"LocalMaxPlateauNeverLeft", OnIndex({1, 2, 2}), SelectNextLocalMax, {-1}},
        SearchCase{"LocalMinWalksTheValleys", OnIndex({5, 3, 4, 1, 2}), SelectNextLocalMin, {1, 3, -1}},
        SearchCase{"LocalMinStartingByARise", OnIndex({1, 3, 2}), SelectNextLocalMin, {0, 2, -1}},
        SearchCase{"LocalMinPlateauStart", OnIndex({3, 1, 1, 2}), SelectNextLocalMin, {1, -1}},
        SearchCase{"LocalOnOnePoint", OnIndex({7}), SelectNextLocalMax, {0, -1, 0}},
        SearchCase{"LocalOnEmptyGraph", {}, SelectNextLocalMin, {-1}},
        // Index 3 is an exact twin of index 1: the walk goes on past it
        // instead of landing on the twin again and again.
        SearchCase{"LocalMaxPastAnExactTwin",
                   {Points(0, 1, 0, 0), Points(1, 5, 0, 0), Points(2, 1, 0, 0), Points(1, 5, 0, 0), Points(3, 1, 0, 0)},
                   SelectNextLocalMax,
                   {1, 3, -1}}));

// A current point from before, and the other marks, give way to the result.
TEST(ExtremaMarks, FormerSelectionIsCleared) {
  for (Search search : {SelectGlobalMax, SelectNextLocalMax}) {
    Graph g;
    Fill(g, OnIndex({1, 3, 2, 5, 4}));
    g.selectpoint(0);
    g.selectpoint(2);
    const std::int32_t found = search(g);
    EXPECT_EQ(g.numselected(), 1);
    EXPECT_EQ(g.getselected(), found);
  }
}

// The next-local search starts from the current point wherever it was put.
TEST(ExtremaMarks, LocalSearchStartsAtTheCurrentPoint) {
  Graph g;
  Fill(g, OnIndex({1, 3, 2, 5, 4, 6, 0}));
  g.selectpoint(3);
  EXPECT_EQ(SelectNextLocalMax(g), 5);
  g.selectpoint(4);
  EXPECT_EQ(SelectNextLocalMin(g), 6);
}

}  // namespace
