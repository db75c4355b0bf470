// The three ordering searches of the Analysis menu, sent as commands to the
// main window.
#include <gtest/gtest.h>

#include "tests/process/graphs.h"
#include "tests/support/program_fixture.h"

namespace {

// Runs the searches 21, 22 and 23 on small graphs and checks which point becomes current, whether
// a beep reports no hit, and what happens to marks, mode and zoom window. The table cases fill the
// graph and send one command; the single tests after them set up a mode or older marks first. A
// hit is the index of the later point of the matching pair.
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
  // A hit is both current and the sole mark; a miss leaves no mark at all.
  EXPECT_EQ(prog.graph.numselected(), c.hit < 0 ? 0 : 1);
  EXPECT_EQ(rec.beeps, c.hit < 0 ? std::vector<unsigned>{0} : std::vector<unsigned>{});
  EXPECT_EQ(PointsOf(prog.graph), c.points) << "a search changes no point";
  EXPECT_EQ(prog.bNeedSave, 0);
}

std::vector<Points> Xy(const std::vector<std::pair<float, float>>& xy) {
  std::vector<Points> out;
  for (auto [x, y] : xy) out.emplace_back(x, y, 0.0f, 0.0f);
  return out;
}

// For 21, x runs 0, 1, 3, 2, 0 and the first fall is 2 after 3, hence index 3; an equal x is no
// fall. For 23, equal x and y are not enough: with z 0, 3, 3 the match is between points 1 and 2,
// hence 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SearchTest,
    ::testing::Values(
        SearchCase{"LessFindsTheFirstFall", 21, Xy({{0, 0}, {1, 0}, {3, 0}, {2, 0}, {0, 0}}), 3},
        SearchCase{"LessOnSortedDataBeeps", 21, Xy({{0, 0}, {1, 0}, {1, 5}, {2, 0}}), -1},
        SearchCase{"EqualFindsTheRepeatedAbscissa", 22, Xy({{0, 5}, {0, 6}}), 1},
        SearchCase{"EqualOnDistinctAbscissasBeeps", 22, Xy({{0, 5}, {2, 5}, {1, 5}}), -1},
        SearchCase{"DupNeedsAllThreeCoordinates", 23, Xy({{0, 5}, {0, 6}}), -1},
        SearchCase{"DupSelectsTheSecondOfThreeByIndex", 23,
                   {Points(1, 2, 0, 0), Points(1, 2, 0, 0), Points(1, 2, 0, 0)}, 1},
        SearchCase{"DupComparesZ", 23, {Points(1, 2, 0, 0), Points(1, 2, 3, 0), Points(1, 2, 3, 0)}, 2}),
    [](const ::testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

TEST_F(ProgramWindowTest, SearchesSwitchToEditModeFirst) {
  Fill(prog.graph, Xy({{0, 0}, {2, 0}, {1, 0}}));
  ASSERT_EQ(prog.graph.mode(), kInsertMode);
  command(21);
  EXPECT_EQ(prog.graph.mode(), kEditMode);
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, 25));
  EXPECT_EQ(current(), 2);
}

// The abscissa 2 occurs at indices 2 and 3, so the hit is 3 and the mark on point 0 must be gone.
TEST_F(ProgramWindowTest, ASearchDropsThePreviousCurrentPoint) {
  Fill(prog.graph, Xy({{0, 0}, {1, 0}, {2, 0}, {2, 1}}));
  command(25);
  prog.graph.selectpoint(0);
  command(22);
  EXPECT_EQ(current(), 3);
  EXPECT_FALSE(prog.graph.isselected(0));
}

// The fall from 2 to 1 is a hit at index 2, so there is no beep, yet with point 3 also marked
// beforehand the command ends without any selection.
TEST_F(ProgramWindowTest, AHitBesideAnOlderMarkEndsWithNothingSelectedAndARepaint) {
  Fill(prog.graph, Xy({{0, 0}, {2, 0}, {1, 0}, {5, 0}}));
  command(25);
  prog.graph.selectpoint(3);
  prog.graph.selectpoint(0);
  const int paints = rec.paints;
  command(21);
  EXPECT_FALSE(prog.graph.isselected());
  EXPECT_EQ(prog.graph.numselected(), 0);
  EXPECT_GT(rec.paints, paints);
  EXPECT_TRUE(rec.beeps.empty());
}

TEST_F(ProgramWindowTest, SearchesTellTheZoomWindow) {
  Fill(prog.graph, {Points(1, 1, 0, 0), Points(1, 1, 0, 0)});
  command(25);
  openZoomRecorder();
  // On two identical points 21 finds no fall and 22 finds a hit, yet both send 141; the hit of 23
  // sends 148.
  const std::vector<std::pair<WPARAM, WPARAM>> sent = {{21, 141}, {22, 141}, {23, 148}};
  for (auto [search, zoom] : sent) {
    zoomCommands.clear();
    command(search);
    EXPECT_EQ(zoomCommands, std::vector<WPARAM>{zoom}) << "command " << search;
  }
}

}  // namespace
