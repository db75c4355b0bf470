// The nine waveforms against their closed forms, the window, the grids, the
// refusals, and the room reserved once for the merged samples.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "generator/waveform.h"
#include "platform/messages.h"
#include "tests/generator/periodic_forms.h"
#include "tests/support/large_data.h"
#include "tests/support/recorded_boxes.h"

namespace {

// A unit wave with its maximum at 0, inside the window -10 ... 10.
WaveParams Unit() {
  // The amplitude, baseline, peak and the two fields keep the defaults of WaveParams; the expected
  // values count on an amplitude of 1 and on 0 for the others.
  WaveParams w;
  w.start = -10;
  w.stop = 10;
  w.rate = 1;
  w.numpoints = 1;
  w.freq = 1;
  return w;
}

// Each call starts from a new Unit(), so a change made for one row can't reach another. The plain
// function pointer accepts only lambdas that capture nothing.
WaveParams With(void (*change)(WaveParams&)) {
  WaveParams w = Unit();
  change(w);
  return w;
}

// The value at one time: a grid of one sample there.
float ValueAt(int fnc, const WaveParams& w, float t) {
  Graph g;
  // The list is start, spacing and count, and it takes the place of the grid in w; the window in w
  // still applies.
  EXPECT_TRUE(waveform(g, fnc, w, {t, 1, 1}));
  EXPECT_EQ(g.numelements(), 1);
  EXPECT_EQ(g.getpoint(0).x, t);
  return g.getpoint(0).y;
}

// Each row carries its own full set of parameters, so rows can be added or reordered freely.
struct ValueCase {
  const char* name;
  int fnc;
  WaveParams w;
  float t, expected;
};

// The fixture's recorder lets a test confirm that no message box appeared; waveform() hands its
// errors back in the Outcome instead.
class WaveformTest : public RecordingFixture {};

TEST_F(WaveformTest, ValuesFollowTheClosedForms) {
  // The sine peaks at w.peak, giving 1 + 2 = 3 in the first row. field1 is a percentage or a
  // fraction: 0.2 at frequency 1 reaches 0.1 to either side, so 0.09 gives 5 + 1 = 6 and 0.11
  // gives the baseline 5. The glissando from 1 to 3 over one unit of time has gone through t + t *
  // t periods: 0.3125 at 0.25, whose sine is 0.9239, and 0.75 at 0.5, whose sine is -1.
  const ValueCase cases[] = {
      {"sine at its peak", kSine, With([](WaveParams& w) { w.peak = 0.1f; w.amp = 2; w.base = 1; }), 0.1f, 3},
      {"sine a quarter period on", kSine, With([](WaveParams& w) { w.freq = 2; }), 0.125f, 0},
      {"sine half a period on", kSine, With([](WaveParams& w) { w.freq = 2; }), 0.25f, -1},
      {"saw at its peak", kSawTooth, With([](WaveParams& w) { w.amp = 2; w.base = 1; }), 0, 3},
      {"saw a quarter on", kSawTooth, Unit(), 0.25f, 0.5f},
      {"saw half on", kSawTooth, Unit(), 0.5f, 0},
      {"saw three quarters on", kSawTooth, Unit(), 0.75f, -0.5f},
      {"square 50 % is a pulse around the peak", kSquare, With([](WaveParams& w) { w.field1 = 50; }), 0.2f, 1},
      {"square 50 % ends at a quarter", kSquare, With([](WaveParams& w) { w.field1 = 50; }), 0.3f, 0},
      {"square duty as a fraction", kSquare, With([](WaveParams& w) { w.field1 = 0.2f; w.base = 5; }), 0.11f, 5},
      {"square duty as a fraction, inside", kSquare, With([](WaveParams& w) { w.field1 = 0.2f; w.base = 5; }), 0.09f, 6},
      {"square without duty is high at the peak", kSquare, Unit(), 0, 1},
      {"square without duty is low half a period on", kSquare, Unit(), 0.5f, -1},
      {"triangle 50 % top at the peak", kTriangle, With([](WaveParams& w) { w.field1 = 50; }), 0, 1},
      {"triangle 50 % half way down", kTriangle, With([](WaveParams& w) { w.field1 = 50; }), 0.125f, 0.5f},
      {"triangle 50 % past its base", kTriangle, With([](WaveParams& w) { w.field1 = 50; }), 0.3f, 0},
      {"triangle without duty at the peak", kTriangle, Unit(), 0, 1},
      {"triangle without duty half on", kTriangle, Unit(), 0.5f, -1},
      {"gaussian at half its FWHM", kGaussian, With([](WaveParams& w) { w.fwhm = 0.5f; }), 0.25f, 0.50141935f},
      {"gaussian near the peak", kGaussian, With([](WaveParams& w) { w.fwhm = 0.5f; }), 0.1f, 0.8954311f},
      {"gaussian left of the peak", kGaussian, With([](WaveParams& w) { w.fwhm = 0.5f; }), -0.4f, 0.17081059f},
      {"gaussian without width is the baseline", kGaussian, With([](WaveParams& w) { w.base = 0.5f; }), 0, 0.5f},
      {"sinc at its peak", kSinc, With([](WaveParams& w) { w.fwhm = 1; w.amp = 3; }), 0, 3},
      {"sinc at half its FWHM", kSinc, With([](WaveParams& w) { w.fwhm = 1; }), 0.5f, 0.5f},
      {"sinc near the peak", kSinc, With([](WaveParams& w) { w.fwhm = 1; }), 0.2f, 0.9069059f},
      {"sinc without width uses pi", kSinc, Unit(), 0.5f, 0.63661977f},
      {"exponential one decay on", kExponential, With([](WaveParams& w) { w.peak = 1; w.field1 = 2; }), 3, 0.36787944f},
      {"exponential before the peak", kExponential, With([](WaveParams& w) { w.peak = 1; w.base = 2; }), 0.5f, 2},
      {"exponential without decay decays in 1", kExponential, Unit(), 0.25f, 0.77880078f},
      {"exponential far on is the baseline", kExponential, With([](WaveParams& w) { w.field1 = 0.1f; w.base = 1; }), 9, 1},
      {"double exp. equal rates", kDoubleExp, With([](WaveParams& w) { w.field1 = 1; w.field2 = 1; }), 1, 0.64805427f},
      {"double exp. at its peak", kDoubleExp, With([](WaveParams& w) { w.field1 = 2; w.field2 = 1; w.peak = 1; }), 1, 1},
      {"double exp. decay", kDoubleExp, With([](WaveParams& w) { w.field1 = 2; w.field2 = 1; }), 1, 0.36923918f},
      {"double exp. rise", kDoubleExp, With([](WaveParams& w) { w.field1 = 2; w.field2 = 1; }), -0.5f, 0.81848198f},
      {"double exp. without rates", kDoubleExp, With([](WaveParams& w) { w.field1 = 2; w.base = 4; }), 0, 4},
      {"double exp. far off is the baseline", kDoubleExp, With([](WaveParams& w) { w.field1 = 20; w.field2 = 20; w.base = 1; }), 9, 1},
      {"glissando", kGlissando, With([](WaveParams& w) { w.start = 0; w.stop = 1; w.fstart = 1; w.fstop = 3; }), 0.25f, 0.92387953f},
      {"glissando mid-way", kGlissando, With([](WaveParams& w) { w.start = 0; w.stop = 1; w.fstart = 1; w.fstop = 3; }), 0.5f, -1},
      {"glissando later", kGlissando, With([](WaveParams& w) { w.start = 0; w.stop = 1; w.fstart = 1; w.fstop = 3; }), 0.8f, 0.36812455f},
      {"outside the window is 0, not the baseline", kSine, With([](WaveParams& w) { w.start = 1; w.base = 7; }), 0.5f, 0},
      {"the window includes its ends", kSine, With([](WaveParams& w) { w.start = 0; w.stop = 0.5f; w.base = 7; }), 0.5f, 6},
  };
  // The tolerance of 2e-5 is tight enough to hold the gaussian to 0.50142 at half its FWHM; a
  // curve passing through exactly 0.5 would fail.
  for (const ValueCase& c : cases) EXPECT_NEAR(ValueAt(c.fnc, c.w, c.t), c.expected, 2e-5) << c.name;
  EXPECT_TRUE(rec.boxes.empty());
}

// The values come in the graph's own order, so comparing them also checks the order of the
// samples.
std::vector<float> Values(const Graph& g) {
  std::vector<float> ys;
  for (std::int32_t i = 0; i < g.numelements(); ++i) ys.push_back(g.getpoint(i).y);
  return ys;
}

// With base 1 and amplitude 2, samples a quarter period apart from a peak on read 3, 1, -1, 1, 3.
// The arguments set the window; without a grid list the samples also begin at start.
WaveParams FiveSamples(float start, float stop) {
  WaveParams w;
  w.start = start;
  w.stop = stop;
  w.amp = 2;
  w.base = 1;
  w.freq = 1;
  w.rate = 0.25f;
  w.numpoints = 5;
  return w;
}

void ExpectNear(const std::vector<float>& got, const std::vector<float>& expected) {
  // The size is asserted first because the loop indexes both vectors by the length of one. ASSERT
  // leaves only this helper, which must return void for that; the calling test goes on.
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-5) << "sample " << i;
}

TEST_F(WaveformTest, TheDefaultGridStartsAtTheWindow) {
  Graph g;
  // An empty list means the grid from the parameters: numpoints samples, rate apart, from the
  // start of the window.
  EXPECT_TRUE(waveform(g, kSine, FiveSamples(0, 1), {}));
  ExpectNear(Values(g), {3, 1, -1, 1, 3});
  for (std::int32_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(g.getpoint(i).x, 0.25f * i);
}

struct PeriodsCase {
  const char* name;
  int fnc;
  // Goes into field1 as a percentage and, divided by 100, into the closed form as its duty.
  float percent;
  double (*shape)(double, double);
};

// Five periods in 101 samples against the closed forms; the peak lies off
// the grid so that no sample falls on a jump or a corner.
TEST_F(WaveformTest, PeriodicWavesRepeatOverSeveralPeriods) {
  const PeriodsCase cases[] = {
      {"saw tooth", kSawTooth, 0, periodic::Falling}, {"square", kSquare, 0, periodic::HighHalf},
      {"square 30 %", kSquare, 30, periodic::Pulse},  {"triangle", kTriangle, 0, periodic::Tent},
      {"triangle 30 %", kTriangle, 30, periodic::TentPulse},
  };
  for (const PeriodsCase& c : cases) {
    WaveParams w = FiveSamples(0, 1);
    // Sample 5 shows the effect of the shift: 5 * (0.05 - 0.002) = 0.24 periods, clearly inside
    // the quarter where the square turns low, instead of exactly on it.
    w.peak = 0.002f;
    w.freq = 5;
    w.rate = 0.01f;
    w.numpoints = 101;
    w.field1 = c.percent;
    Graph g;
    ASSERT_TRUE(waveform(g, c.fnc, w, {}));
    ASSERT_EQ(g.numelements(), 101) << c.name;
    for (std::int32_t i = 0; i < 101; ++i) {
      // Computed from the index, so no error builds up along the samples.
      const double t = i / 100.0;
      EXPECT_NEAR(g.getpoint(i).x, t, 1e-6) << c.name << " sample " << i;
      // The 1 and the 2 are the base and amplitude set by FiveSamples.
      EXPECT_NEAR(g.getpoint(i).y, 1 + 2 * c.shape(5 * (t - 0.002), c.percent / 100.0), 2e-5) << c.name << " at " << t;
    }
  }
}

TEST_F(WaveformTest, SamplesOutsideTheWindowAreZero) {
  Graph g;
  ASSERT_TRUE(waveform(g, kSine, FiveSamples(0.3f, 0.7f), {0, 0.25f, 5}));
  // Of the times 0, 0.25, 0.5, 0.75 and 1 only 0.5 lies within 0.3 to 0.7, and gives 1 - 2 = -1.
  // The others keep their points, with 0 rather than the baseline 1.
  ExpectNear(Values(g), {0, 0, -1, 0, 0});
}

TEST_F(WaveformTest, GridsMergeIntoOneSamplingOfTheirUnion) {
  Graph g;
  // Two triples: 0, 0.5, 1 and 0, 0.25 up to 1. The three times they share are sampled once, so 5
  // points result and not 8.
  ASSERT_TRUE(waveform(g, kSine, FiveSamples(0, 1), {0, 0.5f, 3, 0, 0.25f, 5}));
  ASSERT_EQ(g.numelements(), 5);
  ExpectNear(Values(g), {3, 1, -1, 1, 3});
}

TEST_F(WaveformTest, PointsAreAppendedToWhatTheGraphHolds) {
  Graph g;
  // A point held beforehand shows that waveform() neither clears nor overwrites: it stays at index
  // 0 and the five new ones take 1 to 5.
  g.addpoint(Points(-1, 42, 0, 0));
  ASSERT_TRUE(waveform(g, kSine, FiveSamples(0, 1), {}));
  ASSERT_EQ(g.numelements(), 6);
  EXPECT_EQ(g.getpoint(0).y, 42);
  EXPECT_FLOAT_EQ(g.getpoint(5).x, 1);
}

TEST_F(WaveformTest, NothingToSampleGivesNoPoints) {
  struct Case {
    const char* name;
    int fnc;
    WaveParams w;
  };
  // These cases succeed with no points and no message, so a caller can't tell them from the result
  // alone. The last two rows rely on kSine being the lowest waveform code and kGlissando the
  // highest.
  const Case cases[] = {
      {"no samples", kSine, With([](WaveParams& w) { w.numpoints = 0; })},
      {"no spacing", kSine, With([](WaveParams& w) { w.rate = 0; })},
      {"glissando without a span", kGlissando, With([](WaveParams& w) { w.stop = w.start; })},
      {"code below the list", kSine - 1, Unit()},
      {"code above the list", kGlissando + 1, Unit()},
  };
  for (const Case& c : cases) {
    Graph g;
    // The list asks for three samples of its own, so a zero numpoints or rate in the parameters
    // stops the work even when a list is given.
    EXPECT_TRUE(waveform(g, c.fnc, c.w, {0, 1, 3})) << c.name;
    EXPECT_EQ(g.numelements(), 0) << c.name;
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(WaveformTest, MalformedGridListsAreInternalErrors) {
  struct Case {
    std::vector<float> range;
    const char* text;
  };
  // Thirty values are ten whole triples, so the second row passes the check for a multiple of 3
  // and fails on the size alone.
  const Case cases[] = {
      {{0, 1}, "Internal error:  waveform():rsize  field size is not a multiple of 3"},
      {std::vector<float>(30, 1.0f), "Internal error:  waveform():rsize  field size is larger than an arbitrary value"},
  };
  for (const Case& c : cases) {
    Graph g;
    const Outcome made = waveform(g, kSine, Unit(), c.range);
    EXPECT_FALSE(made);
    EXPECT_EQ(g.numelements(), 0);
    // Must be an ASSERT, since the lines below read the first message.
    ASSERT_EQ(made.messages.size(), 1u);
    EXPECT_EQ(made.messages[0].text, c.text);
    EXPECT_EQ(made.messages[0].caption, "Quorda");
    EXPECT_EQ(made.messages[0].style, MB_ICONSTOP);
  }
  EXPECT_TRUE(rec.boxes.empty());
}

// 16 bytes a slot, one slot spare: the most points a graph takes.
constexpr std::int32_t kMostPoints = 0xFFFAF / 16 - 2;

WaveParams ManySamples(std::int32_t n) {
  // The spacing stays 1 from Unit(), so the samples lie at 0, 1, 2 up to n - 1, all within the
  // window for every count that is meant to succeed.
  WaveParams w = Unit();
  w.numpoints = n;
  w.start = 0;
  w.stop = 1e6f;
  return w;
}

TEST_F(WaveformTest, ColumnsSharingTheirTimesFitWhereTheirSumWouldNot) {
  // Three times 21844 is 65532, above the 65528 that kMostPoints works out to. The room must
  // therefore be reckoned from the merged times, not from the sum of the columns.
  const float n = 21844;
  Graph g;
  EXPECT_TRUE(waveform(g, kSine, ManySamples(1), {0, 1, n, 0, 1, n, 0, 1, n}));
  EXPECT_EQ(g.numelements(), 21844);
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(WaveformTest, TheFullestGraphStillFits) {
  Graph g;
  EXPECT_TRUE(waveform(g, kSine, ManySamples(kMostPoints), {}));
  EXPECT_EQ(g.numelements(), kMostPoints);
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(WaveformTest, ATooLargeResultIsReportedOnceAndNothingIsAppended) {
  struct Case {
    const char* name;
    WaveParams w;
    std::vector<float> range;
  };
  // The offsets 0, 0.5 and 0.25 keep the three columns from sharing any time, so all 90000 samples
  // count. The largest 32-bit count would overflow if it were multiplied by the 16 bytes of a slot
  // in 32 bits.
  const Case cases[] = {
      {"one sample too many", ManySamples(kMostPoints + 1), {}},
      {"three disjoint columns", ManySamples(1), {0, 1, 30000, 0.5f, 1, 30000, 0.25f, 1, 30000}},
      {"a count beyond 32 bits", ManySamples(std::numeric_limits<std::int32_t>::max()), {}},
  };
  for (const Case& c : cases) {
    // Names the row in failures reported from inside ExpectKept, which doesn't know the case.
    SCOPED_TRACE(c.name);
    Graph g;
    g.addpoint(Points(-1, 42, 0, 0));
    const Outcome made = waveform(g, kSine, c.w, c.range);
    EXPECT_FALSE(made.ok);
    // Only the point added beforehand is left: a refusal comes before anything is appended, not
    // half way through.
    EXPECT_EQ(g.numelements(), 1);
    ExpectKept(made, {kMemoryLimitText});
    // The graph holds no message of its own, so a caller that gathers both sources reports the
    // limit once.
    ExpectKept(g.takeMemoryMessages(), {});
  }
}

TEST_F(WaveformTest, AFullGraphTakesNoMore) {
  Graph g;
  ASSERT_TRUE(waveform(g, kSine, ManySamples(kMostPoints), {}));
  // One sample would fit an empty graph; it is refused because the points already held count
  // towards the limit.
  const Outcome made = waveform(g, kSine, ManySamples(1), {});
  EXPECT_FALSE(made.ok);
  EXPECT_EQ(g.numelements(), kMostPoints);
  ExpectKept(made, {kMemoryLimitText});
}

// Large Data lifts the limit that follows from the graph's: three times
// the fullest graph, each sample at its own time.
TEST_F(WaveformTest, LargeDataMakesSamplesPastTheFullestGraph) {
  // Needs a name: an unnamed object would be destroyed at the end of this statement, before the
  // waveform is made.
  const LargeDataScope large;
  Graph g;
  EXPECT_TRUE(waveform(g, kSine, ManySamples(3 * kMostPoints), {}));
  ASSERT_EQ(g.numelements(), 3 * kMostPoints);
  // The last time is 196583, well below 2^24, so it is exact in a float and can be compared for
  // equality.
  EXPECT_EQ(g.getpoint(3 * kMostPoints - 1).x, static_cast<float>(3 * kMostPoints - 1));
  ExpectKept(g.takeMemoryMessages(), {});
  EXPECT_TRUE(rec.boxes.empty());
}

}  // namespace
