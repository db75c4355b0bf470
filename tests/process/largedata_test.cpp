// Large Data and the limits of the process room that follow from the
// graph's: Smooth past 32,764 points, Resample past 1,048,495 samples.
#include <gtest/gtest.h>

#include <cstdint>

#include "process/resample.h"
#include "process/smooth.h"
#include "support/large_data.h"
#include "support/recorded_boxes.h"
#include "tests/process/graphs.h"

namespace {

class LargeDataProcess : public RecordingFixture {};

// Smooth puts a point between every two: 2 n - 1 of them, the old ones kept.
TEST_F(LargeDataProcess, SmoothRefinesPastTheLimitOfThePointsGraph) {
  const LargeDataScope large;
  Graph g;
  constexpr std::int32_t n = 40000;
  for (std::int32_t i = 0; i < n; ++i) g.addpoint(P(static_cast<float>(2 * i), static_cast<float>(i % 7)));
  const Outcome smoothed = SmoothGraph(g);
  EXPECT_TRUE(smoothed.ok);
  ExpectKept(smoothed, {});
  ASSERT_EQ(g.numelements(), 2 * n - 1);
  for (std::int32_t i : {0, 1, 2 * n - 3, 2 * n - 2}) EXPECT_EQ(g.getpoint(i).x, static_cast<float>(i)) << i;
  EXPECT_EQ(g.getpoint(2 * n - 2).y, static_cast<float>((n - 1) % 7));
}

// Two points 2,000,000 apart at a step of 1: every whole x on the line
// y = x / 2 between them.
TEST_F(LargeDataProcess, ResampleMakesMoreSamplesThanItsOwnLimit) {
  const LargeDataScope large;
  Graph g;
  g.addpoint(P(0, 0));
  g.addpoint(P(2'000'000, 1'000'000));
  const Outcome resampled = Resample(g, 1);
  EXPECT_TRUE(resampled.ok);
  ExpectKept(resampled, {});
  ASSERT_EQ(g.numelements(), 2'000'001);
  for (std::int32_t i : {0, 1, 1'048'495, 1'048'496, 2'000'000}) {
    EXPECT_EQ(g.getpoint(i).x, static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(g.getpoint(i).y, static_cast<float>(i) / 2) << i;
  }
}

TEST_F(LargeDataProcess, WithLargeDataOffResampleKeepsItsLimit) {
  Graph g;
  g.addpoint(P(0, 0));
  g.addpoint(P(2'000'000, 1'000'000));
  EXPECT_FALSE(Resample(g, 1).ok);
  EXPECT_EQ(g.numelements(), 2);
}

}  // namespace
