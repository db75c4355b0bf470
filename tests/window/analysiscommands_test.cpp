// The extrema searches of the Analysis menu as the main window receives them.
#include <gtest/gtest.h>

#include "tests/window/processing_fixture.h"

namespace {

struct WalkCase {
  const char* name;
  std::vector<Points> points;
  WPARAM command;
  std::vector<std::int32_t> currents;  // after each press of a Next search; -1: a beep and nothing current
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class ExtremaWalkTest : public ProcessingCommandTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(ExtremaWalkTest, EachPressSelectsTheNextExtremumOrBeeps) {
  const WalkCase& c = GetParam();
  Fill(prog.graph, c.points);
  std::size_t beeps = 0;
  for (std::size_t k = 0; k < c.currents.size(); ++k) {
    command(c.command);
    EXPECT_EQ(current(), c.currents[k]) << "press " << k + 1;
    EXPECT_EQ(prog.graph.numselected(), c.currents[k] < 0 ? 0 : 1) << "press " << k + 1;
    if (c.currents[k] < 0) ++beeps;
    EXPECT_EQ(rec.beeps.size(), beeps) << "press " << k + 1;
  }
  EXPECT_EQ(prog.graph.mode(), kEditMode);
  EXPECT_EQ(PointsOf(prog.graph), c.points) << "a search changes no point";
  EXPECT_EQ(prog.bNeedSave, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExtremaWalkTest,
    ::testing::Values(
        WalkCase{"GlobalMaximum", OnIndex({1, 3, 2, 5, 4}), IDM_GLOBALMAX, {3, 3}},
        WalkCase{"GlobalMinimumTakesTheFirstOfEqualOnes", OnIndex({4, 0, 2, 0}), IDM_GLOBALMIN, {1}},
        WalkCase{"PeaksThenABeepThenFromTheStartAgain", OnIndex({1, 3, 2, 5, 4}), IDM_NEXTMAX, {1, 3, -1, 1}},
        WalkCase{"StartingByAFallTheFirstPointIsAPeak", OnIndex({5, 3, 4}), IDM_NEXTMAX, {0, 2, -1}},
        WalkCase{"APlateauGivesItsFirstPoint", OnIndex({1, 2, 2, 3, 4, 1}), IDM_NEXTMAX, {1, 4, -1}},
        WalkCase{"ValleysThenABeep", OnIndex({3, 1, 2, 0, 5}), IDM_NEXTMIN, {1, 3, -1}},
        WalkCase{"StartingByARiseTheFirstPointIsAValley", OnIndex({1, 3, 2}), IDM_NEXTMIN, {0, 2, -1}},
        WalkCase{"ASinglePointIsFoundThenTheWalkEnds", OnIndex({7}), IDM_NEXTMIN, {0, -1, 0}},
        WalkCase{"LocalOnAnEmptyGraphBeeps", {}, IDM_NEXTMAX, {-1, -1}},
        // An exact twin of the last peak stands first: the walk goes on
        // from the peak found, not from its twin, and so ends.
        WalkCase{"ATwinEarlierDoesNotCaptureTheWalk", {P(1, 5), P(0, 0), P(1, 5)}, IDM_NEXTMAX, {0, 2, -1}}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

// The global searches never beep, whatever the graph.
TEST_F(ProcessingCommandTest, GlobalSearchesOnAnEmptyGraphStaySilent) {
  for (WPARAM id : {IDM_GLOBALMAX, IDM_GLOBALMIN}) command(id);
  EXPECT_TRUE(rec.beeps.empty());
  EXPECT_FALSE(prog.graph.isselected());
}

TEST_F(ProcessingCommandTest, SearchesTellTheBoxesWhetherAPointWasFound) {
  Fill(prog.graph, OnIndex({1, 3, 2}));
  openBoxRecorders();
  command(IDM_NEXTMAX);
  EXPECT_EQ(prog.graph.mode(), kEditMode);
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, kEditMode));
  clearNotices();
  command(IDM_NEXTMAX);  // no peak after the one found
  EXPECT_EQ(posCommands, std::vector<WPARAM>{BOX_NOCURRENT});
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_NEWCURRENT});
  clearNotices();
  command(IDM_GLOBALMAX);
  EXPECT_EQ(current(), 1);
  EXPECT_EQ(posCommands, std::vector<WPARAM>{BOX_NEWCURRENT});
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_NEWCURRENT});
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
}

// A point marked with others before is unmarked along with them.
TEST_F(ProcessingCommandTest, ASearchDropsEveryEarlierMark) {
  Fill(prog.graph, OnIndex({1, 3, 2, 5, 4}));
  markInEditMode({0, 2, 4});
  command(IDM_GLOBALMIN);
  EXPECT_EQ(marked(), std::vector<std::int32_t>{0});
  EXPECT_EQ(current(), 0);
}

}  // namespace
