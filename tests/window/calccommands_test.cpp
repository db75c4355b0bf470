// Edit Flip Values and Swap Axes, Utility Rect to Polar and Polar to Rect,
// as the main window receives them.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/window/processing_fixture.h"

namespace {

// Three points with distinct x, y and z ranges: x 1..4, y 0..8, z 10..30.
std::vector<Points> Sample() { return {P(1, 8, 10), P(2, 0, 30), P(4, 5, 20)}; }

struct WholeCase {
  const char* name;
  WPARAM command;
  std::vector<Points> expected;  // each coordinate as lo + hi - v, or swapped
};

void PrintTo(const WholeCase& c, std::ostream* os) { *os << c.name; }

class WholeGraphTest : public ProcessingCommandTest, public ::testing::WithParamInterface<WholeCase> {};

// Outside Edit mode the marks do not matter: the whole graph changes.
TEST_P(WholeGraphTest, ChangesEveryPoint) {
  const WholeCase& c = GetParam();
  Fill(prog.graph, Sample());
  prog.graph.selectpoint(0);
  prog.graph.selectpoint(1);
  openBoxRecorders();
  const Rects range = prog.axisrect;
  const int paints = rec.paints;
  command(c.command);
  ExpectPoints(prog.graph, c.expected, c.name);
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_GT(rec.paints, paints);
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
  EXPECT_EQ(posCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
  ExpectSameRange(prog.axisrect, range);  // the plotted range is kept
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WholeGraphTest,
    ::testing::Values(WholeCase{"FlipX", 231, {P(4, 8, 10), P(3, 0, 30), P(1, 5, 20)}},
                      WholeCase{"FlipY", 232, {P(1, 0, 10), P(2, 8, 30), P(4, 3, 20)}},
                      WholeCase{"FlipZ", 233, {P(1, 8, 30), P(2, 0, 10), P(4, 5, 20)}},
                      WholeCase{"SwapXY", 236, {P(8, 1, 10), P(0, 2, 30), P(5, 4, 20)}},
                      WholeCase{"SwapXZ", 237, {P(10, 8, 1), P(30, 0, 2), P(20, 5, 4)}},
                      WholeCase{"SwapYZ", 238, {P(1, 10, 8), P(2, 30, 0), P(4, 20, 5)}}),
    [](const ::testing::TestParamInfo<WholeCase>& info) { return info.param.name; });

class MarkedPointsTest : public ProcessingCommandTest, public ::testing::WithParamInterface<WholeCase> {};

// In Edit mode with points 0 and 2 of the sample marked, those two change
// within their own range (x 1..4, y 5..8, z 10..20), move to the end and stay
// marked, the last of them current; point 1 is left alone.
TEST_P(MarkedPointsTest, ChangesOnlyTheMarkedPoints) {
  const WholeCase& c = GetParam();
  Fill(prog.graph, Sample());
  markInEditMode({0, 2});
  openBoxRecorders();
  clearNotices();
  command(c.command);
  std::vector<Points> expected = {P(2, 0, 30)};
  expected.insert(expected.end(), c.expected.begin(), c.expected.end());
  ExpectPoints(prog.graph, expected, c.name);
  EXPECT_EQ(marked(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(current(), 2);
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
  EXPECT_EQ(posCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkedPointsTest,
                         ::testing::Values(WholeCase{"FlipX", 231, {P(4, 8, 10), P(1, 5, 20)}},
                                           WholeCase{"FlipY", 232, {P(1, 5, 10), P(4, 8, 20)}},
                                           WholeCase{"FlipZ", 233, {P(1, 8, 20), P(4, 5, 10)}},
                                           WholeCase{"SwapXY", 236, {P(8, 1, 10), P(5, 4, 20)}},
                                           WholeCase{"SwapXZ", 237, {P(10, 8, 1), P(20, 5, 4)}},
                                           WholeCase{"SwapYZ", 238, {P(1, 10, 8), P(4, 20, 5)}}),
                         [](const ::testing::TestParamInfo<WholeCase>& info) { return info.param.name; });

using CalcCommandTest = ProcessingCommandTest;

// One mark in Edit mode is not a selection to work on.
TEST_F(CalcCommandTest, OneMarkInEditModeFlipsTheWholeGraphAndKeepsTheCurrentPoint) {
  Fill(prog.graph, Sample());
  markInEditMode({1});
  command(IDM_FLIPY);
  ExpectPoints(prog.graph, {P(1, 0, 10), P(2, 8, 30), P(4, 3, 20)}, "flip y");
  EXPECT_EQ(current(), 1);
}

TEST_F(CalcCommandTest, AutosortOrdersTheResult) {
  command(IDM_AUTOSORT);
  Fill(prog.graph, Sample());
  command(IDM_SWAPXY);
  EXPECT_EQ(XsOf(prog.graph), (std::vector<float>{0, 5, 8}));
}

TEST_F(CalcCommandTest, NothingToFlipOrSwapLeavesTheDataUnchanged) {
  openBoxRecorders();
  for (WPARAM id : {IDM_FLIPX, IDM_FLIPY, IDM_FLIPZ, IDM_SWAPXY, IDM_SWAPXZ, IDM_SWAPYZ}) command(id);
  EXPECT_EQ(prog.graph.numelements(), 0);
  EXPECT_EQ(prog.bNeedSave, 0);
  EXPECT_TRUE(rec.beeps.empty());
}

// Rect to Polar turns (1, 1) into 45 degrees at radius sqrt(2), (0, 2) into
// 90 degrees at radius 2; the data type follows, and with it the axes and
// the position box's labels.
TEST_F(CalcCommandTest, RectToPolarSwitchesTheDataTypeAndBack) {
  Fill(prog.graph, {P(1, 1, 0), P(0, 2, 0)});
  markInEditMode({1});
  openBoxRecorders();
  clearNotices();
  command(IDM_RECT2POLAR);
  ExpectPoints(prog.graph, {P(45, std::sqrt(2.0f)), P(90, 2)}, "polar");
  EXPECT_EQ(prog.wData, kPolarData);
  EXPECT_EQ(prog.ini.getdata(), kPolarData);
  EXPECT_EQ(prog.axisrect.left, 45.0f) << "the axes fit the polar data";
  EXPECT_EQ(prog.axisrect.right, 90.0f);
  EXPECT_EQ(current(), 1);
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_EQ(posCommands, (std::vector<WPARAM>{BOX_RELABEL, BOX_NEWCURRENT}));
  EXPECT_EQ(zoomCommands, (std::vector<WPARAM>{BOX_NEWCURRENT, BOX_NEWCURRENT, BOX_SHOWAGAIN}));
  os().sendMessage(hwnd, WM_INITMENU, 0, 0);
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, kPolarData));
  EXPECT_FALSE(rec.isMenuItemEnabled(hwnd, IDM_RECT2POLAR));
  EXPECT_TRUE(rec.isMenuItemEnabled(hwnd, IDM_POLAR2RECT));

  command(IDM_POLAR2RECT);
  ExpectPoints(prog.graph, {P(1, 1), P(0, 2)}, "back to rectangular");
  EXPECT_EQ(prog.wData, kRectData);
  EXPECT_EQ(prog.ini.getdata(), kRectData);
}

// In radians the angle of (0, 2) is pi/2.
TEST_F(CalcCommandTest, RectToPolarGivesAnglesInTheUnitChosen) {
  command(IDM_POLARDATA);
  command(IDM_RADIANS);
  command(IDM_RECTDATA);
  Fill(prog.graph, {P(0, 2)});
  command(IDM_RECT2POLAR);
  EXPECT_NEAR(prog.graph.getpoint(0).x, 1.5707964f, 1e-6);
}

}  // namespace
