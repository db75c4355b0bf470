// The position box and the zoom window, opened by their toggles and driven
// through their procedures on the recording platform.
#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/numtext.h"
#include "interact/posbox.h"
#include "interact/zoom.h"
#include "platform/help.h"
#include "tests/support/program_fixture.h"
#include "window/viewcommands.h"

namespace {

// Each test starts from a 640 by 480 client area with both axes running 0 to 100, so mouse
// positions and data coordinates map onto each other the same way every time. The tests send
// commands to the main window, then read the state back from `prog` and from what the recorder
// `rec` noted.
class CompanionTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    os().sendMessage(hwnd, WM_SIZE, 0, MAKELONG(640, 480));
    // The limits must be in place before LayoutPlot, which lays the plot out from the state held
    // in `prog`.
    prog.axisrect = Rects(0, 100, 0, 100);
    LayoutPlot(prog);
  }
  HWND box() const { return prog.hDlgPosBox; }
  std::string field(int id) const { return rec.getDlgItemText(box(), id); }
  // True only when both buttons are enabled; a false result says that at least one is disabled,
  // not which.
  bool buttonsEnabled() const { return rec.isDlgItemEnabled(box(), kPosAssign) && rec.isDlgItemEnabled(box(), kPosRestore); }
  // Three points, edit mode, the middle one current.
  void editingThree() {
    // Indexes count from 0, so the current point is {30, 40}. kEditMode serves both as the graph's
    // mode value and as the command that selects it.
    fill({{10, 20, 0}, {30, 40, 0}, {50, 60, 0}});
    command(kEditMode);
    prog.graph.selectpoint(1);
  }
};

TEST_F(CompanionTest, PositionBoxOpensEmptyAndShowsACurrentPoint) {
  command(IDM_POSBOX);
  ASSERT_NE(box(), 0);
  EXPECT_EQ(rec.window(box())->templateName, "PosBox");
  EXPECT_EQ(field(kPosXLabel), "X:");
  EXPECT_EQ(field(kPosYLabel), "Y:");
  EXPECT_FALSE(buttonsEnabled());
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_POSBOX));
  // The same command closes the box again, so that the next one opens it afresh with a current
  // point already there.
  command(IDM_POSBOX);
  editingThree();
  command(IDM_POSBOX);  // opened with a current point in edit mode: 148 at once
  EXPECT_EQ(field(kPosXField), ftoa(30.0f));
  EXPECT_EQ(field(kPosYField), ftoa(40.0f));
  EXPECT_TRUE(buttonsEnabled());
}

TEST_F(CompanionTest, PositionBoxFollowsModesAndDataType) {
  editingThree();
  command(IDM_POSBOX);
  // Leaving edit mode empties the fields while the box stays open; the labels follow the data type
  // separately.
  command(kInsertMode);
  EXPECT_EQ(field(kPosXField), "");
  EXPECT_EQ(field(kPosYField), "");
  EXPECT_FALSE(buttonsEnabled());
  command(IDM_POLARDATA);
  EXPECT_EQ(field(kPosXLabel), "T:");
  EXPECT_EQ(field(kPosYLabel), "R:");
  command(IDM_RECTDATA);
  EXPECT_EQ(field(kPosXLabel), "X:");
}

TEST_F(CompanionTest, AssignMovesTheCurrentPointAndMarksTheDataChanged) {
  editingThree();
  command(IDM_POSBOX);
  rec.setDlgItemText(box(), kPosXField, "2.5");
  rec.setDlgItemText(box(), kPosYField, "7");
  rec.clickDlgItem(box(), kPosAssign);
  const Points p = prog.graph.getpoint(1);
  EXPECT_FLOAT_EQ(p.x, 2.5f);
  EXPECT_FLOAT_EQ(p.y, 7);
  EXPECT_TRUE(prog.graph.isselected(1));
  EXPECT_EQ(prog.bNeedSave, 1);
  // A field that is no number keeps the coordinate typed before.
  rec.setDlgItemText(box(), kPosXField, "abc");
  rec.setDlgItemText(box(), kPosYField, "9");
  rec.clickDlgItem(box(), kPosAssign);
  // 2.5 comes from the first Assign, not from the point's original 30: the unreadable x is passed
  // over while the y in the same click still goes from 7 to 9.
  EXPECT_FLOAT_EQ(prog.graph.getpoint(1).x, 2.5f);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(1).y, 9);
}

TEST_F(CompanionTest, RestorePutsThePointBackWhereItWasChosen) {
  editingThree();
  command(IDM_POSBOX);
  // Set by hand, this makes the move below count as a drag without a button press first.
  prog.bStillDown = 1;
  const Points to = Point2Screen(Points(80, 90, 0, 0), prog.plotView());
  // The cast to whole pixels can shift the target slightly off (80, 90), so the checks ask only
  // that x has left 30 and that the box shows the graph's own value.
  os().sendMessage(hwnd, WM_MOUSEMOVE, 0, MAKELONG(static_cast<int>(to.x), static_cast<int>(to.y)));
  EXPECT_NE(prog.graph.getpoint(1).x, 30);
  EXPECT_EQ(field(kPosXField), ftoa(prog.graph.getpoint(1).x));  // 141 after the drag
  // Cleared after the drag, so the 1 expected at the end can only come from Restore.
  prog.bNeedSave = 0;
  rec.clickDlgItem(box(), kPosRestore);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(1).x, 30);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(1).y, 40);
  EXPECT_EQ(field(kPosXField), ftoa(30.0f));
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(CompanionTest, ClosingTheBoxItselfClearsItsSetting) {
  command(IDM_POSBOX);
  EXPECT_EQ(prog.ini.getposbox(), 1);
  rec.clickDlgItem(box(), IDCANCEL);
  EXPECT_EQ(prog.hDlgPosBox, 0);
  EXPECT_EQ(prog.bPosBox, 0);
  EXPECT_EQ(prog.ini.getposbox(), 0);
  EXPECT_FALSE(rec.isMenuItemChecked(hwnd, IDM_POSBOX));
  // Opening again takes a single command only if the close reset the toggle's state; a stale flag
  // would make this one a closing command.
  command(IDM_POSBOX);
  EXPECT_NE(prog.hDlgPosBox, 0);
}

TEST_F(CompanionTest, PositionBoxHelpAndMenuCommands) {
  command(IDM_POSBOX);
  rec.clickDlgItem(box(), IDM_CONTEXTHELP);
  ASSERT_EQ(rec.help.size(), 1u);
  EXPECT_EQ(rec.help[0].command, HELP_CONTEXT);
  EXPECT_EQ(rec.help[0].data, 41u);
  // A menu command sent to the box takes effect in the program, as if the main window had received
  // it.
  os().sendMessage(box(), WM_COMMAND, IDM_AUTOSORT, 0);
  EXPECT_EQ(prog.bAutoSort, 1);
  os().sendMessage(box(), WM_COMMAND, IDM_POSBOX, 0);  // the box's own toggle closes it
  EXPECT_EQ(prog.hDlgPosBox, 0);
}

// Finds the window by class and caption instead of trusting `prog.hwndZoom`, and gives 0 when
// there is none, which also lets a test prove that it is gone.
HWND ZoomWindow(const RecordingPlatform& rec) {
  for (const auto& [h, w] : rec.windows)
    if (w.className == "popup" && w.text == "Zoom Box") return h;
  return 0;
}

TEST_F(CompanionTest, ZoomWindowOpensWithItsMenuAndMagnifiesAroundTheMouse) {
  command(IDM_ZOOMBOX);
  const HWND zoom = ZoomWindow(rec);
  ASSERT_NE(zoom, 0);
  EXPECT_EQ(prog.hwndZoom, zoom);
  const auto* w = rec.window(zoom);
  EXPECT_EQ(w->parent, hwnd);
  EXPECT_EQ(std::make_tuple(w->x, w->y, w->cx, w->cy), std::make_tuple(40, 40, 100, 120));
  std::vector<int> items;
  // Separators are recorded as -1 to keep their place in the order.
  for (const MenuItem& m : rec.contextMenus[zoom]) items.push_back(m.separator ? -1 : m.id);
  EXPECT_EQ(items, (std::vector<int>{211, 212, 213, 214, -1, 14}));

  // Opening the window copies nothing by itself: this move to x 300, y 200 yields the first copy.
  os().sendMessage(hwnd, WM_MOUSEMOVE, 0, MAKELONG(300, 200));
  ASSERT_EQ(rec.stretchCopies.size(), 1u);
  const StretchCopy& c = rec.stretchCopies[0];
  EXPECT_EQ(c.from, hwnd);
  EXPECT_EQ(c.to, zoom);
  // "2 X": 100/4 = 25 and 120/4 = 30 pixels each side.
  EXPECT_EQ(std::make_tuple(c.source.left, c.source.top, c.source.right, c.source.bottom), std::make_tuple(275, 170, 325, 230));
  EXPECT_EQ(std::make_tuple(c.target.left, c.target.top, c.target.right, c.target.bottom), std::make_tuple(0, 0, 100, 120));

  os().sendMessage(zoom, WM_SYSCOMMAND, kZoom2X + 2, 0);  // "8 X", around the last position
  ASSERT_EQ(rec.stretchCopies.size(), 2u);
  const RECT& s = rec.stretchCopies[1].source;
  // Whole-number division: 100/16 = 6 and 120/16 = 7 pixels each side of (300, 200), giving 294 to
  // 306 and 193 to 207.
  EXPECT_EQ(std::make_tuple(s.left, s.top, s.right, s.bottom), std::make_tuple(294, 193, 306, 207));
  os().sendMessage(zoom, WM_SYSCOMMAND, IDM_CONTEXTHELP, 0);
  ASSERT_EQ(rec.help.size(), 1u);
  EXPECT_EQ(rec.help[0].data, 40u);
}

TEST_F(CompanionTest, ZoomWindowClosingItselfClearsItsSettingAndKeepsItsFactor) {
  command(IDM_ZOOMBOX);
  const HWND zoom = prog.hwndZoom;
  os().sendMessage(zoom, WM_SYSCOMMAND, kZoom16X, 0);
  os().sendMessage(zoom, WM_CLOSE, 0, 0);
  EXPECT_FALSE(rec.isWindow(zoom));
  EXPECT_EQ(prog.bZoomBox, 0);
  EXPECT_EQ(prog.hwndZoom, 0);
  EXPECT_EQ(prog.ini.getzoombox(), 0);
  EXPECT_FALSE(rec.isMenuItemChecked(hwnd, IDM_ZOOMBOX));
  command(IDM_ZOOMBOX);
  // The factor is a step number, not the magnification: 16 X is 3. It lives in `prog.zoom`, so it
  // outlasts the destroyed window.
  EXPECT_EQ(prog.zoom.factor, 3);
  EXPECT_EQ(prog.ini.getzoombox(), 1);
  command(IDM_ZOOMBOX);  // the toggle closes it again
  EXPECT_EQ(ZoomWindow(rec), 0);
  EXPECT_EQ(prog.bZoomBox, 0);
}

}  // namespace
