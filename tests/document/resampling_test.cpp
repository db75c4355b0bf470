// Resampling the document as the Resample dialog and Resample Min do it:
// the step worked out from what is typed into one of the dialog's linked
// fields, the refusals that only beep, and the current point kept.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "document/resampling.h"
#include "resources/resampbox.h"
#include "tests/process/graphs.h"

namespace {

// Points on the line y = 10 x at the x values given.
std::vector<Points> OnLine(const std::vector<float>& xs) {
  std::vector<Points> out;
  for (float x : xs) out.push_back(P(x, 10 * x));
  return out;
}

struct TypedCase {
  const char* name;
  std::vector<float> xs;  // of points on y = 10 x
  int field;
  std::string typed;
  std::vector<float> expectedXs;  // empty: refused with a beep, the points unchanged
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class ResampleTypedTest : public ::testing::TestWithParam<TypedCase> {};

// An even walk from the first x by the step, on the line: every sample is
// again on y = 10 x. The step typed without its sign; a step of 0 or one
// that is no number is 1; N points over a span s is the step s / (N - 1);
// an empty text keeps the average spacing, span / count.
TEST_P(ResampleTypedTest, ResamplesAtTheStepTheDialogWorksOut) {
  const TypedCase& c = GetParam();
  Document d;
  Fill(d.graph, OnLine(c.xs));
  const Outcome told = ResampleTyped(d, c.field, c.typed);
  if (c.expectedXs.empty()) {
    EXPECT_FALSE(told.ok) << c.name;
    ASSERT_EQ(told.messages.size(), 1u) << c.name;
    EXPECT_TRUE(told.messages[0].beepOnly) << c.name;
    ExpectPoints(d.graph, OnLine(c.xs), c.name);
    // Refused, the dialog is cancelled, and that has always counted as a change.
    EXPECT_EQ(d.bNeedSave, c.xs.empty() ? 0 : 1) << c.name;
    return;
  }
  EXPECT_TRUE(told.ok) << c.name;
  EXPECT_TRUE(told.messages.empty()) << c.name;
  ExpectPoints(d.graph, OnLine(c.expectedXs), c.name);
  EXPECT_EQ(d.bNeedSave, 1) << c.name;
}

const std::vector<float> kZeroToThree = {0, 1, 2, 3};
const std::vector<float> kHalves = {0, 0.5f, 1, 1.5f, 2, 2.5f, 3};

INSTANTIATE_TEST_SUITE_P(Fields, ResampleTypedTest,
                         ::testing::Values(
                             TypedCase{"units per sample", kZeroToThree, kResampUnitsPerSample, "0.5", kHalves},
                             TypedCase{"units per sample, its sign dropped", kZeroToThree, kResampUnitsPerSample, "-0.5", kHalves},
                             TypedCase{"units per sample of 0 is 1", {0, 0.5f, 1, 1.5f, 2}, kResampUnitsPerSample, "0", {0, 1, 2}},
                             TypedCase{"samples per unit", kZeroToThree, kResampSamplesPerUnit, "2", kHalves},
                             TypedCase{"samples per unit, 4", {0, 1}, kResampSamplesPerUnit, "4", {0, 0.25f, 0.5f, 0.75f, 1}},
                             TypedCase{"number of points", kZeroToThree, kResampNewNumPoints, "7", kHalves},
                             TypedCase{"number of points truncated", kZeroToThree, kResampNewNumPoints, "7.9", kHalves},
                             TypedCase{"nothing typed: the average spacing", kZeroToThree, kResampNewNumPoints, "",
                                       {0, 0.75f, 1.5f, 2.25f, 3}},
                             TypedCase{"one point is refused", {0, 1, 2}, kResampNewNumPoints, "1", {}},
                             TypedCase{"no number of points is refused", {0, 1, 2}, kResampNewNumPoints, "many", {}},
                             TypedCase{"a single point is refused untyped", {4}, kResampUnitsPerSample, "", {}},
                             TypedCase{"no points only beep", {}, kResampUnitsPerSample, "1", {}}));

TEST(ResampleTypedTest, AStepThatMakesTooManyPointsIsRefusedWithItsBoxAndCountsAsAChange) {
  Document d;
  Fill(d.graph, OnLine({0, 1}));
  const Outcome told = ResampleTyped(d, kResampUnitsPerSample, "1e-7");
  EXPECT_FALSE(told.ok);
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_EQ(told.messages[0].text,
            "There seem to be too many points using this resample size.\nLook for 2 points that are VERY close together.");
  EXPECT_EQ(told.messages[0].style, static_cast<unsigned>(MB_ICONINFORMATION));
  ExpectPoints(d.graph, OnLine({0, 1}), "refused");
  EXPECT_EQ(d.bNeedSave, 1);  // as the window has always counted it
}

// The dialog's start: the extremes of unsorted data, the spacing as span
// over count, and the three forms of the new step.
TEST(ResampleStartTest, ShowsTheGraphsSpanCountAndAverageSpacing) {
  Graph g;
  Fill(g, OnLine({4, 0, 8, 2}));
  const ResampleChoice c = ResampleStart(g);
  EXPECT_EQ(c.bSorted, 0);
  EXPECT_EQ(c.numpoints, 4);
  EXPECT_EQ(c.strt, 0.0f);
  EXPECT_EQ(c.stp, 8.0f);
  EXPECT_EQ(c.rate, 2.0f);
  EXPECT_EQ(c.newrate, 2.0f);
  EXPECT_EQ(c.newratehz, 0.5f);
  EXPECT_EQ(c.newnumpoints, 4);
}

struct LinkCase {
  const char* name;
  int field;
  std::string typed;
  float newrate, newratehz;
  std::int32_t newnumpoints;
};

void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }

class ResampleLinkTest : public ::testing::TestWithParam<LinkCase> {};

// Over the span 0 to 8 of five points: a step d gives floor(8 / d) + 1
// points, N points the step 8 / (N - 1); untouched, the step is 8 / 5.
TEST_P(ResampleLinkTest, TheOtherFormsFollowTheOneTyped) {
  const LinkCase& c = GetParam();
  Graph g;
  Fill(g, OnLine({0, 2, 4, 6, 8}));
  ResampleChoice choice = ResampleStart(g);
  ResampleFieldTyped(choice, c.field, c.typed);
  EXPECT_FLOAT_EQ(choice.newrate, c.newrate) << c.name;
  EXPECT_FLOAT_EQ(choice.newratehz, c.newratehz) << c.name;
  EXPECT_EQ(choice.newnumpoints, c.newnumpoints) << c.name;
  EXPECT_EQ(ResampleAccepted(choice), c.newnumpoints > 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Links, ResampleLinkTest,
                         ::testing::Values(LinkCase{"step 0.5", kResampUnitsPerSample, "0.5", 0.5f, 2, 17},
                                           LinkCase{"step 3", kResampUnitsPerSample, "3", 3, 1 / 3.0f, 3},
                                           LinkCase{"step beyond the span", kResampUnitsPerSample, "20", 20, 0.05f, 1},
                                           LinkCase{"rate 4", kResampSamplesPerUnit, "4", 0.25f, 4, 33},
                                           LinkCase{"rate 0 is 1", kResampSamplesPerUnit, "0", 1, 1, 9},
                                           LinkCase{"5 points", kResampNewNumPoints, "5", 2, 0.5f, 5},
                                           LinkCase{"0 points is 1", kResampNewNumPoints, "0", 1, 1, 1},
                                           LinkCase{"another field changes nothing", kResampNumPointsLine, "3", 1.6f, 0.625f, 5}));

// Resample Min on steps 1, 0.5 and 1.5 walks at 0.5; the point current at
// x = 1 is current again where it stood, now point 2.
TEST(ResampleAtSmallestStepTest, WalksAtTheSmallestStepAndKeepsTheCurrentPoint) {
  Document d;
  Fill(d.graph, OnLine({0, 1, 1.5f, 3}));
  d.graph.selectpoint(1);
  const Outcome told = ResampleAtSmallestStep(d);
  EXPECT_TRUE(told.ok);
  EXPECT_TRUE(told.messages.empty());
  ExpectPoints(d.graph, OnLine(kHalves), "smallest step");
  ASSERT_TRUE(d.graph.isselected());
  EXPECT_EQ(d.graph.getselected(), 2);
  EXPECT_EQ(d.bNeedSave, 1);
}

TEST(ResampleAtSmallestStepTest, AnEmptyGraphOnlyBeeps) {
  Document d;
  const Outcome told = ResampleAtSmallestStep(d);
  EXPECT_FALSE(told.ok);
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_TRUE(told.messages[0].beepOnly);
  EXPECT_EQ(d.bNeedSave, 0);
}

}  // namespace
