// The whole program on the real Qt platform (offscreen), its main window
// shown with the axes at 0 ... 100 both ways, to read what is drawn.
#pragma once
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "tests/support/program_qt.h"
#include "view/calcgrid.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

class PlotWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hwnd = CreateMainWindow(prog, "");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt.topLevel(hwnd)));
    QApplication::processEvents();
    prog.axisrect = Rects(0, 100, 0, 100);
    LayoutPlot(prog);
  }
  void command(WPARAM id) { os().sendMessage(hwnd, WM_COMMAND, id, 0); }
  // The pixel a data point lands on.
  QPoint pixelOf(const Points& data) const {
    const Points s = Point2Screen(data, prog.plotView());
    return QPoint(PixelTrunc(s.x), PixelTrunc(s.y));
  }

  ProgramQtPlatform qt;
  Program prog;
  HWND hwnd = 0;
};
