/*
 * Exercises the conversion of a graph into sound samples, and the sample format, rate and memory
 * rules around it. Most conversion tests follow one path: Make() fills the graph, Convert() turns
 * it into samples and keeps the outcome in told, and Samples() reads the samples back as plain
 * ints. Refusals are checked in that outcome, while the recorded boxes show whether anything
 * reached the screen. A format has to be set before the conversion, because changing the sample
 * width drops the samples already held.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/graph.h"
#include "core/messagebox.h"
#include "core/outcome.h"
#include "platform/messages.h"
#include "sound/wave.h"
#include "support/large_data.h"
#include "support/recorded_boxes.h"

namespace {

class WaveTest : public RecordingFixture {
 protected:
  // Refills the graph from scratch, so a test can call it repeatedly. The kind stays 2 except
  // where a test wants a frequency store, which is 5.
  void Make(const std::vector<std::pair<float, float>>& xy, int kind = 2) {
    g.empty();
    g.setformat(DataType(kind, 0, 1, ""));
    for (const auto& [x, y] : xy) g += Points(x, y, 0, 0);
  }
  void Convert() { told = w.Convert(g); }

  // Picks the element type by the wave's current width: Squeek for 16 bits, Squek for 8. Widening
  // both to int lets one expected list serve either.
  std::vector<int> Samples() const {
    std::vector<int> out;
    for (std::int32_t i = 0; i < w.numelements(); ++i) {
      if (w.elementsize() == 16) {
        Squeek s;
        w.getpoint(i, s);
        out.push_back(s);
      } else {
        Squek s;
        w.getpoint(i, s);
        out.push_back(s);
      }
    }
    return out;
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const auto& b : rec.boxes) texts.push_back(b.text);
    return texts;
  }

  Graph g;
  Wave w;
  Outcome told;  // what the last conversion or format change told
};

TEST_F(WaveTest, NewWaveIsEightBitMonoAt11025) {
  EXPECT_EQ(w.getnumbits(), 8);
  EXPECT_EQ(w.elementsize(), 8);
  EXPECT_EQ(w.getnumchannels(), 1);
  EXPECT_EQ(w.getsamplerate(), 11025);
  EXPECT_EQ(w.numelements(), 0);
  EXPECT_EQ(w.getdevnum(), -1);
  EXPECT_EQ(w.getreps(), 1);
  // A count of 0 still reads back as 1, and a device number below zero reads back as -1, the value
  // that stands for no device.
  w.setreps(0);
  EXPECT_EQ(w.getreps(), 1);
  w.setreps(3);
  EXPECT_EQ(w.getreps(), 3);
  w.setdevnum(-5);
  EXPECT_EQ(w.getdevnum(), -1);
  w.setdevnum(2);
  EXPECT_EQ(w.getdevnum(), 2);
  w.cleardevnum();
  EXPECT_EQ(w.getdevnum(), -1);
}

// Half is added and the sum is truncated toward zero: 2.5 becomes 3, while -2.6 becomes -2.1 and
// then -2. The result is held to 0..255 or -32768..32767, so -2.5 gives 0 in eight bits.
TEST_F(WaveTest, SampleElementsRoundHalfUpTowardZeroAndStayInRange) {
  struct Case {
    float y;
    int eight, sixteen;
  };
  const std::vector<Case> cases = {{2.4f, 2, 2},     {2.5f, 3, 3},       {-2.5f, 0, -2},        {-2.6f, 0, -2},
                                   {300, 255, 300}, {1e6f, 255, 32767}, {-1e6f, 0, -32768}, {127.5f, 128, 128}};
  for (const auto& c : cases) {
    Squek a;
    Squeek b;
    a = Points(0, c.y, 0, 0);
    b = Points(0, c.y, 0, 0);
    EXPECT_EQ(static_cast<int>(a), c.eight) << c.y;
    EXPECT_EQ(static_cast<int>(b), c.sixteen) << c.y;
  }
}

// A rate may be asked for in kHz, in thousands, exactly, or as kHz times 1024: 22, 22000, 22050
// and 22528 all give 22050.
TEST_F(WaveTest, RatesMapOntoTheThreeTheDevicePlays) {
  struct Case {
    std::int32_t asked, rate;
  };
  const std::vector<Case> cases = {{11, 11025},    {11000, 11025}, {11025, 11025}, {11264, 11025}, {22, 22050},
                                   {22000, 22050}, {22050, 22050}, {22528, 22050}, {44, 44100},    {44000, 44100},
                                   {44100, 44100}, {45056, 44100}};
  for (const auto& c : cases) {
    const std::optional<WaveFormat> wf = w.setwaveformat(1, 1, c.asked, 16, 0);
    ASSERT_TRUE(wf) << c.asked;
    EXPECT_EQ(w.getsamplerate(), c.rate);
    EXPECT_EQ(wf->nSamplesPerSec, static_cast<std::uint32_t>(c.rate));
    // Sixteen-bit mono takes two bytes a sample, so 44100 samples make 88200 bytes a second.
    EXPECT_EQ(wf->nAvgBytesPerSec, static_cast<std::uint32_t>(c.rate * 2));
    EXPECT_EQ(wf->nBlockAlign, 2);
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(WaveTest, UnknownRateIsRefusedAndChangesNothing) {
  // Sets a rate and width that both differ from the refused call's, so the last two checks would
  // catch a change to either.
  w.setpcmwaveformat(1, 22050, 16, 0);
  EXPECT_FALSE(w.setpcmwaveformat(1, 8000, 8, &told));
  EXPECT_FALSE(told.ok);
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_EQ(told.messages[0].text, "Internal Error: sampling rate set incorrectly in call to setwaveformat()");
  EXPECT_EQ(told.messages[0].caption, "Quorda");
  EXPECT_EQ(told.messages[0].style, MB_ICONEXCLAMATION);
  EXPECT_FALSE(told.messages[0].ownerless) << "the owner is the window that set the format";
  EXPECT_TRUE(rec.boxes.empty()) << "the window shows what the wave tells";
  EXPECT_FALSE(w.setpcmwaveformat(1, 8000, 8, nullptr)) << "refused even with nobody to tell";
  EXPECT_EQ(w.getsamplerate(), 22050);
  EXPECT_EQ(w.getnumbits(), 16);
}

TEST_F(WaveTest, FormatRecords) {
  const std::optional<PcmWaveFormat> pcm = w.setpcmwaveformat(1, 44, 16, 0);
  ASSERT_TRUE(pcm);
  EXPECT_EQ(pcm->wf.wFormatTag, 1);
  EXPECT_EQ(pcm->wf.nChannels, 1);
  EXPECT_EQ(pcm->wf.nSamplesPerSec, 44100u);
  EXPECT_EQ(pcm->wf.nAvgBytesPerSec, 88200u);
  EXPECT_EQ(pcm->wf.nBlockAlign, 2);
  EXPECT_EQ(pcm->wBitsPerSample, 16);

  // This record has no field for the sample width, so it follows from the block size: one byte for
  // one channel is 8 bits. No channels, or three bytes a sample, is refused and leaves the 8 bits
  // in force.
  ASSERT_TRUE(w.setwaveformat(WaveFormat{1, 1, 11025, 11025, 1}, 0));
  EXPECT_EQ(w.getnumbits(), 8);
  EXPECT_EQ(w.getsamplerate(), 11025);
  EXPECT_FALSE(w.setwaveformat(WaveFormat{1, 0, 11025, 11025, 1}, 0));
  EXPECT_FALSE(w.setwaveformat(WaveFormat{1, 1, 11025, 3 * 11025, 3}, 0));
  EXPECT_EQ(w.getnumbits(), 8);
}

TEST_F(WaveTest, ChangingTheWidthDropsTheSamples) {
  for (int i = 0; i < 10; ++i) w.addpoint(static_cast<float>(i));
  ASSERT_EQ(w.numelements(), 10);
  // Only the rate changes here, since a new wave is already 8-bit, so the ten samples stay.
  w.setpcmwaveformat(1, 22050, 8, 0);
  EXPECT_EQ(w.numelements(), 10);
  w.setpcmwaveformat(1, 22050, 16, 0);
  EXPECT_EQ(w.numelements(), 0);
  EXPECT_EQ(w.elementsize(), 16);
  w.addpoint(-1000);
  // -1000 plus 0.5 is -999.5, which truncates to -999.
  EXPECT_EQ(Samples(), std::vector<int>{-999});
}

TEST_F(WaveTest, ResizeKeepsTheByteLimit) {
  EXPECT_EQ(w.Resize(1048494, 1), 1);
  EXPECT_EQ(w.capacity(), 1048494);
  EXPECT_EQ(w.Resize(1048495, 1), 0);
  // These are 1,048,494 bytes, as many as the one-byte block that fitted, yet they are refused.
  // The figures match a limit of 1,048,495 bytes that counts one spare element: 524,248 × 2 is
  // 1,048,496.
  EXPECT_EQ(w.Resize(524247, 2), 0);
  // A refused resize leaves the earlier block in place.
  EXPECT_EQ(w.capacity(), 1048494);
  ExpectKept(w.takeMemoryMessages(), {kMemoryLimitText, kMemoryLimitText});
  EXPECT_EQ(w.Resize(524246, 2), 1);
  EXPECT_EQ(w.elementsize(), 16);
}

TEST_F(WaveTest, LargeDataLiftsTheByteLimit) {
  // The limit is lifted for as long as this object lives, so it needs a name; a temporary would be
  // gone before the first Resize().
  const LargeDataScope large;
  EXPECT_EQ(w.Resize(2'000'000, 1), 1);
  EXPECT_EQ(w.capacity(), 2'000'000);
  EXPECT_EQ(w.Resize(1'000'000, 2), 1);
  EXPECT_EQ(w.capacity(), 1'000'000);
  ExpectKept(w.takeMemoryMessages(), {});
}

TEST_F(WaveTest, RisingLineFillsTheEightBitRange) {
  Make({{0, 0}, {1, 1}});
  Convert();
  const std::vector<int> s = Samples();
  ASSERT_GE(s.size(), 11026u);
  // The end point may or may not add a sample of its own, depending on how the steps round, so
  // both counts are allowed.
  ASSERT_LE(s.size(), 11027u);
  EXPECT_EQ(s.front(), 1);
  EXPECT_EQ(s.back(), 255);
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    // The lowest y maps to 1 and the highest to 255. The minimum keeps the ideal from passing 255
    // if there is a sample beyond the last step.
    const double ideal = 1 + 254.0 * std::min(1.0, static_cast<double>(i) / 11025);
    EXPECT_NEAR(s[i], ideal, 1.0) << i;
  }
}

TEST_F(WaveTest, LineThroughZeroFillsTheSixteenBitRange) {
  w.setpcmwaveformat(1, 11025, 16, 0);
  Make({{0, -1}, {1, 1}});
  Convert();
  const std::vector<int> s = Samples();
  ASSERT_GE(s.size(), 11026u);
  EXPECT_EQ(s.front(), -32766);
  EXPECT_EQ(s.back(), 32767);
  // Index 5512 lies just before the middle, where y is -1/11025. Times 32767 that is about -3,
  // hence the small tolerance.
  EXPECT_NEAR(s[11025 / 2], 0, 4);
  EXPECT_TRUE(std::is_sorted(s.begin(), s.end()));
}

// A flat graph has no height to scale by, so its samples are fixed values: in eight bits 128 for a
// line at zero and 0 for the line at 3, in sixteen bits 0 for both lines.
TEST_F(WaveTest, ConstantGraphs) {
  struct Case {
    int bits;
    float y;
    int sample;
  };
  for (const Case c : {Case{8, 3, 0}, Case{8, 0, 128}, Case{16, 0, 0}, Case{16, -2, 0}}) {
    w.setpcmwaveformat(1, 11025, c.bits, 0);
    Make({{0, c.y}, {0.01f, c.y}});
    Convert();
    const std::vector<int> s = Samples();
    // A hundredth of a second at 11025 gives about 110 samples; without this check an empty result
    // would pass the loop below.
    ASSERT_GT(s.size(), 100u);
    for (const int v : s) ASSERT_EQ(v, c.sample) << c.bits << " bits, y " << c.y;
  }
}

// Ranges and steps too small for a float scale or slope: every sample is
// still the one the scaling gives, never a converted NaN.
TEST_F(WaveTest, TinyRangesAndStepsGiveDefinedSamples) {
  struct Case {
    const char* name;
    int bits;
    std::vector<std::pair<float, float>> points;
    std::vector<int> samples;
  };
  // In the last case the samples fall at 0, 1 and 2 of 2.2 steps. The second is at 1/2.2 of the
  // way, so y scales to -0.0909 × 32767 = -2978.8, and adding a half and truncating gives -2978.
  const float end = 2.2f / 11025;  // three samples, the last point half a step short of a fourth
  const std::vector<Case> cases = {
      {"x step of 1e-39", 8, {{0, 0}, {1e-39f, 1}}, {1}},
      {"all y 1e-38", 8, {{0, 1e-38f}, {end, 1e-38f}}, {0, 0, 0}},
      {"y from -1e-38 to 1e-38", 16, {{0, -1e-38f}, {end, 1e-38f}}, {-32766, -2978, 26809}},
  };
  for (const Case& c : cases) {
    w.setpcmwaveformat(1, 11025, c.bits, 0);
    Make(c.points);
    Convert();
    EXPECT_EQ(Samples(), c.samples) << c.name;
  }
}

// The step from 0 to 1 at x 0 takes no time and yields no sample, but its lower point still counts
// in the range. Otherwise the rest would be a flat line and give 0, not 255.
TEST_F(WaveTest, PointsSharingAnXArePassedOver) {
  Make({{0, 0}, {0, 1}, {0.01f, 1}});
  Convert();
  const std::vector<int> s = Samples();
  ASSERT_GT(s.size(), 100u);
  for (const int v : s) ASSERT_EQ(v, 255);

  Make({{2, 1}, {2, 5}});
  Convert();
  EXPECT_EQ(Samples(), std::vector<int>{255});
}

TEST_F(WaveTest, TooFewPointsGiveNoSound) {
  for (const auto& points : {std::vector<std::pair<float, float>>{}, std::vector<std::pair<float, float>>{{1, 1}}}) {
    // Leaves an old sample in the wave, so the count of 0 shows that a conversion without enough
    // points still clears it.
    w.addpoint(7);
    Make(points);
    Convert();
    EXPECT_EQ(w.numelements(), 0);
    EXPECT_TRUE(told.messages.empty());
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(WaveTest, FrequencyStoreIsRefused) {
  Make({{0, 1}, {1, 2}}, 5);
  Convert();
  EXPECT_EQ(w.numelements(), 0);
  EXPECT_FALSE(told.ok);
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_EQ(told.messages[0].text, "Internal Error: playing complex data is not implemented yet");
  EXPECT_EQ(told.messages[0].style, MB_ICONEXCLAMATION);
  EXPECT_TRUE(told.messages[0].ownerless);
  EXPECT_TRUE(rec.boxes.empty());
}

// A hundred seconds need about 1,102,500 one-byte samples, more than the limit allows, so the
// first block is already refused and no samples are kept.
TEST_F(WaveTest, SoundLongerThanTheBufferIsRefusedOnce) {
  Make({{0, 0}, {100, 1}});
  Convert();
  EXPECT_EQ(w.numelements(), 0);
  EXPECT_FALSE(told.ok);
  ExpectKept(told, {kMemoryLimitText});
}

// At 11025 samples a second a line makes a sample every 1/11025 below its
// last x, and the last point once more when it lies at least half a step
// past the one before. The block sized first, rate × span + 2 slots, holds
// one sample fewer than that: 992,251 for 90 s, all that 90 s make. 90.00007 s
// (992,250.77 steps) make 992,252, and the block cannot grow by a tenth
// within the limit of 1,048,495 bytes.
TEST_F(WaveTest, ConversionTellsWhetherItGaveTheGraphsWholeSound) {
  struct Case {
    const char* name;
    std::vector<std::pair<float, float>> points;
    int kind;
    bool converted;
    std::vector<std::string> boxes;
  };
  const std::vector<Case> cases = {
      {"one second", {{0, 0}, {1, 1}}, 2, true, {}},
      {"90 s, within the first block", {{0, 0}, {90, 1}}, 2, true, {}},
      {"one point", {{1, 1}}, 2, false, {}},
      {"all at one x", {{2, 1}, {2, 5}}, 2, true, {}},
      {"a frequency store", {{0, 1}, {1, 2}}, 5, false, {"Internal Error: playing complex data is not implemented yet"}},
      {"100 s, past the limit", {{0, 0}, {100, 1}}, 2, false, {kMemoryLimitText}},
      {"90.00007 s, the last sample dropped", {{0, 0}, {90.00007f, 1}}, 2, false, {kMemoryLimitText}},
  };
  for (const Case& c : cases) {
    // The graph, wave and recorder are shared by all rows, so the boxes are cleared to keep one
    // row's message out of the next.
    rec.boxes.clear();
    Make(c.points, c.kind);
    Convert();
    // A false result does not always bring a message: one point gives no sound and says nothing,
    // while points at one x still give a sample and count as converted.
    EXPECT_EQ(told.ok, c.converted) << c.name;
    ShowOutcome(0, told);  // as the player does
    EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
  }
  // Converts the last case again to count its samples: one of the 992,252 is missing, and the
  // failure does not empty the wave.
  Make({{0, 0}, {90.00007f, 1}});
  Convert();
  EXPECT_EQ(w.numelements(), 992251) << "the player keeps what was made";
}

}  // namespace
