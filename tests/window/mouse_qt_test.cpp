// Editing with real Qt mouse events on the main window's client area
// (offscreen): what the user clicks, Shift-drags, Ctrl-clicks and drags ends
// up in the graph and on the screen in the right colours.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "platform/messages.h"
#include "tests/support/program_qt.h"
#include "view/calcgrid.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

namespace {

// Sends real Qt mouse and key events to the program's main window, then checks both the points
// stored in prog.graph and the colours in the window's client image. SetUp has to finish first: it
// creates the window, waits until it is shown and lays out axes from 0 to 100, and pixelOf depends
// on that layout. Tests aim at fixed pixels or at data positions turned into pixels, send the
// events through click, drag or QTest itself, and read the result back with colourAt and plusIn.
class QtMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hwnd = CreateMainWindow(prog, "");
    client = qt.widget(hwnd);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt.topLevel(hwnd)));
    QApplication::processEvents();
    // A fatal failure in SetUp keeps the test body from running, so no test aims its clicks at a
    // window without a usable width.
    ASSERT_GT(prog.cxClient, 200);
    // The range is set before the layout and the repaint, so that the painted plot and the view
    // pixelOf asks for describe the same axes.
    prog.axisrect = Rects(0, 100, 0, 100);
    LayoutPlot(prog);
    RepaintNow(prog);
  }

  void command(WPARAM id) { os().sendMessage(hwnd, WM_COMMAND, id, 0); }
  QPoint pixelOf(const Points& data) const {
    const Points s = Point2Screen(data, prog.plotView());
    return QPoint(PixelTrunc(s.x), PixelTrunc(s.y));
  }
  void click(const QPoint& at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QTest::mouseClick(client, Qt::LeftButton, keys, at);
  }
  // The pointer jumps to the end in a single move, so a test sees one drag step and not a path of
  // them.
  void drag(const QPoint& from, const QPoint& to) {
    QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(client, to);
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, to);
  }
  COLORREF colourAt(const QPoint& p) const {
    // QRgb keeps red in its third byte and COLORREF in its lowest, so the channels are repacked.
    // Pure red is 0xFFFF0000 in the first and 0x000000FF in the second; comparing them raw would
    // confuse red with blue.
    const QRgb c = qt.clientImage(hwnd).pixel(p);
    return RGB(qRed(c), qGreen(c), qBlue(c));
  }
  // The point-size-2 plus around a pixel, all in one colour.
  bool plusIn(const QPoint& p, const ColorRefs& colour) const {
    const COLORREF c = static_cast<COLORREF>(static_cast<unsigned long>(colour));
    for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
      if (colourAt(p + d) != c) return false;
    // True needs all five pixels to match. Given the background colour, the same check shows that
    // nothing is drawn there.
    return true;
  }
  // Three points clicked in insert mode, and edit mode chosen.
  std::vector<QPoint> threeInEditMode() {
    // The points rise in x, so index i in the graph is at[i] in click order and in x order alike.
    const std::vector<QPoint> at = {pixelOf(Points(20, 30, 0, 0)), pixelOf(Points(50, 70, 0, 0)), pixelOf(Points(80, 40, 0, 0))};
    for (const QPoint& p : at) click(p);
    // The mode changes only after the clicks, because in edit mode they would choose points and
    // not insert them.
    command(kEditMode);
    return at;
  }

  // Declared before prog, so the platform exists when Program is constructed and is destroyed
  // after it.
  ProgramQtPlatform qt;
  Program prog;
  HWND hwnd = 0;
  QWidget* client = nullptr;
};

TEST_F(QtMouseTest, ClicksInInsertModeShowPointsWhereTheyLand) {
  const std::vector<QPoint> at = {QPoint(150, 120), QPoint(400, 300), QPoint(260, 400)};
  for (const QPoint& p : at) click(p);
  ASSERT_EQ(prog.graph.numelements(), 3);
  EXPECT_EQ(prog.bNeedSave, 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(plusIn(at[i], prog.tools.RGBPoint)) << i;
    // The arms of the plus reach one pixel from the centre, so two pixels to the right must still
    // be background. This bounds the size of the drawn mark.
    EXPECT_EQ(colourAt(at[i] + QPoint(2, 0)), static_cast<unsigned long>(prog.tools.RGBBckgrnd)) << i;
    const Points p = prog.graph.getpoint(i);
    const Points pixel = Point2Screen(p, prog.plotView());
    EXPECT_NEAR(pixel.x, at[i].x(), 1.0);
    EXPECT_NEAR(pixel.y, at[i].y(), 1.0);
  }
  RepaintNow(prog);  // the stored points paint where they were clicked
  for (const QPoint& p : at) EXPECT_EQ(colourAt(p), static_cast<unsigned long>(prog.tools.RGBPoint));
}

TEST_F(QtMouseTest, ShiftDragInsertsAlongThePath) {
  QTest::keyPress(client, Qt::Key_Shift, Qt::ShiftModifier);
  QTest::mousePress(client, Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 200));
  // QTest::mouseMove takes no modifiers, so the moves go through mouseEvent, which can carry
  // Shift.
  for (int x : {220, 240, 260}) QTest::mouseEvent(QTest::MouseMove, client, Qt::NoButton, Qt::ShiftModifier, QPoint(x, 200));
  QTest::mouseRelease(client, Qt::LeftButton, Qt::ShiftModifier, QPoint(260, 200));
  // Shift is still down here but the button is up, so this move must not add a fifth point.
  QTest::mouseMove(client, QPoint(280, 200));
  QTest::keyRelease(client, Qt::Key_Shift, Qt::NoModifier);
  // The press adds one point and each of the three moves adds one; the release at 260 adds none.
  ASSERT_EQ(prog.graph.numelements(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(plusIn(QPoint(200 + 20 * i, 200), prog.tools.RGBPoint)) << i;
}

TEST_F(QtMouseTest, EditClickShowsTheNearestPointSelected) {
  const std::vector<QPoint> at = threeInEditMode();
  for (const QPoint& p : at) EXPECT_TRUE(plusIn(p, prog.tools.RGBEdit));
  // Six pixels right and five up lies outside the drawn plus, so the choice must come from the
  // nearest point and not from a hit on the mark.
  click(at[1] + QPoint(6, -5));
  EXPECT_EQ(prog.graph.getselected(), 1);
  EXPECT_TRUE(plusIn(at[1], prog.tools.RGBSelect));
  EXPECT_TRUE(plusIn(at[0], prog.tools.RGBEdit));
  click(at[2] + QPoint(-4, 4));
  // The point chosen before must go back to the edit colour with no repaint asked for by the test.
  EXPECT_TRUE(plusIn(at[1], prog.tools.RGBEdit));
  EXPECT_TRUE(plusIn(at[2], prog.tools.RGBSelect));
  EXPECT_EQ(prog.bNeedSave, 1);  // from the insertions only
}

TEST_F(QtMouseTest, ShiftAndCtrlClicksExtendAndToggleTheSelection) {
  const std::vector<QPoint> at = threeInEditMode();
  click(at[0]);
  // Point 0 is current after the plain click, so Shift on point 2 marks 0 to 2, including point 1,
  // which was never clicked.
  click(at[2], Qt::ShiftModifier);
  for (const QPoint& p : at) EXPECT_TRUE(plusIn(p, prog.tools.RGBSelect));
  click(at[1], Qt::ControlModifier);
  EXPECT_TRUE(plusIn(at[1], prog.tools.RGBEdit));
  EXPECT_FALSE(prog.graph.isselected(1));
  EXPECT_TRUE(prog.graph.isselected(0) && prog.graph.isselected(2));
}

TEST_F(QtMouseTest, DraggingMovesTheCurrentPointOnScreen) {
  const std::vector<QPoint> at = threeInEditMode();
  // The three insertions have already set the flag; clearing it lets the last check prove that the
  // drag sets it again.
  prog.bNeedSave = 0;
  const QPoint to(300, 150);
  drag(at[0], to);
  // Drawn where the stored point maps to, which truncation may put a pixel off the mouse.
  const QPoint drawn = pixelOf(prog.graph.getpoint(0));
  // The Manhattan length adds both axes, so a pixel off in x and another in y would already fail.
  EXPECT_LE((drawn - to).manhattanLength(), 1);
  EXPECT_TRUE(plusIn(drawn, prog.tools.RGBSelect));
  EXPECT_TRUE(plusIn(at[0], prog.tools.RGBBckgrnd));
  EXPECT_TRUE(plusIn(at[1], prog.tools.RGBEdit));
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(QtMouseTest, ClicksDoNothingWithMouseInputOff) {
  // The window is still in insert mode, so a click or drag that got through would leave a point in
  // the graph.
  command(IDM_MOUSE);
  click(QPoint(200, 200));
  drag(QPoint(250, 250), QPoint(300, 300));
  EXPECT_EQ(prog.graph.numelements(), 0);
  EXPECT_TRUE(plusIn(QPoint(200, 200), prog.tools.RGBBckgrnd));
}

}  // namespace
