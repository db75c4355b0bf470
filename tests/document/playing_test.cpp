// The data half of File Play Sound on a document, without a device: the
// format chosen from what a device offers, and the graph made into samples.
#include "document/playing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/recorded_boxes.h"

namespace {

class PlayingTest : public RecordingFixture {
 protected:
  Document document;
};

TEST_F(PlayingTest, AnUnchosenDeviceGetsItsBestMonoFormatAndAChosenOneKeepsItsOwn) {
  struct Case {
    const char* name;
    // The device offered below is 3 in each case, so a 1 or 2 here stands for an earlier choice.
    int devnum;  // chosen before, -1 for none
    std::uint32_t formats;
    bool ok;
    int devnumAfter;
    std::int32_t rate;
    int bits;
  };
  const std::vector<Case> cases = {
      {"11 kHz 8-bit only", -1, WAVE_FORMAT_1M08, true, 3, 11025, 8},
      {"the highest mono rate, stereo above it ignored", -1, WAVE_FORMAT_1M08 | WAVE_FORMAT_2M16 | WAVE_FORMAT_4S16, true, 3, 22050, 16},
      {"16 bits before 8 at the rate", -1, WAVE_FORMAT_4M08 | WAVE_FORMAT_4M16, true, 3, 44100, 16},
      {"8 bits where 16 is stereo only", -1, WAVE_FORMAT_4M08 | WAVE_FORMAT_4S16, true, 3, 44100, 8},
      {"a chosen device keeps its format", 1, WAVE_FORMAT_4M16, true, 1, 11025, 8},
      {"stereo only", 2, WAVE_FORMAT_1S08 | WAVE_FORMAT_4S16, false, -1, 11025, 8},
      {"no format at all", -1, 0, false, -1, 11025, 8},
  };
  for (const Case& c : cases) {
    // A fresh Wave drops the format the case before chose. Its own format, 11025 Hz, 8 bits and
    // mono, is what the cases expect that keep theirs or fail.
    document.wave = Wave();
    document.wave.setdevnum(c.devnum);
    const Outcome chosen = ChoosePlayFormat(document, 3, c.formats);
    EXPECT_EQ(chosen.ok, c.ok) << c.name;
    if (c.ok) {
      EXPECT_TRUE(chosen.messages.empty()) << c.name;
    } else {
      ASSERT_EQ(chosen.messages.size(), 1u) << c.name;
      EXPECT_EQ(chosen.messages[0].text, "Error: sound device driver does not support any known monophonic formats") << c.name;
      EXPECT_EQ(chosen.messages[0].style, static_cast<unsigned>(MB_ICONEXCLAMATION)) << c.name;
    }
    // A refusal also undoes an earlier choice: device 2, offered stereo formats alone, ends as -1.
    EXPECT_EQ(document.wave.getdevnum(), c.devnumAfter) << c.name;
    EXPECT_EQ(document.wave.getsamplerate(), c.rate) << c.name;
    EXPECT_EQ(document.wave.getnumbits(), c.bits) << c.name;
    EXPECT_EQ(document.wave.getnumchannels(), 1) << c.name;
  }
  // The refusal is handed back in the outcome, and no box is shown for it.
  EXPECT_TRUE(rec.boxes.empty());
}

// At 11025 samples a second, 0.2 ms holds the samples at 0, 1/11025 and
// 2/11025 s; the line rises through them.
TEST_F(PlayingTest, TheGraphIsSortedAndResampledAtTheRate) {
  // The later point goes in first, so that the sort has something to do. 0.0002 s at 11025 samples
  // a second is 2.205 steps, which gives samples 0, 1 and 2.
  document.graph.addpoint(Points(0.0002f, 1, 0, 0));
  document.graph.addpoint(Points(0, -1, 0, 0));
  const Outcome converted = ConvertForPlaying(document);
  EXPECT_TRUE(converted.ok);
  EXPECT_TRUE(converted.messages.empty());
  // Compared exactly, as sorting moves the points without computing new values; the graph itself
  // is not resampled, just the wave.
  EXPECT_EQ(document.graph.getpoint(0).x, 0.0f);
  EXPECT_EQ(document.graph.getpoint(1).x, 0.0002f);
  ASSERT_EQ(document.wave.numelements(), 3);
  Squek s[3];
  for (int i = 0; i < 3; ++i) document.wave.getpoint(i, s[i]);
  // The samples are held to rising order and not to exact values, which leaves the scaling to the
  // conversion.
  EXPECT_LT(int(s[0]), int(s[1]));
  EXPECT_LT(int(s[1]), int(s[2]));
}

TEST_F(PlayingTest, AGraphWithoutSoundTellsWhy) {
  document.graph.addpoint(Points(0, 1, 0, 0));
  document.graph.addpoint(Points(1, 2, 0, 0));
  document.graph.setformat(DataType(5, 0, 1, ""));
  const Outcome converted = ConvertForPlaying(document);
  EXPECT_FALSE(converted.ok);
  ASSERT_EQ(converted.messages.size(), 1u);
  EXPECT_EQ(converted.messages[0].text, "Internal Error: playing complex data is not implemented yet");
  EXPECT_TRUE(converted.messages[0].ownerless);
  // The refusal comes before any sample is stored, so the wave is still empty.
  EXPECT_EQ(document.wave.numelements(), 0);
  EXPECT_TRUE(rec.boxes.empty());
}

}  // namespace
