/*
 * Sends the command that resamples the data at their smallest step in x and checks the points, the
 * selection, the changed flag and the notices that follow. Each test fills the graph before
 * sending the command, except the one about an empty graph, where a beep is the expected answer.
 */
#include <gtest/gtest.h>

#include "platform/messages.h"
#include "tests/process/graphs.h"
#include "tests/process/graphs.h"
#include "tests/support/program_fixture.h"

namespace {

using DeltaMinCommandTest = ProgramWindowTest;

// The gaps in x are 0, 1 and 2, and the smallest one above zero, 1, becomes the step. Of the two
// points at x = 1 the later supplies the value 7, and x = 2 is interpolated between 7 and 3 as 5.
TEST_F(DeltaMinCommandTest, ResamplesAtTheSmallestStepAndKeepsTheCurrentPoint) {
  Fill(prog.graph, {P(0, 0), P(1, 1), P(1, 7), P(3, 3)});
  command(IDM_EDITMODE);
  prog.graph.selectpoint(3);
  openZoomRecorder();
  const int paints = rec.paints;
  command(IDM_RESAMPLEMIN);
  ExpectPoints(prog.graph, {P(0, 0), P(1, 7), P(2, 5), P(3, 3)}, "delta min 1");
  ASSERT_TRUE(prog.graph.isselected());
  EXPECT_EQ(prog.graph.getpoint(prog.graph.getselected()), P(3, 3));
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_GT(rec.paints, paints);
  EXPECT_EQ(zoomCommands, std::vector<WPARAM>{BOX_NEWCURRENT});
  EXPECT_EQ(rec.cursor, CursorShape::Arrow);
}

// With no gap above zero there is no step to use, so both points stay.
TEST_F(DeltaMinCommandTest, AllAbscissasEqualLeaveTheDataButMarkThemChanged) {
  Fill(prog.graph, {P(2, 0), P(2, 1)});
  command(IDM_RESAMPLEMIN);
  EXPECT_EQ(PointsOf(prog.graph), (std::vector<Points>{P(2, 0), P(2, 1)}));
  EXPECT_FALSE(prog.graph.isselected());
  EXPECT_EQ(prog.bNeedSave, 1);
}

TEST_F(DeltaMinCommandTest, AnEmptyGraphOnlyBeeps) {
  command(IDM_RESAMPLEMIN);
  EXPECT_EQ(rec.beeps, std::vector<unsigned>{0});
  EXPECT_EQ(prog.bNeedSave, 0);
}

}  // namespace
