/*
 * Checks how a press on a graph picks a point, and that selecting by position changes the graph's
 * current point. The first test calls SelectPoint directly with a table of point sets and compares
 * the index it returns. The second goes through Graph::selectpoint, which gives back the point
 * itself and leaves its index as the selection.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/graph.h"

namespace {

void Fill(Graph& graph, const std::vector<Points>& points) {
  for (const Points& p : points) graph.addpoint(p);
}

struct NearestCase {
  const char* name;
  std::vector<Points> points;
  Points press;
  std::int32_t nearest;
};

TEST(SelectPointTest, ChoosesTheNearestPointInUnitsOfTheDataExtent) {
  // In the wide flat case x spans 1000 and y spans 1. From the press at (500, 0.9), point 1 is 0.9
  // of the y extent away but point 2 only 60/1000 = 0.06 of the x extent, so 2 wins, although
  // point 1 is nearer in raw units.
  const std::vector<NearestCase> cases = {
      {"empty graph", {}, Points(3, 3, 0, 0), 0},
      {"one point", {Points(5, 5, 0, 0)}, Points(-100, 100, 0, 0), 0},
      {"exactly between: the lower index", {Points(0, 0, 0, 0), Points(2, 0, 0, 0)}, Points(1, 0, 0, 0), 0},
      {"exactly between, reversed", {Points(2, 0, 0, 0), Points(0, 0, 0, 0)}, Points(1, 0, 0, 0), 0},
      {"wide flat data",
       {Points(0, 0, 0, 0), Points(500, 0, 0, 0), Points(560, 0.9f, 0, 0), Points(1000, 1, 0, 0)},
       Points(500, 0.9f, 0, 0),
       2},
      {"tall narrow data",
       {Points(0, 0, 0, 0), Points(0, 500, 0, 0), Points(0.9f, 560, 0, 0), Points(1, 1000, 0, 0)},
       Points(0.9f, 500, 0, 0),
       2},
      {"vertical line: x extent counts as 1",
       {Points(3, 0, 0, 0), Points(3, 10, 0, 0), Points(3, 20, 0, 0)},
       Points(50, 12, 0, 0),
       1},
      {"z and w play no part", {Points(0, 0, 100, 1), Points(1, 1, 0, 0)}, Points(0.1f, 0.1f, 0, 0), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Graph graph;
    Fill(graph, c.points);
    EXPECT_EQ(SelectPoint(graph, c.press), c.nearest);
  }
}

TEST(SelectPointTest, SelectingByPositionMakesTheNearestPointCurrent) {
  Graph graph;
  Fill(graph, {Points(0, 0, 0, 0), Points(10, 10, 0, 0), Points(20, 0, 0, 0)});
  const Points chosen = graph.selectpoint(Points(11, 8, 0, 0));
  EXPECT_EQ(chosen, Points(10, 10, 0, 0));
  EXPECT_EQ(graph.getselected(), 1);
  EXPECT_EQ(graph.isselected(1), 1);
}

}  // namespace
