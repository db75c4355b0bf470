/*
 * Checks the graph container: how its capacity grows and where it stops, how points are inserted,
 * deleted, marked and searched, and what copying and appending carry over. Points go in mostly
 * through FillX, and the results are read back through Xs and Marked, so that order and marks are
 * compared as plain lists. Two kinds of selection state run through the tests: the mark in each
 * point's w, and the one current point that getselected() names. Refused memory shows up as
 * messages which takeMemoryMessages() hands over once, not as boxes. The tests of failing
 * allocation run in a child process, because they restrict the address space.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/graph.h"
#include "support/address_space.h"
#include "support/large_data.h"
#include "support/recorded_boxes.h"

namespace {

// Each test gets its own new graph, which starts with capacity 100; tests that need growth from
// nothing call empty() first. The base supplies rec, whose list of boxes should stay empty.
class GraphTest : public RecordingFixture {
 protected:
  Graph g;
};

// y is ten times x, so both directions sort and compare alike, and w = 0 leaves the points
// unmarked. It appends, which several tests use to extend a graph step by step.
void FillX(Graph& graph, const std::vector<float>& xs) {
  for (const float x : xs) graph.addpoint(Points(x, 10 * x, 0, 0));
}

std::vector<float> Xs(const Graph& graph) {
  std::vector<float> xs;
  for (std::int32_t i = 0; i < graph.numelements(); ++i) xs.push_back(graph.getpoint(i).x);
  return xs;
}

// Asks point by point, so it finds marks that the current point does not tell of.
std::vector<std::int32_t> Marked(const Graph& graph) {
  std::vector<std::int32_t> marked;
  for (std::int32_t i = 0; i < graph.numelements(); ++i)
    if (graph.isselected(i)) marked.push_back(i);
  return marked;
}

// The capacities a graph passes through while points are added one by one.
std::vector<std::int32_t> CapacitySteps(Graph& graph, std::size_t steps) {
  // The starting capacity counts as the first step. The loop ends only when enough changes were
  // seen, so a graph that stops growing earlier would keep it running forever.
  std::vector<std::int32_t> seen{graph.capacity()};
  while (seen.size() < steps) {
    graph.addpoint(Points(1, 2, 3, 0));
    if (graph.capacity() != seen.back()) seen.push_back(graph.capacity());
  }
  return seen;
}

TEST_F(GraphTest, NewGraph) {
  EXPECT_EQ(g.numelements(), 0);
  EXPECT_EQ(g.capacity(), 100);
  EXPECT_EQ(g.mode(), kInsertMode);
  EXPECT_EQ(g.isselected(), 0);
  EXPECT_EQ(g.getformat().dtype, 2);
  EXPECT_EQ(g.getformat().init, 0);
  EXPECT_EQ(g.getformat().delta, 1);
  EXPECT_STREQ(g.getformat().getformat(), "%E %E\r\n");
}

TEST_F(GraphTest, FreshGraphGrowsByATenthPlusTwo) {
  // Each step adds a tenth, rounded down, and 2: 100 + 10 + 2 = 112, then 112 + 11 + 2 = 125.
  EXPECT_EQ(CapacitySteps(g, 6), (std::vector<std::int32_t>{100, 112, 125, 139, 154, 171}));
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(GraphTest, GrowthHappensWhenTheLastTwoSlotsWouldBeUsed) {
  for (int i = 0; i < 99; ++i) g.addpoint(Points(i, 0, 0, 0));
  EXPECT_EQ(g.capacity(), 100);
  // The 100th point would still fit into the 100 slots, but addpoint grows first and so leaves at
  // least one slot free.
  g.addpoint(Points(99, 0, 0, 0));
  EXPECT_EQ(g.capacity(), 112);
  EXPECT_EQ(g.numelements(), 100);
  EXPECT_EQ(g.getpoint(99).x, 99);
}

TEST_F(GraphTest, EmptiedGraphGrowsFromNothing) {
  FillX(g, {1, 2, 3});
  g.setmode(kLineMode);
  g.selectpoint(1);
  g.setformat(DataType(3, 1, 2, "%E"));
  g.empty();
  EXPECT_EQ(g.capacity(), 0);
  EXPECT_EQ(g.numelements(), 0);
  EXPECT_EQ(g.mode(), kInsertMode);
  EXPECT_EQ(g.isselected(), 0);
  EXPECT_EQ(g.getselected(), 0);
  EXPECT_STREQ(g.getformat().getformat(), "%E %E\r\n");
  // empty() gives up the initial 100 slots as well. Below 10 the tenth rounds down to 0, so steps
  // are 2 until 10 + 1 + 2 = 13.
  EXPECT_EQ(CapacitySteps(g, 7), (std::vector<std::int32_t>{0, 2, 4, 6, 8, 10, 13}));
}

// Room expected underneath changes neither the capacity nor its steps, nor
// the limit where points are refused; the points stay where they were.
TEST_F(GraphTest, ExpectingPointsKeepsTheCapacitySteps) {
  FillX(g, {1, 2, 3});
  g.expect(5000);
  EXPECT_EQ(g.capacity(), 100);
  EXPECT_EQ(g.numelements(), 3);
  EXPECT_EQ(g.getpoint(2).x, 3);
  g.empty();
  g.expect(1 << 30);
  EXPECT_EQ(CapacitySteps(g, 7), (std::vector<std::int32_t>{0, 2, 4, 6, 8, 10, 13}));
  // Taking the messages after each point stops the loop at the first refusal; the count of 70000
  // ends it if no refusal ever comes.
  const auto fillToTheLimit = [](Graph& graph) {
    while (graph.numelements() < 70000 && graph.takeMemoryMessages().messages.empty()) graph.addpoint(Points(1, 2, 3, 0));
  };
  fillToTheLimit(g);
  Graph plain;
  // Without this the plain graph would start at 100 instead of 0 and pass through other
  // capacities, so the two could not be compared.
  plain.empty();
  fillToTheLimit(plain);
  EXPECT_EQ(g.numelements(), plain.numelements());
  EXPECT_EQ(g.capacity(), plain.capacity());
}

TEST_F(GraphTest, PointsBeyondTheMemoryLimitAreRefused) {
  for (std::int32_t i = 0; i < 62490; ++i) g.addpoint(Points(static_cast<float>(i), 0, 0, 0));
  EXPECT_EQ(g.numelements(), 62490);
  EXPECT_EQ(g.capacity(), 62491);
  ExpectKept(g.takeMemoryMessages(), {});
  // One slot is free, but addpoint wants to grow first, and 62,491 + 6,249 + 2 = 68,742 is past
  // the limit of 65,529. The point is refused although it would have fitted.
  g.addpoint(Points(-1, 0, 0, 0));
  ExpectKept(g.takeMemoryMessages(), {kMemoryLimitText});
  // Taking the messages also clears them, so a second take finds none.
  ExpectKept(g.takeMemoryMessages(), {});
  EXPECT_EQ(g.numelements(), 62490);
  EXPECT_EQ(g.capacity(), 62491);
  EXPECT_EQ(g.getpoint(62489).x, 62489);
}

TEST_F(GraphTest, ResizeLimits) {
  FillX(g, {1, 2, 3});
  struct Case {
    std::int32_t n;
    int result;
    std::int32_t capacity;
  };
  // The cases build on each other: a refused size leaves the capacity of the case before, which is
  // why 65529 is expected three more times. Points and their order survive every step.
  const std::vector<Case> cases = {
      {100, 1, 100}, {65529, 1, 65529}, {65530, 0, 65529}, {1 << 30, 0, 65529}, {-1, 0, 65529}, {50, 1, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(g.Resize(c.n), c.result);
    EXPECT_EQ(g.capacity(), c.capacity);
    if (c.result == 0) ExpectKept(g.takeMemoryMessages(), {kMemoryLimitText});
    else ExpectKept(g.takeMemoryMessages(), {});
    EXPECT_EQ(Xs(g), (std::vector<float>{1, 2, 3}));
  }
}

TEST_F(GraphTest, ShrinkingBelowTheCountDropsTheLostPoints) {
  FillX(g, {1, 2, 3, 4});
  g.selectpoint(3);
  EXPECT_EQ(g.Resize(2), 1);
  EXPECT_EQ(Xs(g), (std::vector<float>{1, 2}));
  // The current point 3 was cut off, so none is left; below, point 1 survives a resize to 2 and
  // stays current.
  EXPECT_EQ(g.isselected(), 0);
  g.selectpoint(1);
  EXPECT_EQ(g.Resize(2), 1);
  EXPECT_EQ(g.isselected(), 1);
}

TEST_F(GraphTest, FailedAllocationKeepsTheGraph) {
  if (!kAllocationFailureTestable) GTEST_SKIP() << "the sanitizer allocator cannot fail softly";
  FillX(g, {1, 2, 3});
  // Runs in the child process that EXPECT_EXIT starts, so neither the cap nor the exit reaches the
  // other tests. Exit code 2 means the cap could not be set, 1 that the graph behaved wrongly, 0
  // that all held.
  const auto resizeWithoutMemory = [&] {
    if (!CapAddressSpace(512 * 1024)) _exit(2);
    // 65529 is within the limit, so a failure here can only come from the allocation and must
    // bring the no-memory text instead of the limit text.
    const int result = g.Resize(65529);
    const bool reported = g.takeMemoryMessages().messages == MemoryMessagesOf({kNoMemoryText}) && rec.boxes.empty();
    const bool kept = g.capacity() == 100 && Xs(g) == std::vector<float>{1, 2, 3};
    _exit(result == 0 && reported && kept ? 0 : 1);
  };
  EXPECT_EXIT(resizeWithoutMemory(), ::testing::ExitedWithCode(0), "");
}

// Past the limit of 65,529 points, one point at a time and in one step.
TEST_F(GraphTest, LargeDataGrowsPastTheMemoryLimit) {
  // Without this scope the points would be refused near 62,490, as in
  // PointsBeyondTheMemoryLimitAreRefused.
  const LargeDataScope large;
  FillX(g, {1, 2, 3});
  // Floats hold whole numbers exactly up to 2^24, so x can stand for the position even at 200,000.
  for (std::int32_t i = 3; i < 200000; ++i) g.addpoint(Points(static_cast<float>(i + 1), 0, 0, 0));
  EXPECT_EQ(g.numelements(), 200000);
  EXPECT_EQ(g.getpoint(199999).x, 200000.0f);
  EXPECT_EQ(g.Resize(3'000'000), 1);
  EXPECT_EQ(g.capacity(), 3'000'000);
  EXPECT_EQ(g.numelements(), 200000);
  ExpectKept(g.takeMemoryMessages(), {});
}

TEST_F(GraphTest, LargeDataOutOfMemoryKeepsTheGraph) {
  if (!kAllocationFailureTestable) GTEST_SKIP() << "the sanitizer allocator cannot fail softly";
  const LargeDataScope large;
  FillX(g, {1, 2, 3});
  const auto resizeWithoutMemory = [&] {
    if (!CapAddressSpace(512 * 1024)) _exit(2);
    const int result = g.Resize(50'000'000);
    const bool reported = g.takeMemoryMessages().messages == MemoryMessagesOf({kNoMemoryText}) && rec.boxes.empty();
    const bool kept = g.capacity() == 100 && Xs(g) == std::vector<float>{1, 2, 3};
    _exit(result == 0 && reported && kept ? 0 : 1);
  };
  EXPECT_EXIT(resizeWithoutMemory(), ::testing::ExitedWithCode(0), "");
}

TEST_F(GraphTest, GetpointClamps) {
  EXPECT_EQ(g.getpoint(0), Points());
  EXPECT_EQ(g.getpoint(-3), Points());
  FillX(g, {1, 2, 3});
  // Indexes outside 0 to 2 are pulled to the nearer end: -5 reads the first point, 3 and 6 the
  // last. An empty graph has no end to pull to and gives a default point instead.
  const std::vector<std::pair<std::int32_t, float>> cases = {{-5, 1}, {0, 1}, {1, 2}, {2, 3}, {3, 3}, {6, 3}};
  for (const auto& [i, x] : cases) EXPECT_EQ(g.getpoint(i).x, x) << i;
}

TEST_F(GraphTest, InsertRules) {
  // Index 0 is accepted in an empty graph; otherwise the index must name an existing point, in
  // front of which the new one goes.
  g.insert(0, Points(5, 0, 0, 0));
  EXPECT_EQ(Xs(g), (std::vector<float>{5}));
  g.insert(1, Points(6, 0, 0, 0));  // only addpoint appends
  g.insert(-1, Points(6, 0, 0, 0));
  EXPECT_EQ(Xs(g), (std::vector<float>{5}));
  g.prepend(Points(3, 0, 0, 0));
  g.insert(1, Points(4, 0, 0, 0));
  EXPECT_EQ(Xs(g), (std::vector<float>{3, 4, 5}));
}

TEST_F(GraphTest, InsertIntoAFullBufferGrowsByExactlyOne) {
  g.empty();
  g.insert(0, Points(2, 0, 0, 0));
  // addpoint would go from 0 to 2 here; insert takes only the one slot it lacks, and only when the
  // buffer is full.
  EXPECT_EQ(g.capacity(), 1);
  g.insert(0, Points(1, 0, 0, 0));
  EXPECT_EQ(g.capacity(), 2);
  g.insert(1, Points(1.5f, 0, 0, 0));
  EXPECT_EQ(g.capacity(), 3);
  EXPECT_EQ(Xs(g), (std::vector<float>{1, 1.5f, 2}));
}

TEST_F(GraphTest, InsertAtTheLimitIsAbandoned) {
  // Inserting before the last point fills every slot, which addpoint never does.
  for (std::int32_t i = 0; i < 65529; ++i)
    g.insert(std::max(0, g.numelements() - 1), Points(static_cast<float>(i), 0, 0, 0));
  EXPECT_EQ(g.numelements(), 65529);
  EXPECT_EQ(g.capacity(), 65529);
  ExpectKept(g.takeMemoryMessages(), {});
  g.insert(0, Points(-1, 0, 0, 0));
  ExpectKept(g.takeMemoryMessages(), {kMemoryLimitText});
  EXPECT_EQ(g.numelements(), 65529);
  // The first point, x = 0, is pushed along at the end, since each later one goes in just before
  // it: 0, then 1 0, then 1 2 0. So x = 1 comes first and 0 last, unchanged by the refused insert.
  EXPECT_EQ(g.getpoint(0).x, 1);
  EXPECT_EQ(g.getpoint(65528).x, 0);
}

TEST_F(GraphTest, SelectAllThenDeleteLeavesNothing) {
  FillX(g, {1, 2, 3, 4, 5});
  g.selectall();
  EXPECT_EQ(Marked(g), (std::vector<std::int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(g.getselected(), 4);
  EXPECT_EQ(g.numselected(), 5);
  g.deletesel();
  EXPECT_EQ(g.numelements(), 0);
  EXPECT_EQ(g.isselected(), 0);
  EXPECT_EQ(g.getselected(), 0);
}

TEST_F(GraphTest, DeleteselKeepsTheOrderOfTheRest) {
  FillX(g, {0, 1, 2, 3, 4, 5, 6, 7});
  // Marks at the start, in a run in the middle and at the end, so the kept points 1, 5 and 6 have
  // to close gaps of different widths.
  for (const std::int32_t i : {0, 2, 3, 4, 7}) g.selectpoint(i);
  g.deletesel();
  EXPECT_EQ(Xs(g), (std::vector<float>{1, 5, 6}));
  EXPECT_EQ(g.isselected(), 0);
  EXPECT_TRUE(Marked(g).empty());
}

TEST_F(GraphTest, SelectingKeepsEarlierMarks) {
  FillX(g, {1, 2, 3, 4, 5});
  // w starts at 5 to show that selecting overwrites it rather than adding to it.
  g.setpoint(3, Points(4, 40, 0, 5));
  g.selectpoint(1);
  const Points p = g.selectpoint(3);
  EXPECT_EQ(p.x, 4);
  EXPECT_EQ(p.w, 1);  // the mark is exactly 1
  EXPECT_EQ(Marked(g), (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(g.getselected(), 3);
  EXPECT_EQ(g.isnumselg1(), 1);
  // The index is clamped as in getpoint: 99 selects the last point, 4.
  EXPECT_EQ(g.selectpoint(99).x, 5);
  EXPECT_EQ(g.getselected(), 4);
}

TEST_F(GraphTest, SelectingInAnEmptyGraph) {
  EXPECT_EQ(g.selectpoint(2), Points());
  EXPECT_EQ(g.isselected(), 0);
  g.selectall();
  g.unselectpoint(1);
  EXPECT_EQ(g.numselected(), 0);
  EXPECT_EQ(g++, 0);
}

TEST_F(GraphTest, SteppingMovesTheMark) {
  FillX(g, {1, 2, 3});
  EXPECT_EQ(g++, 0);  // no current point: nothing
  EXPECT_TRUE(Marked(g).empty());
  g.selectpoint(1);
  // The operators return the index before the step: 1 while the mark moves on to 2. With no
  // current point they return 0 too, so the result alone does not tell that from a step off point
  // 0.
  EXPECT_EQ(g++, 1);
  EXPECT_EQ(Marked(g), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(g++, 2);  // the last point stays current
  EXPECT_EQ(g.getselected(), 2);
  EXPECT_EQ(Marked(g), (std::vector<std::int32_t>{2}));
  g.selectpoint(0);
  EXPECT_EQ(g--, 0);
  EXPECT_EQ(g.getselected(), 0);
  // Point 2 keeps its mark from before, for selectpoint adds marks; stepping back from the first
  // point changes nothing.
  EXPECT_EQ(Marked(g), (std::vector<std::int32_t>{0, 2}));
}

TEST_F(GraphTest, UnselectpointCanHandOverToTheLowestMark) {
  FillX(g, {0, 1, 2, 3, 4, 5, 6, 7, 8});
  g.selectpoint(2);
  g.selectpoint(7);
  // The argument is a flag, not an index. With 1 the current point 7 loses its mark and the lowest
  // mark left, 2, becomes current.
  g.unselectpoint(1);
  EXPECT_EQ(g.getselected(), 2);
  EXPECT_EQ(Marked(g), (std::vector<std::int32_t>{2}));
  g.unselectpoint(0);
  EXPECT_EQ(g.isselected(), 0);
  EXPECT_TRUE(Marked(g).empty());
  EXPECT_EQ(g.isnumselg1(), 0);
}

TEST_F(GraphTest, UnselectallClearsEveryMark) {
  FillX(g, {1, 2, 3, 4});
  g.selectall();
  g.unselectall();
  EXPECT_EQ(g.numselected(), 0);
  EXPECT_EQ(g.isselected(), 0);
}

TEST_F(GraphTest, GetselectedCopiesTheMarkedPoints) {
  FillX(g, {1, 2, 3, 4, 5});
  g.setmode(kEditMode);
  g.setformat(DataType(3, 0, 1, "%E %E %E\r\n"));
  g.selectpoint(3);
  g.selectpoint(1);
  Graph out;
  FillX(out, {9, 9});
  EXPECT_EQ(g.getselected(out), 2);
  // The copies come in the order of the points, not of the selecting (3 before 1), and replace the
  // two points that out held.
  EXPECT_EQ(Xs(out), (std::vector<float>{2, 4}));
  EXPECT_EQ(Marked(out), (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(out.getselected(), 1);
  EXPECT_EQ(out.mode(), kEditMode);
  EXPECT_EQ(out.getformat().dtype, 3);
  g.unselectall();
  // With nothing marked the target is still emptied, so no points of the earlier call stay behind.
  EXPECT_EQ(g.getselected(out), 0);
  EXPECT_EQ(out.numelements(), 0);
  EXPECT_EQ(out.isselected(), 0);
}

TEST_F(GraphTest, GetselectedIntoItself) {
  FillX(g, {1, 2, 3});
  g.selectpoint(0);
  g.selectpoint(2);
  // Source and target are the same graph, so the marked points must be gathered without losing any
  // to the emptying of the target.
  EXPECT_EQ(g.getselected(g), 2);
  EXPECT_EQ(Xs(g), (std::vector<float>{1, 3}));
}

TEST_F(GraphTest, AddAndMultActOnAllFourComponents) {
  FillX(g, {1, 2});
  g.selectall();
  g.add(Points(1, 1, 1, 1));
  EXPECT_EQ(g.getpoint(1).w, 2);
  // The marks live in w, so arithmetic reaches them: the add raised them from 1 to 2, and the
  // factor 0 clears them. x goes (1 + 1) * 2 = 4 and (2 + 1) * 2 = 6.
  g.mult(Points(2, 1, 1, 0));
  EXPECT_EQ(Xs(g), (std::vector<float>{4, 6}));
  EXPECT_EQ(g.numselected(), 0);
}

// Values along x, the index to search from, and the expected indexes of the next local maximum and
// minimum; -1 means there is none.
struct ExtremeCase {
  std::vector<float> xs;
  std::int32_t istart;
  std::int32_t lmax;
  std::int32_t lmin;
};

TEST_F(GraphTest, LocalExtrema) {
  // The start itself does not count: {1, 3, 2, 4, 1} from 1 gives the peak at 3, and from 3 gives
  // none. A run that still falls or rises at the end makes the last point the extremum, so the
  // minimum from 3 is 4.
  const std::vector<ExtremeCase> cases = {
      {{1, 2, 2, 3, 1}, 0, 1, 4},  // a plateau confirmed by a later fall
      {{1, 2, 3, 4}, 0, 3, -1},     // strictly rising: the last point
      {{1, 2, 2}, 0, -1, -1},       // a plateau to the end is no extremum
      {{1, 3, 2, 4, 1}, 0, 1, 2},
      {{1, 3, 2, 4, 1}, 1, 3, 2},
      {{1, 3, 2, 4, 1}, 3, -1, 4},
      {{1, 3, 2}, -5, 1, 2},  // istart clamped to 0
      {{1, 3, 2}, 9, -1, -1},
      {{3, 2, 1}, 0, -1, 2},
      {{3, 2, 2, 1, 3}, 0, 4, 1},
      {{3, 2, 2}, 0, -1, -1},
      {{}, 0, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.xs) + " from " + std::to_string(c.istart));
    g.empty();
    FillX(g, c.xs);
    EXPECT_EQ(g.LMax(c.istart, kX), c.lmax);
    EXPECT_EQ(g.LMin(c.istart, kX), c.lmin);
    // The direction (2, 0, 0) doubles every x, which keeps their order, so it must find what kX
    // finds.
    EXPECT_EQ(g.LMax(c.istart, Points(2, 0, 0, 0)), c.lmax);
  }
}

TEST_F(GraphTest, GlobalExtremaKeepTheFirstOfTies) {
  EXPECT_EQ(g.GMax(kX), -1);
  EXPECT_EQ(g.GMin(kY), -1);
  FillX(g, {3, 5, 5, 1, 1});
  EXPECT_EQ(g.GMax(kX), 1);
  EXPECT_EQ(g.GMin(kX), 3);
  EXPECT_EQ(g.GMax(kY), 1);
  g.setpoint(0, Points(3, 30, 9, 0));
  EXPECT_EQ(g.GMax(kZ), 0);
  // Along -x the smallest value is -5, the largest x, and its first occurrence is at 1.
  EXPECT_EQ(g.GMin(Points(-1, 0, 0, 0)), 1);  // any other direction through the dot product
}

TEST_F(GraphTest, Issorted) {
  EXPECT_EQ(g.issorted(kX), 1);
  FillX(g, {2});
  EXPECT_EQ(g.issorted(kX), 1);
  // The graph now holds 2, 2, 3: equal neighbours count as sorted. Along -x the same points fall,
  // and the 1 added below breaks the order along y.
  FillX(g, {2, 3});
  EXPECT_EQ(g.issorted(kX), 1);
  EXPECT_EQ(g.issorted(Points(-1, 0, 0, 0)), 0);
  FillX(g, {1});
  EXPECT_EQ(g.issorted(kY), 0);
}

TEST_F(GraphTest, RemovedupComparesNeighboursOnly) {
  FillX(g, {1, 1, 2, 1, 1, 1, 3});
  g.selectpoint(6);
  g.removedup(kX);
  EXPECT_EQ(Xs(g), (std::vector<float>{1, 2, 1, 3}));
  // Three points before the current one are dropped, so its index moves from 6 to 3 and its mark
  // goes with it.
  EXPECT_EQ(g.getselected(), 3);
  EXPECT_EQ(Marked(g), (std::vector<std::int32_t>{3}));
}

TEST_F(GraphTest, RemovedupWithoutCurrentPointLeavesNone) {
  FillX(g, {1, 1, 2});
  // Works on y as on x because FillX makes y ten times x; the points left have no equal
  // neighbours.
  g.removedup(kY);
  EXPECT_EQ(Xs(g), (std::vector<float>{1, 2}));
  EXPECT_EQ(g.isselected(), 0);
  g.removedup(Points(0, 0, 1, 0));  // all z equal
  EXPECT_EQ(Xs(g), (std::vector<float>{1}));
}

TEST_F(GraphTest, AssignmentCopiesEverything) {
  Graph other;
  FillX(other, {1, 2, 3, 4});
  other.selectpoint(0);
  other.selectpoint(2);
  other.setmode(kLineMode);
  other.setformat(DataType(4, 5, 0.5f, "%E\r\n"));
  g = other;
  EXPECT_EQ(Xs(g), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(Marked(g), (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(g.getselected(), 2);
  EXPECT_EQ(g.mode(), kLineMode);
  EXPECT_EQ(g.getformat().dtype, 4);
  EXPECT_EQ(g.getformat().init, 5);
}

TEST_F(GraphTest, AssignmentGrowsToTheSourceCount) {
  Graph other;
  for (int i = 0; i < 300; ++i) other.addpoint(Points(i, 0, 0, 0));
  g = other;
  // Room is made for the source's count, not its capacity, which adding 300 points one by one has
  // taken to 316.
  EXPECT_EQ(g.capacity(), 300);
  EXPECT_EQ(g.numelements(), 300);
  EXPECT_EQ(g.getpoint(299).x, 299);
}

TEST_F(GraphTest, AssignmentWithoutCurrentPointKeepsOursWhileItStillExists) {
  FillX(g, {1, 2, 3, 4});
  g.selectpoint(1);
  Graph other;
  FillX(other, {7, 8, 9});
  g = other;
  // The source has no current point, so the target's index 1 stays, now naming the point with x =
  // 8.
  EXPECT_EQ(g.getselected(), 1);
  g.selectpoint(2);
  Graph shorter;
  FillX(shorter, {5});
  g = shorter;
  EXPECT_EQ(g.isselected(), 0);  // index 2 no longer names a point
  g = g;
  EXPECT_EQ(Xs(g), (std::vector<float>{5}));
}

TEST_F(GraphTest, AppendingAGraph) {
  FillX(g, {1, 2});
  g.setformat(DataType());
  Graph other;
  FillX(other, {3, 4, 5});
  other.selectpoint(1);
  other.setformat(DataType(3, 0, 1, "%E %E %E\r\n"));
  g += other;
  EXPECT_EQ(Xs(g), (std::vector<float>{1, 2, 3, 4, 5}));
  // The two points already there come first, so the other's point 1 ends up at 3.
  EXPECT_EQ(g.getselected(), 3);  // the point nearest to the other's current point
  EXPECT_EQ(g.getformat().dtype, 3);

  // Now the graph has a current point, so the other's is not taken over; nor does a dtype of 1
  // replace the 3 taken from the first append.
  other.selectpoint(2);
  other.setformat(DataType(1, 0, 1, "%E\r\n"));
  g += other;
  EXPECT_EQ(g.numelements(), 8);
  EXPECT_EQ(g.getselected(), 3);  // ours is kept
  EXPECT_EQ(g.getformat().dtype, 3);
}

TEST_F(GraphTest, AppendingResizesToTheSum) {
  Graph other;
  for (int i = 0; i < 150; ++i) other.addpoint(Points(i, 0, 0, 0));
  FillX(g, {-1});
  g += other;
  EXPECT_EQ(g.numelements(), 151);
  EXPECT_EQ(g.getpoint(150).x, 149);
  EXPECT_GE(g.capacity(), 151);
}

TEST_F(GraphTest, AppendingToItself) {
  FillX(g, {1, 2, 3});
  // The graph grows while it is its own source, so the append must stop after the three points it
  // began with.
  g += g;
  EXPECT_EQ(Xs(g), (std::vector<float>{1, 2, 3, 1, 2, 3}));
}

TEST_F(GraphTest, SetheaderCopiesOnlyModeAndKind) {
  Graph other;
  other.setmode(kEditMode);
  other.setformat(DataType(5, 1, 2, "%E %E\r\n"));
  FillX(g, {1});
  g.setheader(other);
  EXPECT_EQ(g.mode(), kEditMode);
  EXPECT_EQ(g.getformat().dtype, 5);
  EXPECT_EQ(g.numelements(), 1);
}

}  // namespace
