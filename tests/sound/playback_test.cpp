// The plain parts of playback: the best mono format of a format set, the
// text that lists a device's formats, and the header Wave::play hands over.
#include <gtest/gtest.h>

#include "core/graph.h"
#include "sound/playback.h"
#include "sound/wave.h"
#include "tests/support/recorded_boxes.h"

namespace {

struct BestCase {
  // Also becomes the last part of the test's name, so it must be unique and use only characters
  // that gtest allows there.
  const char* name;
  std::uint32_t formats;
  // Empty when the set has no mono format.
  std::optional<MonoFormat> best;
};
// gtest finds this by argument-dependent lookup and prints the case's name in a failure instead of
// the struct's raw bytes.
void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }

// Used directly inside EXPECT_TRUE, where ordinary lookup finds it; EXPECT_EQ would make the
// comparison inside gtest's own templates.
bool operator==(const MonoFormat& a, const MonoFormat& b) { return a.ratecode == b.ratecode && a.bits == b.bits; }

class BestMonoFormatTest : public ::testing::TestWithParam<BestCase> {};

TEST_P(BestMonoFormatTest, HighestRateThenSixteenBits) {
  const std::optional<MonoFormat> got = BestMonoFormat(GetParam().formats);
  // Stops the test when just one side has a value, so the dereference of the expected format below
  // is always valid.
  ASSERT_EQ(got.has_value(), GetParam().best.has_value());
  if (got) {
    EXPECT_TRUE(*got == *GetParam().best) << got->ratecode << " " << got->bits;
  }
}

// The rate is weighed before the width, so 44 kHz at 8 bits beats 22 kHz at 16. Stereo bits are
// passed over even when they are the highest in the set.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestMonoFormatTest,
    ::testing::Values(BestCase{"ElevenAndTwentyTwoAtEight", WAVE_FORMAT_1M08 | WAVE_FORMAT_2M08, MonoFormat{22, 8}},
                      BestCase{"EightBeforeSixteenLoses", WAVE_FORMAT_4M08 | WAVE_FORMAT_4M16, MonoFormat{44, 16}},
                      BestCase{"RateBeforeWidth", WAVE_FORMAT_2M16 | WAVE_FORMAT_4M08, MonoFormat{44, 8}},
                      BestCase{"OnlyTheLowest", WAVE_FORMAT_1M08, MonoFormat{11, 8}},
                      BestCase{"StereoRowsDoNotCount", WAVE_FORMAT_1M16 | WAVE_FORMAT_4S16 | WAVE_FORMAT_2S08, MonoFormat{11, 16}},
                      BestCase{"StereoOnly", WAVE_FORMAT_1S08 | WAVE_FORMAT_2S16 | WAVE_FORMAT_4S16, std::nullopt},
                      BestCase{"Nothing", 0, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The formats are or-ed together out of order, yet the text runs from the lowest rate up. With no
// formats there is no separator to drop, and the prefix keeps its closing blank.
TEST(FormatListText, ListsTheRowsInBitOrderWithoutTheLastSeparator) {
  EXPECT_EQ(FormatListText("SB16", WAVE_FORMAT_4S16 | WAVE_FORMAT_1M08 | WAVE_FORMAT_2M16),
            "The sound driver 'SB16' supports the following formats: 11.025 kHz, Mono, 8-bit; 22.05 kHz, Mono, 16-bit; "
            "44.1 kHz, Stereo, 16-bit");
  EXPECT_EQ(FormatListText("None", 0), "The sound driver 'None' supports the following formats: ");
}

// Lengths worked out by hand (python): the prefix with a 300-character name
// is 352 characters; five rows fit under 487, each later row becomes "...".
TEST(FormatListText, RowsPastTheLimitBecomeDots) {
  const std::string name(300, 'n');
  const std::string text = FormatListText(name, 0xFFF);
  // The five full rows take 25, 27, 26, 28 and 24 characters, which brings 352 to 482. The other
  // seven of the twelve rows add three dots each: 482 + 21 = 503.
  EXPECT_EQ(text.size(), 503u);
  EXPECT_EQ(text.substr(352),
            "11.025 kHz, Mono, 8-bit; 11.025 kHz, Stereo, 8-bit; 11.025 kHz, Mono, 16-bit; 11.025 kHz, Stereo, 16-bit; "
            "22.05 kHz, Mono, 8-bit; " +
                std::string(21, '.'));
}

class WavePlayTest : public RecordingFixture {
 protected:
  void SetUp() override {
    // The override replaces the base's SetUp, so it is called by hand, before the lines that use
    // rec.
    RecordingFixture::SetUp();
    rec.waveDevices = {{{"Speaker", 0xFFF, 0}}};
    // Opens entry 0, the one device listed above. A failed assertion here makes gtest skip the
    // test body, so no test runs with an unopened device.
    ASSERT_EQ(rec.waveOutOpen(&device, 0, wave.getpcmwaveformat(), 1, CALLBACK_WINDOW), MMSYSERR_NOERROR);
  }
  Wave wave;
  HWAVEOUT device = 0;
};

TEST_F(WavePlayTest, TheHeaderPointsAtTheBlocksOwnCopyAndLoops) {
  wave.setpcmwaveformat(1, 11025, 16, 0);
  wave.setreps(3);
  Graph g;
  g.addpoint(Points(0, -1, 0, 0));
  g.addpoint(Points(0.001f, 1, 0, 0));
  ASSERT_TRUE(wave.Convert(g));
  WaveBlock block;
  ASSERT_TRUE(wave.play(device, block));
  const std::size_t n = static_cast<std::size_t>(wave.numelements());
  // The buffer length is in bytes, and each 16-bit sample takes two.
  EXPECT_EQ(block.hdr.dwBufferLength, n * 2);
  EXPECT_EQ(block.hdr.dwLoops, 3u);
  EXPECT_EQ(block.hdr.lpData, block.samples.data());
  EXPECT_EQ(block.device, device);
  ASSERT_EQ(rec.waveWrites.size(), 1u);
  Squeek first;
  wave.getpoint(0, first);
  EXPECT_EQ(first.x, -32766);  // -32767 plus 0.5, truncated toward zero
  const std::vector<unsigned char>& bytes = rec.waveWrites[0].bytes;
  // Joins the low byte and the high byte, then narrows to 16 bits to get the sign back.
  EXPECT_EQ(static_cast<std::int16_t>(bytes[0] | bytes[1] << 8), -32766);
  // The wave is emptied while the block is still playing. If the header pointed into the wave's
  // own storage, the bytes recorded at the end would no longer match those written.
  wave.empty();
  rec.finishWavePlayback(device);
  EXPECT_EQ(rec.waveWrites[0].bytesAtEnd, bytes) << "emptying the wave leaves the sound being played";
}

// An empty wave counts as success: play() returns before preparing the header, so there is nothing
// to unprepare afterwards.
TEST_F(WavePlayTest, NothingToPlayWritesNothing) {
  WaveBlock block;
  const Outcome played = wave.play(device, block);
  EXPECT_TRUE(played);
  EXPECT_TRUE(played.messages.empty());
  EXPECT_TRUE(rec.waveWrites.empty());
  EXPECT_FALSE(block.hdr.dwFlags & WHDR_PREPARED);
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(WavePlayTest, AFailedWriteIsToldWithoutAnOwner) {
  Graph g;
  g.addpoint(Points(0, 0, 0, 0));
  g.addpoint(Points(0.01f, 1, 0, 0));
  ASSERT_TRUE(wave.Convert(g));
  // Set after the conversion, so that the write inside play() is what fails.
  rec.writeResult = MMSYSERR_NOMEM;
  WaveBlock block;
  const Outcome played = wave.play(device, block);
  EXPECT_FALSE(played);
  ASSERT_EQ(played.messages.size(), 1u);
  EXPECT_EQ(played.messages[0].text, "Error: error when writing to sound output device; unknown error");
  EXPECT_EQ(played.messages[0].style, MB_ICONEXCLAMATION);
  EXPECT_TRUE(played.messages[0].ownerless);
  // play() only returns the message; showing it is left to the caller.
  EXPECT_TRUE(rec.boxes.empty());
}

}  // namespace
