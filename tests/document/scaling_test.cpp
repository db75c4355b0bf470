// Scale To on the document as its six fields give it: each axis mapped
// linearly, v' = to.min + (v - from.min) (to.max - to.min) / (from.max -
// from.min), and a field left empty keeps that limit.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "document/scaling.h"
#include "tests/process/graphs.h"

namespace {

struct ScaleCase {
  const char* name;
  std::vector<std::string> typed;
  std::vector<Points> expected;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

// x in [0, 2], y in [0, 4], z in [0, 1].
const std::vector<Points> kTwo = {P(0, 4, 1), P(2, 0, 0), P(1, 1, 0.5f)};

class ScaleToTypedTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleToTypedTest, MapsEachAxisOntoTheLimitsTyped) {
  const ScaleCase& c = GetParam();
  Document d;
  Fill(d.graph, kTwo);
  const Outcome told = ScaleToTyped(d, c.typed);
  EXPECT_TRUE(told.ok) << c.name;
  EXPECT_TRUE(told.messages.empty()) << c.name;
  ExpectPoints(d.graph, c.expected, c.name);
  EXPECT_EQ(d.bNeedSave, 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, ScaleToTypedTest,
    ::testing::Values(ScaleCase{"nothing typed", {"", "", "", "", "", ""}, kTwo},
                      ScaleCase{"fewer texts than fields", {}, kTwo},
                      ScaleCase{"x max only", {"", "10"}, {P(0, 4, 1), P(10, 0, 0), P(5, 1, 0.5f)}},
                      ScaleCase{"x mirrored", {"2", "0"}, {P(2, 4, 1), P(0, 0, 0), P(1, 1, 0.5f)}},
                      ScaleCase{"all three", {"-1", "1", "0", "8", "-1", "1"},
                                {P(-1, 8, 1), P(1, 0, -1), P(0, 2, 0)}},
                      ScaleCase{"z only, in exponent form", {"", "", "", "", "1e1", "2E1"},
                                {P(0, 4, 20), P(2, 0, 10), P(1, 1, 15)}}));

// A single x maps every point onto the new minimum.
TEST(ScaleToTypedTest, ASingleValueMapsOntoTheNewMinimum) {
  Document d;
  Fill(d.graph, {P(3, 1), P(3, 2)});
  EXPECT_TRUE(ScaleToTyped(d, {"5", "9"}).ok);
  ExpectPoints(d.graph, {P(5, 1), P(5, 2)}, "single x");
}

TEST(ScaleToTypedTest, NoPointsAreNoChange) {
  Document d;
  EXPECT_TRUE(ScaleToTyped(d, {"1", "2"}).ok);
  EXPECT_EQ(d.bNeedSave, 0);
}

}  // namespace
