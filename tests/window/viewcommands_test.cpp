// The view commands: plot and data type refit the axes at once and tell the
// boxes; point size and line width change what is drawn on the real window
// (offscreen), while the grid keeps its one-pixel pen.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "tests/support/plot_window.h"
#include "tests/support/program_qt.h"
#include "view/calcgrid.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

namespace {

// Drives the program's own window procedure through messages, on the recording platform. A popup
// takes the place of the zoom box and keeps the commands it hears, in order.
class ViewCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hwnd = CreateMainWindow(prog, "");
    // WM_SIZE carries the width in the low word and the height in the high word. It comes before
    // any command, so the layout has a client area to work with.
    os().sendMessage(hwnd, WM_SIZE, 0, MAKELONG(640, 480));
    zoom = rec.createPopupWindow(hwnd, "zoom", 0, 0, 10, 10, [this](HWND, UINT m, WPARAM w, LPARAM) {
      if (m == WM_COMMAND) zoomHeard.push_back(w);
      return 0;
    });
    prog.hwndZoom = zoom;
    prog.bZoomBox = 1;
  }
  void command(WPARAM id) { os().sendMessage(hwnd, WM_COMMAND, id, 0); }
  void expectRange(const Rects& r) {
    EXPECT_NEAR(prog.axisrect.left, r.left, 1e-3);
    EXPECT_NEAR(prog.axisrect.right, r.right, 1e-3);
    EXPECT_NEAR(prog.axisrect.bottom, r.bottom, 1e-3);
    EXPECT_NEAR(prog.axisrect.top, r.top, 1e-3);
  }

  // Members are built in this order and destroyed in reverse, so the platform exists before the
  // program and outlives it.
  RecordingPlatform rec;
  Program prog;
  HWND hwnd = 0, zoom = 0;
  std::vector<WPARAM> zoomHeard;
};

TEST_F(ViewCommandTest, PlotTypeRescalesAtOnce) {
  prog.graph.addpoint(Points(-1, 5, 0, 0));
  prog.graph.addpoint(Points(4, -2, 0, 0));
  const int paints = rec.paints;
  command(IDM_POLARPLOT);
  EXPECT_EQ(prog.wPlot, 55);
  EXPECT_EQ(prog.grid.gettype(), 55u);
  expectRange(Rects(0, 360, -2, 5));  // one turn of angle, x and y sharing the radius range
  EXPECT_EQ(prog.button[1].gettext(), "360");
  EXPECT_GT(rec.paints, paints);
  EXPECT_EQ(zoomHeard, (std::vector<WPARAM>{BOX_NEWCURRENT, BOX_NEWCURRENT}));  // the rescale's, then the command's own

  command(IDM_RECTPLOT);
  expectRange(Rects(-1, 4, -2, 5));
  EXPECT_EQ(prog.button[0].gettext(), "-1");
  // The points were added straight to the graph, so a nonzero flag here could only come from the
  // view commands, which must not mark the document as changed.
  EXPECT_EQ(prog.bNeedSave, 0);
}

TEST_F(ViewCommandTest, DataTypeRescalesAndRelabelsAnOpenPositionBox) {
  prog.graph.addpoint(Points(-1, 5, 0, 0));
  prog.graph.addpoint(Points(4, -2, 0, 0));
  command(IDM_POLARPLOT);
  command(IDM_POLARDATA);  // no position box: nothing else to tell
  EXPECT_EQ(prog.wData, 57);
  expectRange(Rects(-1, 4, -2, 5));  // polar data: angle and radius ranges of their own

  std::vector<WPARAM> posHeard;
  // The box is opened only now, so the commands above ran without one and only the next command
  // can reach it.
  prog.hDlgPosBox = rec.createPopupWindow(hwnd, "pos", 0, 0, 10, 10, [&posHeard](HWND, UINT m, WPARAM w, LPARAM) {
    if (m == WM_COMMAND) posHeard.push_back(w);
    return 0;
  });
  // The two commands above also told the zoom box; their messages must not count below.
  zoomHeard.clear();
  command(IDM_RECTDATA);
  expectRange(Rects(0, 360, -2, 5));
  EXPECT_EQ(posHeard, std::vector<WPARAM>{BOX_RELABEL});
  EXPECT_EQ(zoomHeard, (std::vector<WPARAM>{BOX_NEWCURRENT, BOX_NEWCURRENT}));
}

TEST_F(ViewCommandTest, RescaleOfAnEmptyGraphShowsZeroToOne) {
  // A range far from 0 to 1, so that the expected one can only come from the command.
  prog.axisrect = Rects(-7, 9, 3, 4);
  command(IDM_RESCALE);
  expectRange(Rects(0, 1, 0, 1));
  EXPECT_EQ(prog.button[3].gettext(), "1");
}

TEST_F(ViewCommandTest, SizeAndWidthCommandsAreCheckedInTheMenu) {
  // Size 5 comes last because the menu check below expects it. The size is the id's distance from
  // IDM_POINTSIZE1 plus one.
  for (WPARAM id : {IDM_POINTSIZE1, IDM_POINTSIZE7, IDM_POINTSIZE5}) {
    command(id);
    EXPECT_EQ(prog.tools.wPointSize, id - IDM_POINTSIZE1 + 1);
  }
  command(IDM_LINEWIDTH3);
  // The check marks are read after WM_INITMENU, the message a window gets when a menu is about to
  // open.
  os().sendMessage(hwnd, WM_INITMENU, 0, 0);
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_POINTSIZE5));
  EXPECT_FALSE(rec.isMenuItemChecked(hwnd, IDM_POINTSIZE3));
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_LINEWIDTH3));
  EXPECT_FALSE(rec.isMenuItemChecked(hwnd, IDM_LINEWIDTH1));
  // Three sizes and one width make four messages. The range stays as it was, so the box hears
  // BOX_SHOWAGAIN and not BOX_NEWCURRENT.
  EXPECT_EQ(zoomHeard, (std::vector<WPARAM>{BOX_SHOWAGAIN, BOX_SHOWAGAIN, BOX_SHOWAGAIN, BOX_SHOWAGAIN}));
}

TEST_F(ViewCommandTest, EachCommandIsRememberedForSaveSettings) {
  struct Case {
    WPARAM command;
    std::function<int(const Inis&)> setting;
  };
  // Each setting is tried with two commands in turn, so a default that happens to equal one of
  // them cannot pass both. The setting holds the command id itself.
  const std::vector<Case> cases = {
      {IDM_POLARPLOT, &Inis::getplot},   {IDM_RECTPLOT, &Inis::getplot},    {IDM_POLARDATA, &Inis::getdata},
      {IDM_RECTDATA, &Inis::getdata},    {IDM_POINTSIZE7, &Inis::getpoint}, {IDM_POINTSIZE1, &Inis::getpoint},
      {IDM_LINEWIDTH4, &Inis::getline}, {IDM_LINEWIDTH2, &Inis::getline},
  };
  for (const Case& c : cases) {
    command(c.command);
    EXPECT_EQ(c.setting(prog.ini), c.command);
  }
}

// The real window, to read what the commands do to the pixels.
class ViewPixelTest : public PlotWindowTest {
 protected:
  // The background is pure black, so a pixel of any other colour counts as drawn.
  bool isBackground(QPoint p) const {
    return qt.clientImage(hwnd).pixel(p) == qRgb(0, 0, 0);
  }
  // The drawn pixels within a square around a centre.
  int drawnAround(QPoint centre, int half) const {
    int n = 0;
    for (int dy = -half; dy <= half; ++dy)
      for (int dx = -half; dx <= half; ++dx) n += !isBackground(centre + QPoint(dx, dy));
    return n;
  }
  // How many drawn pixels a line is thick, counted across it from a pixel on it.
  int thicknessAcross(QPoint on, QPoint across) const {
    // Looks six pixels to either side, 13 in all. Anything else drawn within that reach would be
    // counted too, so the place has to be chosen clear of other lines.
    int n = 0;
    for (int k = -6; k <= 6; ++k) n += !isBackground(on + k * across);
    return n;
  }
};

TEST_F(ViewPixelTest, PointSizeSetsThePatternOfEveryPoint) {
  struct Case {
    WPARAM command;
    int pixels;
  };
  prog.graph.addpoint(Points(30, 60, 0, 0));
  prog.graph.addpoint(Points(70, 40, 0, 0));
  // The counts equal the pixels within a radius of 0, 1, 2 and 3 around the centre: 1, 5, 13 and
  // 29. The 11 by 11 square searched leaves room around the largest.
  for (const Case c : std::vector<Case>{{IDM_POINTSIZE1, 1}, {IDM_POINTSIZE3, 5}, {IDM_POINTSIZE5, 13}, {IDM_POINTSIZE7, 29}}) {
    command(c.command);
    EXPECT_EQ(drawnAround(pixelOf(Points(30, 60, 0, 0)), 5), c.pixels) << c.command;
    EXPECT_EQ(drawnAround(pixelOf(Points(70, 40, 0, 0)), 5), c.pixels) << c.command;
  }
}

TEST_F(ViewPixelTest, LineWidthThickensTheLinesButNotTheGrid) {
  // Both points have y = 50, so the line is level and a vertical count gives its true thickness.
  // It is measured halfway between them, away from their marks.
  prog.graph.addpoint(Points(20, 50, 0, 0));
  prog.graph.addpoint(Points(80, 50, 0, 0));
  command(kLineMode);
  const QPoint onLine = pixelOf(Points(50, 50, 0, 0));
  // Taken at y = 80, well away from the line at y = 50, which could otherwise add to the count.
  const QPoint onYAxis(prog.screenrect.left, pixelOf(Points(0, 80, 0, 0)).y());
  for (int width = 1; width <= 4; ++width) {
    command(IDM_LINEWIDTH1 + width - 1);
    EXPECT_EQ(thicknessAcross(onLine, QPoint(0, 1)), width);
    EXPECT_EQ(thicknessAcross(onYAxis, QPoint(1, 0)), 1) << "grid at line width " << width;
  }
  // The loop ended at width 4, which the pens for lines, selection and functions must have taken
  // over.
  EXPECT_EQ(prog.tools.hPen->width, 4);
  EXPECT_EQ(prog.tools.hSelPen->width, 4);
  EXPECT_EQ(prog.tools.hFunctPen->width, 4);
  EXPECT_EQ(prog.tools.hGridPen->width, 1);
  EXPECT_EQ(prog.tools.hBckgrndPen->width, 1);  // made with the start-up width, kept
}

}  // namespace
