// The three ordering searches of the Analysis menu, sent as commands to the
// main window.
#include <gtest/gtest.h>

#include "tests/process/graphs.h"
#include "tests/support/program_fixture.h"

namespace {

// The expected index also decides the other checks: -1 stands for no selection and one beep, while
// 0 or more stands for exactly one selected point and silence.
struct SearchCase {
  const char* name;
  WPARAM command;
  std::vector<Points> points;
  std::int32_t hit;  // the index made current, -1 for none (a beep)
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

class SearchTest : public ProgramWindowTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTest, SelectsOnlyTheFirstHitOrBeeps) {
  const SearchCase& c = GetParam();
  Fill(prog.graph, c.points);
  command(c.command);
  EXPECT_EQ(current(), c.hit);
  EXPECT_EQ(prog.graph.numselected(), c.hit < 0 ? 0 : 1);
  // The recorder lists each beep by its type, so a miss must leave exactly one entry of 0 and a
  // hit an empty list.
  EXPECT_EQ(rec.beeps, c.hit < 0 ? std::vector<unsigned>{0} : std::vector<unsigned>{});
  EXPECT_EQ(PointsOf(prog.graph), c.points) << "a search changes no point";
  EXPECT_EQ(prog.bNeedSave, 0);
}

// Leaves z and the fourth value at 0, so cases built with it differ in x and y alone.
std::vector<Points> Xy(const std::vector<std::pair<float, float>>& xy) {
  std::vector<Points> out;
  for (auto [x, y] : xy) out.emplace_back(x, y, 0.0f, 0.0f);
  return out;
}

// In the first case x runs 0, 1, 3, 2, 0: index 3 is the first value below its predecessor (2 <
// 3), and the further fall at index 4 is not reported. A repeated x, as in 1, 1, is no fall. The
// reported point is the later one of a pair, so three identical points give index 1. In the last
// case points 0 and 1 differ in z only, which moves the hit on to index 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTest,
    ::testing::Values(
        SearchCase{"LessFindsTheFirstFall", IDM_XLESS, Xy({{0, 0}, {1, 0}, {3, 0}, {2, 0}, {0, 0}}), 3},
        SearchCase{"LessOnSortedDataBeeps", IDM_XLESS, Xy({{0, 0}, {1, 0}, {1, 5}, {2, 0}}), -1},
        SearchCase{"EqualFindsTheRepeatedAbscissa", IDM_XEQUAL, Xy({{0, 5}, {0, 6}}), 1},
        SearchCase{"EqualOnDistinctAbscissasBeeps", IDM_XEQUAL, Xy({{0, 5}, {2, 5}, {1, 5}}), -1},
        SearchCase{"DupNeedsAllThreeCoordinates", IDM_DUPLICATES, Xy({{0, 5}, {0, 6}}), -1},
        SearchCase{"DupSelectsTheSecondOfThreeByIndex", IDM_DUPLICATES,
                   {Points(1, 2, 0, 0), Points(1, 2, 0, 0), Points(1, 2, 0, 0)}, 1},
        SearchCase{"DupComparesZ", IDM_DUPLICATES, {Points(1, 2, 0, 0), Points(1, 2, 3, 0), Points(1, 2, 3, 0)}, 2}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

TEST_F(ProgramWindowTest, SearchesSwitchToEditModeFirst) {
  Fill(prog.graph, Xy({{0, 0}, {2, 0}, {1, 0}}));
  // Guards the precondition: had the graph started in edit mode, the check after the command would
  // prove nothing.
  ASSERT_EQ(prog.graph.mode(), kInsertMode);
  command(IDM_XLESS);
  EXPECT_EQ(prog.graph.mode(), kEditMode);
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_EDITMODE));
  EXPECT_EQ(current(), 2);
}

TEST_F(ProgramWindowTest, ASearchDropsThePreviousCurrentPoint) {
  Fill(prog.graph, Xy({{0, 0}, {1, 0}, {2, 0}, {2, 1}}));
  command(IDM_EDITMODE);
  prog.graph.selectpoint(0);
  command(IDM_XEQUAL);
  // x runs 0, 1, 2, 2, so the hit is index 3, and the mark on point 0 has to be gone.
  EXPECT_EQ(current(), 3);
  EXPECT_FALSE(prog.graph.isselected(0));
}

TEST_F(ProgramWindowTest, AHitBesideAnOlderMarkEndsWithNothingSelectedAndARepaint) {
  Fill(prog.graph, Xy({{0, 0}, {2, 0}, {1, 0}, {5, 0}}));
  command(IDM_EDITMODE);
  // In edit mode marks add up, so 3 and 0 are both marked and 0, chosen last, is current. The
  // search does have a hit at index 2 (1 < 2), which is why no beep is expected even though
  // nothing stays selected.
  prog.graph.selectpoint(3);
  prog.graph.selectpoint(0);
  const int paints = rec.paints;
  command(IDM_XLESS);
  EXPECT_FALSE(prog.graph.isselected());
  EXPECT_EQ(prog.graph.numselected(), 0);
  EXPECT_GT(rec.paints, paints);
  EXPECT_TRUE(rec.beeps.empty());
}

TEST_F(ProgramWindowTest, SearchesTellTheZoomWindow) {
  Fill(prog.graph, {Points(1, 1, 0, 0), Points(1, 1, 0, 0)});
  command(IDM_EDITMODE);
  openZoomRecorder();
  // On two identical points the first search finds nothing and the other two hit index 1. The zoom
  // window is told in all three cases, but only the duplicates search announces a new current
  // point.
  const std::vector<std::pair<WPARAM, WPARAM>> sent = {
      {IDM_XLESS, BOX_SHOWAGAIN}, {IDM_XEQUAL, BOX_SHOWAGAIN}, {IDM_DUPLICATES, BOX_NEWCURRENT}};
  for (auto [search, zoom] : sent) {
    zoomCommands.clear();
    command(search);
    EXPECT_EQ(zoomCommands, std::vector<WPARAM>{zoom}) << "command " << search;
  }
}

}  // namespace
