// The extent a graph keeps between presses: after every kind of write the
// kept answer must be the one a graph that never asked before computes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/graph.h"

namespace {

// Points are added behind the ones already there, so a graph that should hold exactly these must
// be new or emptied first.
void Fill(Graph& graph, const std::vector<Points>& points) {
  for (const Points& p : points) graph.addpoint(p);
}

// The extent as a graph computes it the first time.
DataExtent FreshExtent(const Graph& graph) {
  Graph fresh;
  // The reference must come from a graph without a kept answer; asking the graph under test again
  // could just return what it kept.
  fresh.copyexact(graph);
  return fresh.extent();
}

void ExpectSameExtent(const DataExtent& kept, const DataExtent& fresh) {
  EXPECT_FLOAT_EQ(kept.x, fresh.x);
  EXPECT_FLOAT_EQ(kept.y, fresh.y);
}

// The change gets a graph of four points whose extent was already asked for; the name labels a
// failure.
struct Mutation {
  const char* name;
  std::function<void(Graph&)> change;
};

TEST(ExtentTest, FollowsEveryWriteToThePoints) {
  // The add at 1e8 shows why a kept width cannot simply be carried over: floats are 8 apart there,
  // so x values 0, 10, 2, 30 land at offsets 0, 8, 0, 32 and the width turns from 30 into 32.
  const std::vector<Mutation> mutations = {
      {"setpoint", [](Graph& g) { g.setpoint(1, Points(50, -40, 0, 0)); }},
      {"addpoint", [](Graph& g) { g.addpoint(Points(-7, 90, 0, 0)); }},
      {"addpoint past the capacity",
       [](Graph& g) {
         for (int i = 0; i < 300; ++i) g.addpoint(Points(static_cast<float>(i), -static_cast<float>(i), 0, 0));
       }},
      {"insert", [](Graph& g) { g.insert(1, Points(100, 100, 0, 0)); }},
      {"prepend", [](Graph& g) { g.prepend(Points(-100, 0, 0, 0)); }},
      {"add, rounding the sums", [](Graph& g) { g.add(Points(1e8f, 0, 0, 0)); }},
      {"mult", [](Graph& g) { g.mult(Points(3, 0.5f, 1, 1)); }},
      {"write through points()", [](Graph& g) { g.points()[2].y = 1000; }},
      {"deletesel of the widest point",
       [](Graph& g) {
         // Point 3 alone has x = 30, so without it the width falls to 10 while the height stays
         // 20.
         g.selectpoint(3);
         g.deletesel();
       }},
      {"removedup", [](Graph& g) { g.removedup(kY); }},
      {"assignment",
       [](Graph& g) {
         Graph other;
         Fill(other, {Points(1, 1, 0, 0), Points(2, 8, 0, 0)});
         g = other;
       }},
      {"append a graph",
       [](Graph& g) {
         Graph other;
         Fill(other, {Points(-30, 30, 0, 0)});
         g += other;
       }},
      {"copyexact",
       [](Graph& g) {
         Graph other;
         Fill(other, {Points(4, 4, 0, 0), Points(6, 5, 0, 0)});
         g.copyexact(other);
       }},
      {"swap with a graph that was asked too",
       [](Graph& g) {
         Graph other;
         Fill(other, {Points(0, 0, 0, 0), Points(9, 9, 0, 0)});
         // Both graphs hold a kept extent at the swap, and each must go with its own points.
         other.extent();
         g.swap(other);
       }},
      {"resize below the count", [](Graph& g) { g.Resize(2); }},
      {"empty", [](Graph& g) { g.empty(); }},
      {"empty and refill",
       [](Graph& g) {
         g.empty();
         Fill(g, {Points(3, 3, 0, 0), Points(4, 9, 0, 0)});
       }},
  };
  for (const Mutation& m : mutations) {
    SCOPED_TRACE(m.name);
    Graph g;
    Fill(g, {Points(0, 0, 0, 0), Points(10, 5, 0, 0), Points(2, 20, 0, 0), Points(30, 20, 0, 0)});
    // Asking before the change is what gives the write something to outdate; without this call
    // every case would compute its extent for the first time.
    g.extent();  // kept from here on
    m.change(g);
    ExpectSameExtent(g.extent(), FreshExtent(g));
  }
}

// The marks live in the same slots; changing them leaves the extent alone.
TEST(ExtentTest, MarksDoNotChangeIt) {
  Graph g;
  Fill(g, {Points(-1, 2, 0, 0), Points(5, -3, 0, 0), Points(2, 8, 0, 0)});
  const DataExtent before = g.extent();
  g.selectall();
  g.unselectpoint(1);
  g.unselectall();
  g.selectpoint(1);
  g++;
  ExpectSameExtent(g.extent(), before);
  // From -1 to 5 is 6 in x, from -3 to 8 is 11 in y.
  EXPECT_FLOAT_EQ(before.x, 6);
  EXPECT_FLOAT_EQ(before.y, 11);
}

TEST(ExtentTest, PressAfterAWriteFindsThePointAsAFreshGraphDoes) {
  Graph g;
  Fill(g, {Points(0, 0, 0, 0), Points(10, 10, 0, 0), Points(20, 0, 0, 0)});
  EXPECT_EQ(SelectPoint(g, Points(11, 9, 0, 0)), 1);
  // Stretching x a hundredfold makes y decide: the kept extent must follow.
  g.setpoint(2, Points(2000, 0, 0, 0));
  Graph fresh;
  fresh.copyexact(g);
  // In fractions of the new extent, point 0 is 25/2000 by 0.5/10 away and point 1 is 15/2000 by
  // 9.5/10, so point 0 is nearer. With the old width of 20 the x parts would be 1.25 and 0.75, in
  // favour of point 1.
  EXPECT_EQ(SelectPoint(g, Points(25, 0.5f, 0, 0)), SelectPoint(fresh, Points(25, 0.5f, 0, 0)));
  EXPECT_EQ(SelectPoint(g, Points(25, 0.5f, 0, 0)), 0);
}

}  // namespace
