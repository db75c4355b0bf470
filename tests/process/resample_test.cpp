// Resampling to a uniform step: the grid anchored at the first point, the
// last point closing the result, unsorted and frequency-store data, and the
// refusals; then command 67 through the main window.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "process/resample.h"
#include "tests/process/graphs.h"

namespace {

// Resamples small graphs to a uniform step and compares the result with worked points, then checks
// what happens when a resample is refused. The table cases go through Fill and Resample, which
// rewrites the graph in place, and ExpectPoints compares within a small tolerance. Resample
// reports through the Outcome it returns and opens no box; the refusal test passes that Outcome to
// ShowOutcome, and only then do boxes appear in the recording platform.
struct ResampleCase {
  const char* name;
  std::vector<Points> input;
  float delta;
  std::vector<Points> expected;
  // When set, the graph gets a format whose y and z are interpolated as magnitude and phase.
  // Halfway between (1, 0) and (0, 1) that gives magnitude 1 at 45 degrees, about (0.707, 0.707),
  // where straight lines would give (0.5, 0.5).
  bool frequencyStore = false;
};

void PrintTo(const ResampleCase& c, std::ostream* os) { *os << c.name; }


class ResampleTest : public ::testing::TestWithParam<ResampleCase> {
 protected:
  RecordingPlatform rec;
};

TEST_P(ResampleTest, SamplesTheUniformGrid) {
  const ResampleCase& c = GetParam();
  Graph g;
  Fill(g, c.input);
  if (c.frequencyStore) g.setformat(DataType(5, 0, 1, "%E %E\r\n"));
  // A zero step and a single point also count as success; they just leave the points as they were.
  EXPECT_TRUE(Resample(g, c.delta).ok) << c.name;
  ExpectPoints(g, c.expected, c.name);
  EXPECT_TRUE(rec.boxes.empty()) << c.name;
}

// The last point is added when it lies at least half a step past the last grid sample: with step
// 4, 10 is 2 past 8 and is kept; with step 3 it is only 1 past 9 and is dropped. Unsorted data are
// sampled along the line in index order, so x may run back. The negative zeros matter because
// atan2(-0, -0) is -pi, which would turn the middle sample to (0, -1) instead of (1, 0). Values
// near the float limit need wider intermediates, since 3e38 - (-3e38) overflows a float.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResampleTest,
    ::testing::Values(
        ResampleCase{"StepOne", {P(0, 0), P(1, 10), P(3, 30)}, 1, {P(0, 0), P(1, 10), P(2, 20), P(3, 30)}},
        ResampleCase{"LastPointWithinHalfAStep", {P(0, 0), P(1, 10), P(3, 30)}, 2, {P(0, 0), P(2, 20), P(3, 30)}},
        ResampleCase{"LastPointBeyondHalfAStep", {P(0, 0), P(10, 10)}, 3, {P(0, 0), P(3, 3), P(6, 6), P(9, 9)}},
        ResampleCase{"LastPointExactlyHalfAStep", {P(0, 0), P(10, 10)}, 4, {P(0, 0), P(4, 4), P(8, 8), P(10, 10)}},
        ResampleCase{"NegativeStepIsItsSize", {P(0, 0), P(10, 10)}, -4, {P(0, 0), P(4, 4), P(8, 8), P(10, 10)}},
        ResampleCase{"VerticalSegmentContributesNothing",
                     {P(0, 0), P(1, 1), P(1, 5), P(2, 6)},
                     0.5f,
                     {P(0, 0), P(0.5f, 0.5f), P(1, 5), P(1.5f, 5.5f), P(2, 6)}},
        ResampleCase{"ZIsInterpolatedToo", {P(0, 0, 0), P(2, 2, 4)}, 1, {P(0, 0, 0), P(1, 1, 2), P(2, 2, 4)}},
        ResampleCase{"UnsortedDataFollowTheLine",
                     {P(0, 0), P(2, 20), P(1, 10)},
                     1,
                     {P(0, 0), P(1, 10), P(2, 20), P(1, 10)}},
        ResampleCase{"DescendingData", {P(10, 0), P(0, 10)}, 5, {P(10, 0), P(5, 5), P(0, 10)}},
        ResampleCase{"FrequencyStoreInMagnitudeAndPhase",
                     {P(0, 1, 0), P(2, 0, 1)},
                     1,
                     {P(0, 1, 0), P(1, std::sqrt(0.5f), std::sqrt(0.5f)), P(2, 0, 1)},
                     true},
        ResampleCase{"FrequencyStoreZeroHasPhaseZero",
                     {P(0, -0.0f, -0.0f), P(2, 2, 0)},
                     1,
                     {P(0, 0, 0), P(1, 1, 0), P(2, 2, 0)},
                     true},
        ResampleCase{"SlopeBeyondTheFloatRange",
                     {P(0, -3e38f), P(1, 3e38f)},
                     0.5f,
                     {P(0, -3e38f), P(0.5f, 0), P(1, 3e38f)}},
        ResampleCase{"MagnitudeSquaredBeyondTheFloatRange",
                     {P(0, 0x1p64f, 0), P(2, 0x1p66f, 0)},
                     1,
                     {P(0, 0x1p64f, 0), P(1, 0x2.8p64f, 0), P(2, 0x1p66f, 0)},
                     true},
        ResampleCase{"ComponentBeyondTheFloatRangeIsHeldAtTheLimit",
                     {P(0, 3.3e38f, 1.2e38f), P(2, 3.3e38f, -1.2e38f)},
                     1,
                     {P(0, 3.3e38f, 1.2e38f), P(1, FLT_MAX, 0), P(2, 3.3e38f, -1.2e38f)},
                     true},
        ResampleCase{"ZeroStepChangesNothing", {P(0, 0), P(3, 3)}, 0, {P(0, 0), P(3, 3)}},
        ResampleCase{"OnePointChangesNothing", {P(4, 2)}, 1, {P(4, 2)}}),
    [](const ::testing::TestParamInfo<ResampleCase>& info) { return info.param.name; });

class ResampleRefusalTest : public ::testing::Test {
 protected:
  RecordingPlatform rec;
  Graph g;
};

TEST_F(ResampleRefusalTest, SamplesCarryNoMarksAndTheHeaderStays) {
  // The first two points are marked, so a mark copied or interpolated into a sample would show up
  // below.
  Fill(g, {Points(0, 0, 0, 1), Points(1, 1, 0, 1), Points(4, 4, 0, 0)});
  g.setformat(DataType(3, 0, 1, "%E %E %E\r\n"));
  g.setmode(kEditMode);
  EXPECT_TRUE(Resample(g, 1).ok);
  ASSERT_EQ(g.numelements(), 5);
  for (const Points& p : PointsOf(g)) EXPECT_EQ(p.w, 0.0f);
  EXPECT_TRUE(g.getformat().IsXYZ());
  EXPECT_EQ(g.mode(), kEditMode);
}

TEST_F(ResampleRefusalTest, FillsAGraphUpToItsLimit) {
  Fill(g, {P(0, 0), P(62000, 31000)});
  EXPECT_TRUE(Resample(g, 1).ok);
  // Both ends are samples, hence one more than the 62,000 steps; the last point falls on the grid
  // and must not appear twice. Whole and half values of this size are exact in a float, so == is
  // fair.
  ASSERT_EQ(g.numelements(), 62001);
  EXPECT_EQ(g.getpoint(31000), P(31000, 15500));
  EXPECT_EQ(g.getpoint(62000), P(62000, 31000));
  EXPECT_TRUE(rec.boxes.empty());
}

struct RefusalCase {
  const char* name;
  std::vector<Points> input;
  float delta;
  std::vector<std::string> messages;
};

TEST_F(ResampleRefusalTest, RefusalsLeaveTheGraphUnchanged) {
  const std::string tooMany =
      "There seem to be too many points using this resample size.\nLook for 2 points that are VERY close together.";
  const std::string noMemory = "Cannot allocate enough memory in Quorda:Resample()";
  const std::string limit = "Error:  reached memory limit for 80286 code";
  // A step of 1e-7 over a width of 1 means ten million samples and is turned down at once, while
  // 1e-5 means about 100,000 and fails only when the graph is asked for room, which adds the limit
  // message in front. Near 1e20 neighbouring floats are about 8.8e12 apart, so adding 1 never
  // moves the grid. In the last case both ends lie at x = 0 although the line runs 100,000 steps
  // out and back.
  const std::vector<RefusalCase> cases = {
      {"estimate above the limit", {P(0, 0), P(1, 1)}, 1e-7f, {tooMany}},
      {"reservation refused", {P(0, 0), P(1, 1)}, 1e-5f, {limit, noMemory}},
      {"grid that cannot advance", {P(1e20f, 0), P(2e20f, 1), P(1e20f, 2)}, 1, {tooMany}},
      {"excursion beyond the estimate", {P(0, 0), P(1e5f, 1), P(0, 2)}, 1, {limit, noMemory}},
  };
  for (const RefusalCase& c : cases) {
    // The cases share one recording, so boxes shown for the case before have to go first.
    rec.boxes.clear();
    Fill(g, c.input);
    const Outcome refused = Resample(g, c.delta);
    EXPECT_FALSE(refused.ok) << c.name;
    EXPECT_TRUE(rec.boxes.empty()) << c.name << ": the resample shows nothing itself";
    ShowOutcome(7, refused);
    EXPECT_EQ(PointsOf(g), c.input) << c.name;
    // This has to be fatal: the loop below indexes both lists, and back() needs at least one box.
    ASSERT_EQ(rec.boxes.size(), c.messages.size()) << c.name;
    for (std::size_t i = 0; i < c.messages.size(); ++i) {
      EXPECT_EQ(rec.boxes[i].text, c.messages[i]) << c.name;
      EXPECT_EQ(rec.boxes[i].caption, "Quorda") << c.name;
    }
    for (std::size_t i = 0; i + 1 < rec.boxes.size(); ++i) EXPECT_EQ(rec.boxes[i].owner, 0) << c.name << ": the limit has no owner";
    // The resample's own message comes last and belongs to the window passed to ShowOutcome; only
    // the advice about too many points carries the information icon.
    const MessageBoxRequest& own = rec.boxes.back();
    EXPECT_EQ(own.owner, 7) << c.name;
    EXPECT_EQ(own.style, own.text == tooMany ? MB_ICONINFORMATION : MB_OK) << c.name;
  }
}

}  // namespace
