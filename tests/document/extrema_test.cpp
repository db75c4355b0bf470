// The extremum searches on the document: the point found becomes current
// (in Edit mode, as the command puts the graph), and the walk through the
// local extrema fails with a beep once it has run out.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "document/extrema.h"
#include "tests/process/graphs.h"

namespace {

// The search is held by pointer, so a case refers to the same constant the program's code uses,
// and the test can read from it whether finding nothing should beep.
struct ExtremumCase {
  const char* name;
  std::vector<float> ys;  // at x = 0, 1, 2, ...
  int currentBefore;      // -1: none
  const ExtremumSearch* search;
  int expected;  // -1: none found
};

void PrintTo(const ExtremumCase& c, std::ostream* os) { *os << c.name; }

class ExtremumTest : public ::testing::TestWithParam<ExtremumCase> {};

TEST_P(ExtremumTest, MakesThePointFoundCurrent) {
  const ExtremumCase& c = GetParam();
  Document d;
  Fill(d.graph, OnIndex(c.ys));
  // A negative index means that nothing is selected beforehand, which is how the walk through the
  // local extrema starts from the beginning.
  if (c.currentBefore >= 0) d.graph.selectpoint(c.currentBefore);
  const Outcome told = SelectExtremumInEditMode(d, *c.search);
  // Edit mode is expected whether or not a point is found, and the search must neither move a
  // point nor mark the document as changed.
  EXPECT_EQ(d.graph.mode(), kEditMode) << c.name;
  ExpectPoints(d.graph, OnIndex(c.ys), c.name);
  EXPECT_EQ(d.bNeedSave, 0) << c.name;
  if (c.expected >= 0) {
    EXPECT_TRUE(told.ok) << c.name;
    EXPECT_TRUE(told.messages.empty()) << c.name;
    ASSERT_TRUE(d.graph.isselected()) << c.name;
    EXPECT_EQ(d.graph.getselected(), c.expected) << c.name;
    return;
  }
  // Finding nothing also drops the point that was current before: the walk that starts at the last
  // maximum, index 6, ends with no selection.
  EXPECT_FALSE(d.graph.isselected()) << c.name;
  const bool beeps = c.search->beepsWhenNone;
  // Only a search that beeps reports failure; the others end quietly, with success and no message.
  EXPECT_EQ(told.ok, !beeps) << c.name;
  ASSERT_EQ(told.messages.size(), beeps ? 1u : 0u) << c.name;
  if (beeps) {
    EXPECT_TRUE(told.messages[0].beepOnly) << c.name;
  }
}

// The local maxima are at 1, 3 and 6 and the local minima at 0, 2 and 5; the largest value, 5, is
// at index 3 and the smallest, 0, at index 5.
const std::vector<float> kWave = {1, 3, 2, 5, 4, 0, 2};

// The global searches ignore the current point, so starting from 6 still finds 3. The local ones
// look only behind it: from 3 the values fall to 0 and rise to the final 2, which makes the end,
// 6, a maximum. A first point is a minimum only if the values rise from it, so {1, 3, 2} gives 0
// and {3, 1, 2} gives 1.
INSTANTIATE_TEST_SUITE_P(Searches, ExtremumTest,
                         ::testing::Values(ExtremumCase{"global max", kWave, -1, &kGlobalMax, 3},
                                           ExtremumCase{"global max from another point", kWave, 6, &kGlobalMax, 3},
                                           ExtremumCase{"global min", kWave, 1, &kGlobalMin, 5},
                                           ExtremumCase{"global max of nothing", {}, -1, &kGlobalMax, -1},
                                           ExtremumCase{"first local max", kWave, -1, &kNextLocalMax, 1},
                                           ExtremumCase{"next local max", kWave, 1, &kNextLocalMax, 3},
                                           ExtremumCase{"a rising end is a local max", kWave, 3, &kNextLocalMax, 6},
                                           ExtremumCase{"no local max after the last", kWave, 6, &kNextLocalMax, -1},
                                           ExtremumCase{"first local min, rising first", {1, 3, 2}, -1, &kNextLocalMin, 0},
                                           ExtremumCase{"first local min, falling first", {3, 1, 2}, -1, &kNextLocalMin, 1},
                                           ExtremumCase{"next local min", kWave, 0, &kNextLocalMin, 2},
                                           ExtremumCase{"no local min after the last", kWave, 5, &kNextLocalMin, -1}));

}  // namespace
