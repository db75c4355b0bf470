// The undo history and the recorder of steps on plain data: what makes a
// step, how nested scopes make one, the limits of the history.
#include "undo/undo.h"

#include <gtest/gtest.h>

#include <string>

#include "core/commands.h"

namespace {

// What a program holds, and the target that reaches it.
struct Live {
  Graph graph;
  Rects axisrect{0, 1, 0, 1};
  std::string fileName, path;
  std::uint16_t wData = 56;
  float degree = kDegree;
  int bNeedSave = 0;
  // Undo and redo write through what this returns, so they change this very object; each call
  // builds a new target over the same fields.
  UndoTarget target() { return UndoTarget{graph, axisrect, fileName, path, wData, degree, bNeedSave}; }
};

// Point i gets x = i and y = 1, so an untouched point is known by its index and point 0 starts at
// x = 0.
void FillGraph(Graph& g, std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) g.addpoint(Points(static_cast<float>(i), 1, 0, 0));
}

// One step of the history by hand: the state before, then the change.
void StepX(UndoHistory& history, Live& live, float x) {
  Outcome told;
  // The snapshot must come before setpoint, because it is the state an undo goes back to; record
  // then takes it over by move. bNeedSave is not touched here, so a test that depends on it sets
  // it itself.
  auto before = TakeSnapshot(live.target(), history.version(), told);
  EXPECT_TRUE(told.messages.empty());
  live.graph.setpoint(0, Points(x, 1, 0, 0));
  history.record(std::move(before), kUndoGraph, IDM_SMOOTH);
}

float FirstX(const Live& live) { return live.graph.getpoint(0).x; }

class RecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FillGraph(live.graph, 4);
    live.graph.setmode(IDM_EDITMODE);
  }
  // Every scope opened through here must start without a message. The defaults, command 0 and
  // leave to make a step, serve tests that do not look at the command.
  void begin(int command = 0, bool mayStep = true) { EXPECT_TRUE(recorder.begin(live.target(), command, mayStep).messages.empty()); }
  void end() { recorder.end(live.target()); }
  Live live;
  UndoRecorder recorder;
};

// The graph changes in the outermost scope and the range in the innermost, yet one undo gives both
// back: the state compared is that from the first begin to the last end. Commands of inner scopes
// are dropped.
TEST_F(RecorderTest, NestedScopesMakeOneStepNamedByTheOutermost) {
  begin(IDM_RECT2POLAR);
  live.graph.setpoint(1, Points(7, 7, 0, 0));
  begin(IDM_POLARDATA);
  begin(IDM_RESCALE);
  live.axisrect = Rects(0, 7, 0, 7);
  end();
  end();
  EXPECT_FALSE(recorder.history.canUndo()) << "no step while the outermost scope is open";
  end();
  EXPECT_EQ(recorder.history.steps(), 1u);
  EXPECT_EQ(recorder.history.undoCommand(), IDM_RECT2POLAR);
  EXPECT_EQ(recorder.undo(live.target()), static_cast<unsigned>(kUndoGraph | kUndoAxis));
  EXPECT_EQ(live.graph.getpoint(1).x, 1);
  EXPECT_EQ(live.axisrect.right, 1);
}

// The scope does change something here, so an empty history shows that these fields are left out
// when the recorder decides whether there is a step.
TEST_F(RecorderTest, MarksCurrentPointModeDocumentAndNeedSaveAloneMakeNoStep) {
  begin();
  live.graph.selectpoint(2);
  live.graph.mark();
  live.graph.setmode(IDM_LINEMODE);
  live.fileName = "saved as.txt";
  live.bNeedSave = 1;
  end();
  EXPECT_FALSE(recorder.history.canUndo());
}

// The mask that undo returns names the parts it exchanged. Here it holds the graph, the document
// (fileName and path together) and the data type, but not the range or the degree, which were
// equal at begin and end.
TEST_F(RecorderTest, ThePartsTheStepChangedAreTheOnesExchanged) {
  live.fileName = "a.txt";
  begin(IDM_OPEN);
  live.graph.empty();
  FillGraph(live.graph, 2);
  live.fileName = "b.txt";
  live.path = "/tmp/b.txt";
  live.wData = 57;
  end();
  live.degree = 1.0f;  // not part of the step: stays when it is undone
  EXPECT_EQ(recorder.undo(live.target()), static_cast<unsigned>(kUndoGraph | kUndoDocument | kUndoDataType));
  EXPECT_EQ(live.graph.numelements(), 4);
  EXPECT_EQ(live.fileName, "a.txt");
  EXPECT_EQ(live.path, "");
  EXPECT_EQ(live.wData, 56);
  EXPECT_EQ(live.degree, 1.0f);
  recorder.redo(live.target());
  EXPECT_EQ(live.fileName, "b.txt");
  EXPECT_EQ(live.wData, 57);
}

// The inner scope asks for a step by default, but the outermost scope decides for all it encloses,
// so the changed range leaves no step.
TEST_F(RecorderTest, AScopeThatMayNotStepKeepsWhatItSendsFromSteppingToo) {
  begin(IDM_POLARPLOT, false);
  begin(IDM_RESCALE);
  live.axisrect = Rects(-3, 3, -3, 3);
  end();
  end();
  EXPECT_FALSE(recorder.history.canUndo());
}

TEST_F(RecorderTest, UndoWaitsWhileAStepIsOpenAndKeepsTheModeOfTheMoment) {
  begin();
  live.graph.setpoint(0, Points(9, 9, 0, 0));
  // A return of 0 means nothing was exchanged; the open scope goes on and still makes its step at
  // the end.
  EXPECT_EQ(recorder.undo(live.target()), 0u);
  end();
  // The step was recorded in edit mode. Undo brings back x = 0 but must not bring back that mode.
  live.graph.setmode(IDM_INSERTMODE);
  ASSERT_NE(recorder.undo(live.target()), 0u);
  EXPECT_EQ(FirstX(live), 0);
  EXPECT_EQ(live.graph.mode(), IDM_INSERTMODE);
}

// Points 1 and 3 are equal, so a search by value would stop at 1. Getting 3 back shows that the
// current point is restored by its position in the graph.
TEST_F(RecorderTest, UndoGivesBackTheVeryCurrentPointAmongEqualOnes) {
  live.graph.setpoint(3, live.graph.getpoint(1));  // two points at the same place
  live.graph.selectpoint(3);
  begin();
  live.graph.setpoint(0, Points(9, 9, 0, 0));
  live.graph.selectpoint(0);
  end();
  recorder.undo(live.target());
  EXPECT_EQ(live.graph.getselected(), 3);
}

TEST_F(RecorderTest, ARecorderTurnedOffKeepsNoSteps) {
  recorder.enabled = false;
  begin(IDM_SMOOTH);
  live.graph.setpoint(0, Points(9, 9, 0, 0));
  end();
  EXPECT_FALSE(recorder.history.canUndo());
}

TEST(UndoHistoryTest, KeepsTheLastHundredSteps) {
  Live live;
  FillGraph(live.graph, 3);
  UndoHistory history;
  // Step i starts from x = i - 1. With 100 of 150 steps kept, the oldest is step 51, whose earlier
  // state has x = 50.
  for (int i = 1; i <= 150; ++i) StepX(history, live, static_cast<float>(i));
  EXPECT_EQ(history.steps(), 100u);
  // The loop ends when undo returns 0, that is when no step is left; each step undone becomes one
  // to redo.
  while (history.undo(live.target())) {
  }
  EXPECT_EQ(FirstX(live), 50) << "the state before step 51, the oldest kept";
  EXPECT_EQ(history.redoSteps(), 100u);
}

// A 62,490-point graph is copied into 62,491 slots of 16 bytes, 999,856
// bytes; 64 MiB hold 67108864 // 999856 = 67 of them.
TEST(UndoHistoryTest, KeepsFewerStepsOfLargeGraphsWithin64MiB) {
  Live live;
  FillGraph(live.graph, 62490);
  ASSERT_EQ(live.graph.numelements(), 62490);
  UndoHistory history;
  // Step i takes x from -(i - 1) to -i. Of 100 steps the last 67 stay, 34 to 100, so undoing them
  // all ends at x = -33.
  for (int i = 1; i <= 100; ++i) StepX(history, live, static_cast<float>(-i));
  EXPECT_EQ(history.steps(), 67u);
  EXPECT_LE(history.bytes(), UndoHistory::kMaxBytes);
  for (int k = 0; k < 67; ++k) ASSERT_NE(history.undo(live.target()), 0u) << k;
  EXPECT_EQ(history.undo(live.target()), 0u);
  EXPECT_EQ(FirstX(live), -33) << "the state before step 34, the oldest kept";
  EXPECT_EQ(live.graph.numelements(), 62490);
  // Redoing all 67 steps shows that undoing lost none, and the byte limit must hold after the
  // exchanges too.
  for (int k = 0; k < 67; ++k) history.redo(live.target());
  EXPECT_EQ(FirstX(live), -100);
  EXPECT_LE(history.bytes(), UndoHistory::kMaxBytes);
}

// After the undo x is 1, and step 3 starts from there. Undoing it must give 1 again and not 2, the
// state of the branch dropped.
TEST(UndoHistoryTest, ANewStepDropsTheStepsUndone) {
  Live live;
  FillGraph(live.graph, 3);
  UndoHistory history;
  StepX(history, live, 1);
  StepX(history, live, 2);
  history.undo(live.target());
  ASSERT_TRUE(history.canRedo());
  StepX(history, live, 3);
  EXPECT_FALSE(history.canRedo());
  history.undo(live.target());
  EXPECT_EQ(FirstX(live), 1);
}

// The states kept say whether they are what the document holds.
TEST(UndoHistoryTest, AfterASaveOnlyTheSavedDataCountAsSaved) {
  Live live;
  FillGraph(live.graph, 3);
  UndoHistory history;
  StepX(history, live, 1);
  // StepX leaves the flag alone, so it is raised by hand, as after a real change.
  live.bNeedSave = 1;
  Outcome told;
  // StepX can only change the graph; a step of the range alone is therefore built by hand, again
  // with the snapshot first.
  auto before = TakeSnapshot(live.target(), history.version(), told);
  EXPECT_TRUE(told.messages.empty());
  live.axisrect = Rects(0, 2, 0, 2);  // the same data, another range
  history.record(std::move(before), kUndoAxis, IDM_RESCALE);
  StepX(history, live, 2);
  history.undo(live.target());  // back to x = 1 with the range 0 ... 2
  live.bNeedSave = 0;
  // The flag alone says nothing about older or newer states. This call marks the present data as
  // saved, so each later undo or redo can set the flag by comparing with it.
  history.saved();
  history.redo(live.target());
  EXPECT_EQ(live.bNeedSave, 1) << "x = 2 is not in the file";
  history.undo(live.target());
  EXPECT_EQ(live.bNeedSave, 0);
  history.undo(live.target());
  EXPECT_EQ(live.bNeedSave, 0) << "the range alone changed: still the data saved";
  history.undo(live.target());
  EXPECT_EQ(FirstX(live), 0);
  EXPECT_EQ(live.bNeedSave, 1) << "x = 0 is not in the file";
}

}  // namespace
