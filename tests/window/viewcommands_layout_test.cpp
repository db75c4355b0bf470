/*
 * Checks that LayoutPlot, given a client area, a range and four 40 by 20 labels, sets the plot
 * rectangle, the grid's origin and the label windows.
 */
#include <gtest/gtest.h>

#include "platform/recording/recording.h"
#include "window/program.h"
#include "window/viewcommands.h"

namespace {

constexpr int kButtonIds[4] = {151, 153, 155, 157};

TEST(LayoutPlot, SetsGridScreenRectangleAndMovesTheLabels) {
  RecordingPlatform rec;
  Program program;
  program.cxClient = 640;
  program.cyClient = 480;
  program.axisrect = Rects(-1, 3, -2, 2);
  for (int k = 0; k < 4; ++k) {
    program.button[k].show(1, kButtonIds[k], "0");
    program.button[k].enlarge(Rects(0, 40, 0, 20));
  }
  LayoutPlot(program);
  // x = 0 lies a quarter of the way from -1 to 3: 60 + 560 / 4 = 200.
  EXPECT_EQ(program.grid.point, Points(200, 230, 0, 0));
  EXPECT_EQ(program.screenrect.left, 60);
  EXPECT_EQ(program.screenrect.top, 20);
  EXPECT_EQ(program.screenrect.right, 620);
  EXPECT_EQ(program.screenrect.bottom, 440);
  const RecordingPlatform::Window* label = rec.window(program.button[2].window());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x, 155);
  EXPECT_EQ(label->y, 415);
  EXPECT_EQ(label->cx, 40);
  EXPECT_EQ(label->cy, 20);
}

}  // namespace
