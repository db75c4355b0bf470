// Sound files through the tool with --large: files made by sox read as text
// and compared with sox's own text of them, sound files written and read
// back by sox, and the options of sound files refused where they cannot hold.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/batch/tool.h"
#include "tests/support/sox_dat.h"

namespace {

// The values of a one-column table, as the tool writes it.
std::vector<double> Column(const std::string& text) {
  std::vector<double> values;
  std::istringstream lines(text);
  // Extraction skips white space, carriage returns included, and stops at the end of the text or
  // at the first token that is not a number. Stray words in the output therefore leave a short
  // list, which the size check of ExpectValues reports.
  for (double v = 0; lines >> v;) values.push_back(v);
  return values;
}

// The tolerance is half a unit of the seventh digit at its worst, when the leading digits are near
// 1: 1.000000E+04 stands for values within 0.005, and 5e-7 * 10000 is 0.005. The added 1e-9 covers
// values at or near zero, where the relative part vanishes. A failed ASSERT leaves this helper but
// not the test that called it.
void ExpectValues(const std::vector<double>& got, const std::vector<double>& want, const std::string& what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  // Two empty lists would agree in size and pass the loop without one comparison.
  ASSERT_GT(want.size(), 100u) << what;
  // the table prints 7 significant digits
  for (std::size_t n = 0; n < want.size(); ++n) ASSERT_NEAR(got[n], want[n], 5e-7 * std::abs(want[n]) + 1e-9) << what << " sample " << n;
}

class SoundToolTest : public ToolFolderTest {
 protected:
  void SetUp() override {
    // Comes first because the folder it makes is what path() builds on.
    ToolFolderTest::SetUp();
    // GTEST_SKIP returns from SetUp and keeps the test body from running; TearDown still takes the
    // folder away.
    for (const char* tool : {"sox", "soxi"})
      if (!Have(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
  }
  // Makes the file from sox's null input (-n) and the effects of Tones. The options stand before
  // the output's name, so they set the format of the output, while its extension picks the
  // container. The path comes back even when sox fails, since EXPECT does not end the test.
  std::string sox(const std::string& name, const std::string& options, int channels) {
    const Output out = Shell("sox -n " + options + " -c " + std::to_string(channels) + " '" + path(name) + "' " +
                             Tones(channels) + " 2>&1");
    EXPECT_EQ(out.status, 0) << out.text;
    return path(name);
  }
};

struct InCase {
  const char* name;
  const char* options;
  int channels;
  double scale;  // the tool's value of one unit of sox's text
};

// Sox's text puts full scale at 1, while the tool gives integer samples in their own units: 0.5 in
// sox's text is 0.5 * 32768 = 16384 for 16 bits and 4194304 for 24 bits. Float samples are the
// same number in both, so their scale is 1.
const InCase kInCases[] = {
    {"s16-stereo.wav", "-r 8000 -b 16", 2, 32768},
    {"s24.wav", "-r 11025 -b 24", 1, 8388608},
    {"f32-stereo.wav", "-r 22050 -b 32 -e floating-point", 2, 1},
    {"s16-stereo.flac", "-r 44100 -b 16", 2, 32768},
    {"s16-stereo.aiff", "-r 16000 -b 16", 2, 32768},
};

// Each channel by --channel, the mean, and no --channel (channel 1).
TEST_F(SoundToolTest, EachChannelAndTheMeanAreWrittenAsSoxReadsThem) {
  for (const InCase& c : kInCases) {
    const std::string file = sox(c.name, c.options, c.channels);
    const Frames dat = SoxDat(file);
    // Pairs the options given with the channel expected, counted from 1 on the command line and
    // from 0 in Frames. A stereo file gives four runs: no option (0), mean, "1" (0) and "2" (1).
    std::vector<std::pair<std::vector<std::string>, int>> choices = {{{}, 0}, {{"--channel", "mean"}, kMeanOfChannels}};
    for (int channel = 0; channel < c.channels; ++channel) choices.push_back({{"--channel", std::to_string(channel + 1)}, channel});
    for (const auto& [option, channel] : choices) {
      const std::string what = std::string(c.name) + (option.empty() ? "" : " " + option[1]);
      // The kind y prints one number a line, the shape Column reads.
      std::vector<std::string> args = {file, "--large", "--kind", "y", "-o", "-"};
      args.insert(args.end(), option.begin(), option.end());
      const ToolResult r = RunTool(dir, args);
      ASSERT_EQ(r.status, 0) << what << ": " << r.err;
      EXPECT_EQ(r.err, "") << what;
      ExpectValues(Column(r.out), Expected(dat, channel, c.scale), what);
    }
  }
}

TEST_F(SoundToolTest, StandardInputIsReadAsTheFileIs) {
  const std::string file = sox("s16-stereo.wav", "-r 8000 -b 16", 2);
  // The sound file's bytes go in through RunTool's input text, so ReadText and WriteText must
  // carry zero bytes unchanged. Channel 2 here is index 1 in the expected values below.
  const ToolResult r = RunTool(dir, {"-", "--large", "--channel", "2", "--kind", "y", "-o", "-"}, ReadText(file));
  ASSERT_EQ(r.status, 0) << r.err;
  ExpectValues(Column(r.out), Expected(SoxDat(file), 1, 32768), "standard input");
}

// A 16-bit stereo file at 8000 Hz, its first channel written in each kind:
// soxi tells the rate, channels and format, sox the samples.
TEST_F(SoundToolTest, SoundFilesWrittenKeepTheRateAndTheSamples) {
  const std::string file = sox("in.wav", "-r 8000 -b 16", 2);
  const Frames in = SoxDat(file);
  struct OutCase {
    std::vector<std::string> args;
    // Differs from the name in args when that has no extension: "noext" is written as noext.wav.
    std::string written;  // the file sox reads
    const char* encoding;
    const char* bits;
    // For s24 a 16-bit sample of 16384 is stored as 16384 of 8388608, which sox reads as
    // 0.001953125; times 8388608 it is 16384 again, the value expected of the input at scale
    // 32768.
    double scale;  // the value written of one unit of sox's text
  };
  const std::vector<OutCase> cases = {
      {{"--wav-format", "s16", "-o", path("out.wav")}, path("out.wav"), "Signed Integer PCM", "16", 32768},
      // the 16-bit values kept: a 24-bit file 256 times softer
      {{"--wav-format", "s24", "-o", path("noext")}, path("noext.wav"), "Signed Integer PCM", "24", 8388608},
      {{"-o", path("out.flac")}, path("out.flac"), "FLAC", "16", 32768},
      {{"--kind", "flac", "-o", path("flac")}, path("flac.flac"), "FLAC", "16", 32768},
  };
  for (const OutCase& c : cases) {
    std::vector<std::string> args = {file, "--large"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const ToolResult r = RunTool(dir, args);
    ASSERT_EQ(r.status, 0) << c.written << ": " << r.err;
    EXPECT_EQ(r.err, "") << c.written;
    // Standard error is dropped so that the text compared is soxi's answer alone.
    const std::string quoted = " '" + c.written + "' 2>/dev/null";
    EXPECT_EQ(Shell("soxi -r" + quoted).text, "8000\n") << c.written;
    EXPECT_EQ(Shell("soxi -c" + quoted).text, "1\n") << c.written;
    EXPECT_EQ(Shell("soxi -e" + quoted).text, std::string(c.encoding) + "\n") << c.written;
    EXPECT_EQ(Shell("soxi -b" + quoted).text, std::string(c.bits) + "\n") << c.written;
    const Frames back = SoxDat(c.written);
    // Must stay fatal: the next line reads channel 0.
    ASSERT_EQ(back.channels.size(), 1u) << c.written;
    ExpectValues(Expected(back, 0, c.scale), Expected(in, 0, 32768), c.written);
    // Compared without a tolerance: the times follow from the rate and the sample's number, so a
    // changed rate or length shows here too.
    EXPECT_EQ(back.times, in.times) << c.written;
  }
}

// The float kind keeps the values read as they are: a float file's second
// channel comes back from sox as sox reads it in the file read.
TEST_F(SoundToolTest, AFloatWavToStandardOutputKeepsTheValuesRead) {
  const std::string file = sox("in.wav", "-r 12000 -b 32 -e floating-point", 2);
  const ToolResult r = RunTool(dir, {file, "--large", "--channel", "2", "--wav-format", "f32", "-o", "-"});
  ASSERT_EQ(r.status, 0) << r.err;
  // RunTool returns the WAV as a string; sox and soxi are given it as a named file.
  WriteText(path("out.wav"), r.out);
  EXPECT_EQ(Shell("soxi -e '" + path("out.wav") + "' 2>/dev/null").text, "Floating Point PCM\n");
  const Frames back = SoxDat(path("out.wav"));
  // The output has one channel, index 0, which is compared with index 1 of the input.
  ExpectValues(Expected(back, 0, 1), Expected(SoxDat(file), 1, 1), "f32");
  EXPECT_EQ(Shell("soxi -r '" + path("out.wav") + "' 2>/dev/null").text, "12000\n");
}

TEST_F(SoundToolTest, AChannelTheFileLacksFailsWithoutWriting) {
  const std::string file = sox("in.wav", "-r 8000 -b 16", 2);
  const ToolResult r = RunTool(dir, {file, "--large", "--channel", "3", "-o", path("out.txt")});
  // Status 1 is a run that failed at its work; command lines refused beforehand end with 2.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error:  the sound file \"in.wav\" has no channel 3\n");
  EXPECT_FALSE(std::filesystem::exists(path("out.txt")));
}

TEST_F(SoundToolTest, WithoutLargeAStereoWavIsRefusedAsBefore) {
  const std::string file = sox("in.wav", "-r 8000 -b 16", 2);
  const ToolResult r = RunTool(dir, {file, "-o", path("out.txt")});
  EXPECT_EQ(r.status, 1);
  // rfind with position 0 matches at the start or not at all, so this tests a prefix and lets more
  // text follow.
  EXPECT_EQ(r.err.rfind("Error:  Quorda can presently only read 8 bit single channel WAV files\n"
                        "Cannot determine data format of input file\n", 0), 0u) << r.err;
  EXPECT_FALSE(std::filesystem::exists(path("out.txt")));
}

// Command lines the tool cannot run: status 2, nothing read or written.
TEST_F(SoundToolTest, SoundOptionsThatCannotHoldAreRefused) {
  const std::string file = sox("in.wav", "-r 8000 -b 16", 2);
  // The tail shared by several messages, joined to the option or name that needs --large. OUT.FLAC
  // expects the same text as out.flac, so the ending is matched without regard to case.
  const std::string large = " reads or writes sound files with Large Data only: add --large";
  const std::string channel = "--channel takes a channel number from 1, or mean";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--channel", "2", "-o", "out.txt"}, "--channel" + large},
      {{"--wav-format", "s16", "-o", "out.wav"}, "--wav-format" + large},
      {{"-o", "out.flac"}, "an OUT ending in .flac" + large},
      {{"-o", "OUT.FLAC"}, "an OUT ending in .flac" + large},
      {{"--kind", "flac", "-o", "out"}, "--kind flac" + large},
      {{"--large", "--channel", "0", "-o", "out.txt"}, channel},
      {{"--large", "--channel", "-1", "-o", "out.txt"}, channel},
      {{"--large", "--channel", "1.5", "-o", "out.txt"}, channel},
      {{"--large", "--channel", "left", "-o", "out.txt"}, channel},
      {{"--large", "--channel", "", "-o", "out.txt"}, channel},
      {{"--large", "-o", "out.txt", "--channel"}, "--channel needs a value"},
      {{"--large", "--wav-format", "s32", "-o", "out.wav"}, "unknown wav-format 's32' (u8, s16, s24 or f32)"},
      {{"--large", "--wav-format", "S16", "-o", "out.wav"}, "unknown wav-format 'S16' (u8, s16, s24 or f32)"},
      {{"--large", "--wav-format", "s16", "--kind", "y", "-o", "out.wav"}, "--wav-format applies to the kind wav"},
      {{"--large", "--wav-format", "s16", "--bits", "16", "-o", "out.wav"},
       "--bits and --rate apply to WAV files written without --wav-format"},
      {{"--large", "--rate", "22050", "-o", "out.flac"}, "--bits and --rate apply to WAV files written without --wav-format"},
  };
  for (const auto& [options, reason] : cases) {
    std::vector<std::string> args = {file};
    // The options go after the file, so a case ending in --channel leaves it as the last argument,
    // with no value to take.
    args.insert(args.end(), options.begin(), options.end());
    const ToolResult r = RunTool(dir, args);
    EXPECT_EQ(r.status, 2) << reason;
    // The whole of standard error is compared, so a second complaint beside the reason would fail
    // the case.
    EXPECT_EQ(r.err, "quorda-batch: " + reason + "\nTry 'quorda-batch --help'.\n");
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(std::filesystem::directory_iterator(dir)->path().filename(), "in.wav");
}

TEST_F(SoundToolTest, HelpAndManualTellTheSoundOptions) {
  const ToolResult help = RunTool(dir, {"--help"});
  const std::string manual = ReadText(std::string(QUORDA_SOURCE_DIR) + "/doc/quorda-batch.1");
  for (const char* option : {"--wav-format FORMAT", "--channel N|mean", "(default 1)", "flac"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  // The manual is searched as roff source, where a hyphen is written \- and so doubled here as
  // \\-.
  for (const char* option : {"wav\\-format", "\\-\\-channel", "The default is channel 1", ".B flac"})
    EXPECT_NE(manual.find(option), std::string::npos) << option;
}

}  // namespace
