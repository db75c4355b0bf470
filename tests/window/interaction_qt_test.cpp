// The axis edit boxes, the position box and the zoom window on the real Qt
// platform (offscreen): keys typed into a box, what the boxes show, and the
// zoom window's magnified pixels.
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "core/commands.h"
#include "core/numtext.h"
#include "interact/posbox.h"
#include "platform/messages.h"
#include "tests/support/program_qt.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

namespace {

class QtInteractionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hwnd = CreateMainWindow(prog, "");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt.topLevel(hwnd)));
    QApplication::processEvents();
    prog.axisrect = Rects(0, 100, 0, 100);
    LabelAxes(prog);
    LayoutPlot(prog);
    RepaintNow(prog);
  }
  void command(WPARAM id) { os().sendMessage(hwnd, WM_COMMAND, id, 0); }
  QColor colourAt(HWND window, const QPoint& p) const { return qt.clientImage(window).pixelColor(p); }

  ProgramQtPlatform qt;
  Program prog;
  HWND hwnd = 0;
};

TEST_F(QtInteractionTest, TypingIntoAnAxisBoxAndEnterSetsTheLimit) {
  prog.graph.addpoint(Points(50, 50, 0, 0));
  command(kEditMode);
  prog.graph.selectpoint(0);
  QTest::mouseClick(qt.widget(prog.button[3].window()), Qt::LeftButton);
  ASSERT_NE(prog.hwndBtnEdit[3], 0);
  auto* box = qobject_cast<QTextEdit*>(qt.widget(prog.hwndBtnEdit[3]));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  EXPECT_EQ(box->toPlainText(), "100");
  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Delete);  // edits the text; no point is deleted
  EXPECT_EQ(prog.graph.numelements(), 1);
  QTest::keyClicks(box, "12.5");
  EXPECT_EQ(box->toPlainText(), "12.5");
  EXPECT_FLOAT_EQ(prog.button[3].getextent().width(), 7.0f * qt.systemFontMetrics().aveCharWidth);
  const QColor cells = box->document()->begin().begin().fragment().charFormat().background().color();
  EXPECT_EQ(cells, QColor(192, 192, 192));
  EXPECT_EQ(box->palette().color(QPalette::Text), QColor(0, 0, 0));
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FLOAT_EQ(prog.axisrect.top, 12.5f);
  EXPECT_EQ(prog.hwndBtnEdit[3], 0);
  EXPECT_EQ(qt.getWindowText(prog.button[3].window()), "12.5");
  QApplication::processEvents();
  // The key table is back: the arrow moves nothing on the only point, Delete clears it.
  QTest::keyClick(qt.widget(hwnd), Qt::Key_Delete);
  EXPECT_EQ(prog.graph.numelements(), 0);
}

TEST_F(QtInteractionTest, PositionBoxShowsAndAssignsTheCurrentPoint) {
  prog.graph.addpoint(Points(20, 30, 0, 0));
  command(kEditMode);
  prog.graph.selectpoint(0);
  command(IDM_POSBOX);
  const HWND box = prog.hDlgPosBox;
  ASSERT_NE(box, 0);
  EXPECT_EQ(qt.topLevel(box)->windowTitle(), "Position Box");
  EXPECT_EQ(qt.getDlgItemText(box, kPosXField), ftoa(20.0f));
  EXPECT_EQ(qt.getDlgItemText(box, kPosYField), ftoa(30.0f));
  EXPECT_TRUE(qt.isDlgItemEnabled(box, kPosAssign));
  qt.setDlgItemText(box, kPosXField, "60");
  qt.setDlgItemText(box, kPosYField, "70");
  qt.clickDlgItem(box, kPosAssign);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(0).x, 60);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(0).y, 70);
  const Points at = Point2Screen(Points(60, 70, 0, 0), prog.plotView());
  EXPECT_EQ(colourAt(hwnd, QPoint(PixelTrunc(at.x), PixelTrunc(at.y))), QColor(0, 255, 0));
  qt.clickDlgItem(box, IDCANCEL);
  EXPECT_EQ(prog.hDlgPosBox, 0);
  EXPECT_FALSE(qt.isMenuItemChecked(hwnd, IDM_POSBOX));
}

TEST_F(QtInteractionTest, ZoomWindowShowsTheMagnifiedPlot) {
  command(IDM_ZOOMBOX);
  ASSERT_NE(prog.hwndZoom, 0);
  QApplication::processEvents();
  int cx = 0, cy = 0;
  qt.clientSize(prog.hwndZoom, cx, cy);
  ASSERT_GT(cx, 20);
  // A white 3 x 3 square on the main window, the zoom centred on it at "2 X".
  const QPoint centre(300, 200);
  {
    auto dc = qt.getDC(hwnd);
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) dc->setPixel(centre.x() + dx, centre.y() + dy, RGB(255, 255, 255));
  }
  os().sendMessage(prog.hwndZoom, WM_COMMAND, BOX_SHOWAGAIN, MAKELONG(centre.x(), centre.y()));
  const QImage zoomed = qt.clientImage(prog.hwndZoom);
  // The source is 2i x 2j pixels around the centre, stretched over the whole client.
  const int i = cx / 4, j = cy / 4;
  const double sx = cx / (2.0 * i), sy = cy / (2.0 * j);
  auto zoomPixel = [&](int mx, int my) {
    return zoomed.pixelColor(static_cast<int>((mx - (centre.x() - i) + 0.5) * sx), static_cast<int>((my - (centre.y() - j) + 0.5) * sy));
  };
  EXPECT_EQ(zoomPixel(300, 200), QColor(255, 255, 255));
  EXPECT_EQ(zoomPixel(301, 201), QColor(255, 255, 255));
  EXPECT_EQ(zoomPixel(303, 200), QColor(0, 0, 0));
  EXPECT_EQ(zoomPixel(300, 197), QColor(0, 0, 0));
  int white = 0;
  for (int x = 0; x < zoomed.width(); ++x)
    for (int y = 0; y < zoomed.height(); ++y) white += zoomed.pixelColor(x, y) == QColor(255, 255, 255);
  EXPECT_NEAR(white, 9 * sx * sy, 4 * (sx + sy) * 3);  // nine pixels, each about 2 x 2
}

}  // namespace
