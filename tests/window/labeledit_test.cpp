// The keyboard cursor and the axis-limit edit boxes, driven through the main
// window on the recording platform.
#include <gtest/gtest.h>

#include "core/commands.h"
#include "tests/support/program_fixture.h"
#include "window/viewcommands.h"

namespace {

// Sends menu commands and label clicks to the main window and checks the selection, edit boxes and
// axis limits that result. The recording platform keeps windows, paints, beeps, focus and cursor
// changes as data, so a test can compare them directly. Each test begins with a 640 x 480 client
// area, both axes running from 0 to 100, and insert mode, in which the cursor commands are
// ignored; tests that walk a selection switch to edit mode first. For the limits, click() opens a
// box, editOf() finds it by its id, and text with a line end in it commits the value.
class KeysTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    os().sendMessage(hwnd, WM_SIZE, 0, MAKELONG(640, 480));
    prog.axisrect = Rects(0, 100, 0, 100);
    // The labels take their text from the range set just above, so a box opened on the upper y
    // label starts with "100".
    LabelAxes(prog);
    LayoutPlot(prog);
  }
  void points(int n) {
    for (int i = 0; i < n; ++i) prog.graph.addpoint(Points(static_cast<float>(i), static_cast<float>(i), 0, 0));
  }
  // A zoom window that notes each notice and whether the hourglass was on.
  void watchZoom() {
    // The cursor shape is read while the notice is being delivered, so an hourglass that is taken
    // down afterwards is still noticed.
    prog.hwndZoom = rec.createPopupWindow(hwnd, "Zoom Box", 40, 40, 100, 120, [this](HWND, UINT m, WPARAM w, LPARAM) {
      if (m == WM_COMMAND) notices.push_back({w, rec.cursor == CursorShape::Wait});
      return 0;
    });
    prog.bZoomBox = 1;
  }
  // Returns 0 when no such box is open, which tests also use to prove that none was opened.
  HWND editOf(int id) const {
    for (const auto& [h, w] : rec.windows)
      if (w.className == "edit" && w.id == id) return h;
    return 0;
  }
  // The notification code travels in the high word of lParam; the low word, the control's handle,
  // is left 0.
  LRESULT click(WPARAM label) { return os().sendMessage(hwnd, WM_COMMAND, label, MAKELONG(0, BN_CLICKED)); }

  struct Notice {
    WPARAM command;
    bool hourglass;
    // EXPECT_EQ on whole vectors of notices needs this comparison.
    bool operator==(const Notice& n) const { return command == n.command && hourglass == n.hourglass; }
  };
  std::vector<Notice> notices;
};

TEST_F(KeysTest, ArrowWithoutCurrentPointSelectsOneAndTellsTheBoxes) {
  points(5);
  command(kEditMode);
  watchZoom();
  command(IDM_CURSORPREV);
  // With nothing selected, stepping back lands on the last of the five points, index 4.
  EXPECT_EQ(current(), 4);
  EXPECT_EQ(notices, (std::vector<Notice>{{BOX_NEWCURRENT, false}}));
}

TEST_F(KeysTest, ShiftWalksShowTheHourglassAndSingleStepsDoNot) {
  points(20);
  command(kEditMode);
  prog.graph.selectpoint(10);
  watchZoom();
  // The walk goes from 10 to the last point, 19, then one step back to 18, and ends with the page
  // step to 16.
  command(IDM_EXTENDEND);
  command(IDM_CURSORPREV);
  command(IDM_EXTENDPAGEDOWN);
  EXPECT_EQ(notices, (std::vector<Notice>{{BOX_NEWCURRENT, true}, {BOX_NEWCURRENT, false}, {BOX_NEWCURRENT, true}}));
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
  EXPECT_EQ(current(), 16);  // from 18 back by 2, marking 18 ... 16
}

TEST_F(KeysTest, ReducingASelectionRepaintsAndAStepDoesNot) {
  points(20);
  command(kEditMode);
  prog.graph.selectpoint(3);
  prog.graph.selectpoint(7);
  const int before = rec.paints;
  // Point 7 is current after the two selections; this step goes to 8 and the plain one below to 9,
  // where a single selected point remains.
  command(IDM_CTRLNEXT);
  EXPECT_EQ(rec.paints, before);
  command(IDM_CURSORNEXT);
  EXPECT_EQ(rec.paints, before + 1);
  EXPECT_EQ(prog.graph.numselected(), 1);
  EXPECT_EQ(current(), 9);
}

TEST_F(KeysTest, KeysDoNothingInInsertMode) {
  points(5);
  command(IDM_CURSORNEXT);
  EXPECT_FALSE(prog.graph.isselected());
}

TEST_F(KeysTest, LabelClickOpensAColouredMultiLineBoxOverTheLabel) {
  click(IDM_LABELYMAX);
  const HWND box = editOf(IDM_EDITYMAX);
  ASSERT_NE(box, 0);
  const auto* w = rec.window(box);
  const Rects label = prog.button[3].getextent();
  EXPECT_EQ(w->parent, hwnd);
  EXPECT_EQ(w->style, 0x00C5u);
  EXPECT_EQ(w->text, "100");
  EXPECT_EQ(w->x, static_cast<int>(label.left) + 8);
  EXPECT_EQ(w->y, static_cast<int>(label.bottom) + 8);
  // One character more than the text at 8 pixels each: (3 + 1) * 8 = 32.
  EXPECT_EQ(w->cx, 4 * 8);
  EXPECT_EQ(w->cy, 16);
  EXPECT_TRUE(w->colored);
  EXPECT_EQ(w->textColor, RGB(0, 0, 0));
  EXPECT_EQ(w->textBackground, RGB(192, 192, 192));
  EXPECT_EQ(w->controlBackground, RGB(0, 0, 0));
  EXPECT_EQ(prog.button[3].gettext(), " ");
  // The key table is detached while the box is open, so that keys such as Delete edit the text
  // instead of running menu commands.
  EXPECT_EQ(rec.window(hwnd)->accelerators, "");
  EXPECT_EQ(prog.AccelStatus, 0);
  EXPECT_EQ(rec.focus, box);
  EXPECT_EQ(rec.cursorShows, (std::vector<bool>{false, true}));
}

TEST_F(KeysTest, TheLabelGrowsWhileTypingAndEnterSetsTheLimit) {
  click(IDM_LABELYMAX);
  const HWND box = editOf(IDM_EDITYMAX);
  rec.setWindowText(box, "12.5");
  // The label keeps three characters to spare and the box one: for "12.5" that is 56 and 40
  // pixels.
  EXPECT_FLOAT_EQ(prog.button[3].getextent().width(), (4 + 3) * 8);
  EXPECT_EQ(rec.window(box)->cx, (4 + 1) * 8);
  EXPECT_FLOAT_EQ(prog.axisrect.top, 100);  // not before Enter
  const int paints = rec.paints;
  rec.typeInto(box, "\n");
  EXPECT_FLOAT_EQ(prog.axisrect.top, 12.5f);
  EXPECT_FALSE(rec.isWindow(box));
  EXPECT_EQ(prog.hwndBtnEdit[3], 0);
  EXPECT_EQ(prog.button[3].gettext(), "12.5");
  EXPECT_TRUE(prog.button[3].IsActive());
  EXPECT_EQ(rec.getWindowText(prog.button[3].window()), "12.5");
  EXPECT_EQ(prog.AccelStatus, 1);
  EXPECT_EQ(rec.window(hwnd)->accelerators, "MenuAccelerators");
  EXPECT_GT(rec.paints, paints);
  EXPECT_EQ(prog.bNeedSave, 0);
  EXPECT_TRUE(rec.cursorShown);
  const Points top = Point2Screen(Points(0, 12.5f, 0, 0), prog.plotView());
  EXPECT_EQ(static_cast<int>(top.y), prog.screenrect.top);  // the plot now ends at 12.5
}

TEST_F(KeysTest, EqualLimitsAreWidenedThroughTheBox) {
  prog.axisrect = Rects(5, 10, 0, 1);
  click(IDM_LABELXMAX);
  const HWND box = editOf(IDM_EDITXMAX);
  // A carriage return before the line feed is accepted too. The new right limit equals the left
  // one, 5, so it is moved to 5.05 to keep the range from being empty, and the label shows the
  // moved value.
  rec.setWindowText(box, "5\r\n");
  EXPECT_FLOAT_EQ(prog.axisrect.right, 5.05f);
  EXPECT_EQ(prog.button[1].gettext(), "5.05");
}

TEST_F(KeysTest, ASecondLabelBeepsAndSendsTheUserBack) {
  click(IDM_LABELXMIN);
  const HWND box = editOf(IDM_EDITXMIN);
  // Focus is taken away first, so the last check proves that the refused click gives it back to
  // the open box.
  rec.focus = 0;
  click(IDM_LABELYMIN);
  EXPECT_EQ(editOf(IDM_EDITYMIN), 0);
  EXPECT_EQ(rec.beeps, std::vector<unsigned>{0});
  EXPECT_EQ(rec.focus, box);
}

TEST_F(KeysTest, ClickingTheSameLabelAgainKeepsTheTypedTextAndOpensAFreshBox) {
  click(IDM_LABELXMIN);
  const HWND first = editOf(IDM_EDITXMIN);
  rec.setWindowText(first, "42");
  click(IDM_LABELXMIN);
  EXPECT_FALSE(rec.isWindow(first));
  const HWND second = editOf(IDM_EDITXMIN);
  ASSERT_NE(second, 0);
  EXPECT_EQ(rec.getWindowText(second), "42");
  EXPECT_FLOAT_EQ(prog.axisrect.left, 0);  // the range is not changed
  EXPECT_TRUE(rec.beeps.empty());
}

TEST_F(KeysTest, OtherNoticesThanUpdateAreIgnored) {
  click(IDM_LABELXMIN);
  const HWND box = editOf(IDM_EDITXMIN);
  // Written straight into the window record because setWindowText would notify the program by
  // itself; the two notices are then sent by hand, and just EN_UPDATE makes the program read the
  // text.
  rec.windows[box].text = "7\n";
  os().sendMessage(hwnd, WM_COMMAND, IDM_EDITXMIN, MAKELONG(box, EN_CHANGE));
  EXPECT_TRUE(rec.isWindow(box));
  os().sendMessage(hwnd, WM_COMMAND, IDM_EDITXMIN, MAKELONG(box, EN_UPDATE));
  EXPECT_FLOAT_EQ(prog.axisrect.left, 7);
}

}  // namespace
