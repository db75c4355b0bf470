// Utility Smooth (69) and Unsmooth (71) as the main window receives them.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/window/processing_fixture.h"
#include "view/mapping.h"

namespace {

using SmoothCommandTest = ProcessingCommandTest;

// The midpoints of the spline with zero end slopes through (0, 0), (1, 3),
// (2, -1), (4, 2), solved exactly in fractions (tests/process/spline_reference.py).
TEST_F(SmoothCommandTest, SortsDropsARepeatedAbscissaAndInsertsTheMidpoints) {
  Fill(prog.graph, {P(2, -1), P(0, 0), P(4, 2), P(1, 3), P(0, 0)});
  markInEditMode({2});
  openBoxRecorders();
  clearNotices();
  const int paints = rec.paints;
  command(IDM_SMOOTH);  // Autosort is off: Smooth sorts all the same
  ExpectPoints(prog.graph,
               {P(0, 0), P(0.5f, 1.4914773f), P(1, 3), P(1.5f, 1.4176136f), P(2, -1), P(3, -0.3181818f), P(4, 2)},
               "smoothed");
  ASSERT_TRUE(prog.graph.isselected());
  EXPECT_EQ(prog.graph.getpoint(prog.graph.getselected()), P(4, 2));
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_GT(rec.paints, paints);
  EXPECT_EQ(posCommands, std::vector<WPARAM>{BOX_NEWCURRENT});
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
  EXPECT_TRUE(rec.boxes.empty());
}

// Even with nothing to refine the window is drawn again and the data count
// as changed.
TEST_F(SmoothCommandTest, OnePointIsLeftAsItIs) {
  Fill(prog.graph, {P(3, 4)});
  openBoxRecorders();
  const int paints = rec.paints;
  command(IDM_SMOOTH);
  EXPECT_EQ(PointsOf(prog.graph), std::vector<Points>{P(3, 4)});
  EXPECT_GT(rec.paints, paints);
  EXPECT_EQ(posCommands, std::vector<WPARAM>{BOX_NOCURRENT});
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(SmoothCommandTest, TooManyPointsAreToldAndLeftSortedButUnrefined) {
  for (int i = 32765; i-- > 0;) prog.graph.addpoint(P(static_cast<float>(i), 1));
  declineLargeData();
  command(IDM_SMOOTH);
  ASSERT_EQ(rec.boxes.size(), 3u);
  EXPECT_EQ(rec.boxes[1].text, "Error: smoothing operation not completed, not enough memory");
  EXPECT_EQ(rec.boxes[1].owner, hwnd);
  EXPECT_EQ(rec.boxes[2].text, kLargeDataQuestion);
  EXPECT_EQ(prog.graph.numelements(), 32765);
  EXPECT_EQ(prog.graph.getpoint(0).x, 0.0f);
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
}

TEST_F(SmoothCommandTest, UnsmoothAfterSmoothGivesThePointsBack) {
  const std::vector<Points> input = {P(0, 0), P(1, 3), P(2, -1), P(4, 2)};
  Fill(prog.graph, input);
  command(IDM_SMOOTH);
  ASSERT_EQ(prog.graph.numelements(), 7);
  prog.bNeedSave = 0;
  command(IDM_UNSMOOTH);
  EXPECT_EQ(PointsOf(prog.graph), input);
  EXPECT_EQ(prog.bNeedSave, 1);
}

// Outside Line mode the deleted points are erased where they stand and the
// window is not drawn again; the current point comes back by its place.
TEST_F(SmoothCommandTest, UnsmoothErasesTheDeletedPointsInEditMode) {
  Fill(prog.graph, {P(0, 0), P(1, 5), P(2, 1), P(3, 7)});
  command(IDM_RESCALE);
  markInEditMode({2});
  openBoxRecorders();
  clearNotices();
  const Points deleted = Point2Screen(prog.graph.getpoint(1), prog.plotView());
  rec.drawing.clear();
  const int paints = rec.paints;
  command(IDM_UNSMOOTH);
  EXPECT_EQ(PointsOf(prog.graph), (std::vector<Points>{P(0, 0), P(2, 1), P(3, 7)}));
  EXPECT_EQ(rec.paints, paints);
  const bool erased = std::any_of(rec.drawing.begin(), rec.drawing.end(), [&](const RecordedDraw& d) {
    return d.op == "pixel" && d.a == static_cast<int>(deleted.x) && d.b == static_cast<int>(deleted.y) &&
           d.color == static_cast<COLORREF>(static_cast<unsigned long>(prog.tools.RGBBckgrnd));
  });
  EXPECT_TRUE(erased);
  ASSERT_TRUE(prog.graph.isselected());
  EXPECT_EQ(prog.graph.getselected(), 1);
  EXPECT_EQ(posCommands, std::vector<WPARAM>{BOX_NEWCURRENT});
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_SHOWAGAIN});
  EXPECT_EQ(prog.bNeedSave, 1);
}

// The lines through the points need the whole window drawn again.
TEST_F(SmoothCommandTest, UnsmoothRepaintsInLineModeAndSortsUnderAutosort) {
  Fill(prog.graph, {P(3, 0), P(1, 0), P(0, 0), P(2, 0), P(4, 0)});
  command(kLineMode);
  command(IDM_AUTOSORT);  // Autosort on sorts at once
  Fill(prog.graph, {P(3, 0), P(1, 0), P(0, 0), P(2, 0), P(4, 0)});
  prog.graph.setmode(kLineMode);
  const int paints = rec.paints;
  command(IDM_UNSMOOTH);
  EXPECT_EQ(XsOf(prog.graph), (std::vector<float>{0, 2, 4}));
  EXPECT_GT(rec.paints, paints);
}

}  // namespace
