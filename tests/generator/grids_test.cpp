// Merging sample grids into one increasing sequence of times, and the
// checked conversion of sample counts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "generator/grids.h"

namespace {

// The range is a flat list of triples: first time, spacing and count. {0, 0.25f, 5} therefore
// stands for 0, 0.25, 0.5, 0.75 and 1, and six numbers make two grids.
struct MergeCase {
  const char* name;
  std::vector<float> range;
  std::vector<float> expected;
};

TEST(MergedTimes, GiveTheSortedUnionOfTheGridsOnce) {
  const MergeCase cases[] = {
      {"one grid", {0, 0.25f, 5}, {0, 0.25f, 0.5f, 0.75f, 1}},
      {"coarse grid inside a fine one", {0, 0.5f, 3, 0, 0.25f, 5}, {0, 0.25f, 0.5f, 0.75f, 1}},
      {"fine grid first", {0, 0.25f, 5, 0, 0.5f, 3}, {0, 0.25f, 0.5f, 0.75f, 1}},
      {"interleaved grids", {0, 1, 3, 0.5f, 1, 2}, {0, 0.5f, 1, 1.5f, 2}},
      {"one grid after the other", {10, 1, 2, 0, 1, 2}, {0, 1, 10, 11}},
      {"three identical grids", {1, 2, 3, 1, 2, 3, 1, 2, 3}, {1, 3, 5}},
      {"a grid standing still repeats its time", {2, 0, 3, 0, 1, 3}, {0, 1, 2, 2, 2}},
      {"a count truncated toward zero", {0, 1, 2.9f}, {0, 1}},
      {"a negative count gives nothing", {0, 1, -4, 5, 1, 1}, {5}},
      {"no grids", {}, {}},
  };
  for (const MergeCase& c : cases) {
    // The limit of 1000 is far above each union here, so no case is cut short by it.
    const std::vector<float> got = MergedTimes(GridsFromRange(c.range), 1000);
    // A wrong size must end the test here, because the loop below indexes expected by the
    // positions of got.
    ASSERT_EQ(got.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_FLOAT_EQ(got[i], c.expected[i]) << c.name << ", time " << i;
  }
}

TEST(MergedTimes, StopOneTimePastTheLimit) {
  // The result may be one longer than the limit: 100 times with a limit of 10 give 11, so a size
  // above the limit tells the caller that the union was cut.
  EXPECT_EQ(MergedTimes(GridsFromRange({0, 1, 100}), 10).size(), 11u);
  EXPECT_EQ(MergedTimes(GridsFromRange({0, 1, 100}), 0).size(), 1u);
}

TEST(Minimum, LeavesTheValueWhenEveryGridIsExhausted) {
  std::vector<SampleGrid> grids{{0, 1, 1, 0}};
  float value = 7;
  EXPECT_EQ(minimum(grids, value), 1);
  EXPECT_EQ(value, 0);
  // The first call used up the grid's single time. Setting 7 again makes an unwanted write by the
  // second call visible.
  value = 7;
  EXPECT_EQ(minimum(grids, value), 0);
  EXPECT_EQ(value, 7);
}

TEST(Minimum, ATimeThatIsNotANumberStillMovesOn) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // NaN is unequal even to itself, so a merge that moved a grid on only when its time equals the
  // minimum would never leave it. All three counts must still be used up.
  EXPECT_EQ(MergedTimes(GridsFromRange({nan, 1, 3}), 1000).size(), 3u);
}

TEST(Trunc32, TruncatesTowardZeroAndSaturates) {
  struct Case {
    float x;
    std::int32_t expected;
  };
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Values such as 3e9 lie above 2147483647, where a plain cast from float is undefined. They stop
  // at the nearer end of the range instead, and NaN becomes 0.
  const Case cases[] = {
      {101.9f, 101}, {-50.7f, -50}, {0.5f, 0}, {3e9f, kMax}, {-3e9f, kMin}, {1e30f, kMax},
      {std::numeric_limits<float>::infinity(), kMax}, {std::numeric_limits<float>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(trunc32(c.x), c.expected) << c.x;
}

}  // namespace
