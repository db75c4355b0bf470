// Open with Large Data on, for sound files the program's own readers do not
// take (made by sox), and the graph saved as a sound file read back by sox:
// real files in a folder of the test's.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/commands.h"
#include "document/opensave.h"
#include "tests/support/large_data.h"
#include "tests/support/program_fixture.h"
#include "tests/support/sox_dat.h"

namespace {

// Gives one fixed answer to whatever is asked and counts the questions, so a test can check both
// the effect of the answer and whether a question was put at all.
class AnswerAlways : public Asker {
 public:
  explicit AnswerAlways(Answer answer) : answer(answer) {}
  Answer ask(Question, const std::string&) override {
    ++asked;
    return answer;
  }
  int asked = 0;

 private:
  Answer answer;
};

// Keeps the order of the messages, so comparing the result with a list also checks which reader's
// complaint comes first.
std::vector<std::string> Texts(const Outcome& told) {
  std::vector<std::string> texts;
  for (const Message& m : told.messages) texts.push_back(m.text);
  return texts;
}

class SoundDocumentTest : public FolderTest {
 protected:
  void SetUp() override {
    FolderTest::SetUp();
    // A skip here returns from SetUp and gtest then leaves out the test body, so no test runs sox
    // commands on a machine without them.
    for (const char* tool : {"sox", "soxi"})
      if (!Have(tool)) GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
  }

  // The extension in the name picks the file kind for sox. The path goes to the shell in single
  // quotes, so a name must not hold one. A failure is an EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  std::string sox(const std::string& name, const std::string& options, int channels) {
    const Output out = Shell("sox -n " + options + " -c " + std::to_string(channels) + " '" + path(name) + "' " +
                             Tones(channels) + " 2>&1");
    EXPECT_EQ(out.status, 0) << out.text;
    return path(name);
  }

  // A document opened from a table, with unsaved changes.
  void changedDocument() {
    WriteText(path("before.txt"), "1 10\n2 20\n");
    ASSERT_TRUE(OpenFile(d, path("before.txt"), "before.txt"));
    // Set after the open, since a successful open leaves the flag at 0.
    d.bNeedSave = 1;
  }
  // Compares with exactly what changedDocument set up, so that must have run before the open under
  // test.
  void expectUnchanged() {
    ExpectPoints(d.graph, {{1, 10, 0}, {2, 20, 0}});
    EXPECT_EQ(d.doc.szRealFileName, "before.txt");
    EXPECT_EQ(d.bNeedSave, 1);
  }

  Document d;
};

struct SoundCase {
  const char* name;
  const char* options;
  int channels;
  int rate;
  double scale;  // the reader's value of one unit of sox's text
};

// The files the WAV reader refuses, and kinds it does not know; and one it
// takes, read by it as before whichever of its one channel is asked for.
const SoundCase kSoundCases[] = {
    {"u8.wav", "-r 8000 -b 8 -e unsigned-integer", 1, 8000, 128},
    {"s16-stereo.wav", "-r 8000 -b 16", 2, 8000, 32768},
    {"s24.wav", "-r 11025 -b 24", 1, 11025, 8388608},
    {"f32-stereo.wav", "-r 22050 -b 32 -e floating-point", 2, 22050, 1},
    {"s16-stereo.flac", "-r 44100 -b 16", 2, 44100, 32768},
    {"s16-stereo.aiff", "-r 16000 -b 16", 2, 16000, 32768},
};

TEST_F(SoundDocumentTest, WithLargeDataEachChannelAndTheMeanOpenAsSoxReadsThem) {
  // Named so that it lives to the end of the test; an unnamed temporary would be gone after its
  // own statement.
  const LargeDataScope large;
  for (const SoundCase& c : kSoundCases) {
    const std::string file = sox(c.name, c.options, c.channels);
    const Frames dat = SoxDat(file);
    // Starts at the mean and runs on through the channels, which count from 0. This relies on the
    // constant lying just below channel 0.
    for (int channel = kMeanOfChannels; channel < c.channels; ++channel) {
      const std::string what = std::string(c.name) + " channel " + std::to_string(channel);
      // Puts the two-point table and the set flag back before the open, so that the samples, name
      // and cleared flag checked below cannot be left from the previous pass.
      changedDocument();
      const Outcome opened = OpenFile(d, file, c.name, channel);
      ASSERT_TRUE(opened.ok) << what << ": " << (opened.messages.empty() ? "" : opened.messages[0].text);
      EXPECT_TRUE(opened.messages.empty()) << what;
      ExpectSamples(d.graph, Expected(dat, channel, c.scale), dat, 0, what);
      EXPECT_TRUE(d.graph.getformat().IsWAV()) << what;
      EXPECT_EQ(SampleRateOf(d.graph), c.rate) << what;
      EXPECT_EQ(d.doc.szRealFileName, c.name) << what;
      EXPECT_EQ(d.doc.realPath, file) << what;
      EXPECT_EQ(d.bNeedSave, 0) << what;
    }
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(SoundDocumentTest, BytesOpenAsTheFileDoesAndAutosortKeepsTheirOrder) {
  const LargeDataScope large;
  const std::string file = sox("s16-stereo.wav", "-r 8000 -b 16", 2);
  const std::string bytes = ReadText(file);
  // Set before the open, so that sorting would take effect while the samples are read in; they are
  // still expected in file order.
  d.bAutoSort = 1;
  const Outcome opened =
      OpenBytes(d, std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()), "standard input", 1);
  ASSERT_TRUE(opened.ok);
  const Frames dat = SoxDat(file);
  ExpectSamples(d.graph, Expected(dat, 1, 32768), dat, 0, "bytes");
  EXPECT_EQ(d.doc.szRealFileName, "standard input");
  // Bytes come from no file, so there is a name to show but no path.
  EXPECT_EQ(d.doc.realPath, "");
}

TEST_F(SoundDocumentTest, WithoutLargeDataAStereoWavIsRefusedAsBefore) {
  const std::string file = sox("s16-stereo.wav", "-r 8000 -b 16", 2);
  changedDocument();
  const Outcome opened = OpenFile(d, file, "s16-stereo.wav", 1);
  EXPECT_FALSE(opened.ok);
  // The WAV reader's own refusal comes first, then the general message once no reader has taken
  // the file.
  EXPECT_EQ(Texts(opened), (std::vector<std::string>{"Error:  Quorda can presently only read 8 bit single channel WAV files",
                                                     "Cannot determine data format of input file"}));
  expectUnchanged();
}

TEST_F(SoundDocumentTest, AChannelTheFileLacksOrBytesNoReaderKnowsLeaveTheDocument) {
  const LargeDataScope large;
  const std::string file = sox("s16-stereo.wav", "-r 8000 -b 16", 2);
  WriteText(path("noise.bin"), std::string("\x01\x02\x03\xff\xfe", 5));
  // The channel asked for counts from 0 while the message counts from 1, so asking for 2 is told
  // as "no channel 3".
  struct Case {
    std::string file, name;
    int channel;
    std::vector<std::string> told;
  };
  const std::vector<Case> cases = {
      {file, "s16-stereo.wav", 2, {"Error:  the sound file \"s16-stereo.wav\" has no channel 3"}},
      // one the WAV reader takes
      {sox("u8.wav", "-r 8000 -b 8 -e unsigned-integer", 1), "u8.wav", 1,
       {"Error:  the sound file \"u8.wav\" has no channel 2"}},
      {path("noise.bin"), "noise.bin", 0, {"Cannot determine data format of input file"}},
  };
  for (const Case& c : cases) {
    // Renewed for each case, so a document damaged by one refusal does not make the next case fail
    // too.
    changedDocument();
    const Outcome opened = OpenFile(d, c.file, c.name, c.channel);
    EXPECT_FALSE(opened.ok) << c.name;
    EXPECT_EQ(Texts(opened), c.told) << c.name;
    expectUnchanged();
  }
}

// A sound file read, saved as each kind: sox reads back its rate and the
// samples read (the float kind as it was read, the others on their scale).
TEST_F(SoundDocumentTest, SavedAsASoundFileSoxReadsTheSamplesAndTheRateBack) {
  const LargeDataScope large;
  // The encoding and bits are soxi's printed answers, with the newline that ends them.
  struct Case {
    const char* name;
    SoundKind kind;
    double scale;
    const char* encoding;
    const char* bits;
  };
  const Case cases[] = {
      {"s16.wav", SoundKind::WavS16, 32768, "Signed Integer PCM\n", "16\n"},
      {"s24.wav", SoundKind::WavS24, 8388608, "Signed Integer PCM\n", "24\n"},
      {"f32.wav", SoundKind::WavF32, 1, "Floating Point PCM\n", "32\n"},
      {"s16.flac", SoundKind::Flac16, 32768, "FLAC\n", "16\n"},
  };
  const std::string file = sox("in.wav", "-r 8000 -b 16", 2);
  const Frames in = SoxDat(file);
  for (const Case& c : cases) {
    // Opened anew for each kind, because the save gives the document the saved file's name and
    // path, and the float case changes the graph's samples.
    ASSERT_TRUE(OpenFile(d, file, "in.wav", 0)) << c.name;
    d.bNeedSave = 1;
    // The 16 bit input is read on a scale of 32768, so the samples are brought to the float scale
    // first: 16384 becomes 0.5. The x values stay, as they carry the times.
    if (c.kind == SoundKind::WavF32)
      for (std::int32_t n = 0; n < d.graph.numelements(); ++n) {
        const Points p = d.graph.getpoint(n);
        d.graph.setpoint(n, Points(p.x, p.y / 32768, 0, 0));
      }
    AnswerAlways yes(Answer::Yes);
    const Outcome saved = SaveSoundAs(d, yes, path(c.name), c.kind);
    ASSERT_TRUE(saved.ok) << c.name;
    // The target is a new name in the test's folder, so there is nothing to confirm, even though a
    // Yes was ready.
    EXPECT_EQ(yes.asked, 0) << c.name;
    EXPECT_EQ(d.doc.szRealFileName, c.name);
    EXPECT_EQ(d.doc.realPath, path(c.name));
    EXPECT_EQ(d.bNeedSave, 0);
    EXPECT_EQ(Shell("soxi -r '" + path(c.name) + "'").text, "8000\n") << c.name;
    EXPECT_EQ(Shell("soxi -c '" + path(c.name) + "'").text, "1\n") << c.name;
    EXPECT_EQ(Shell("soxi -e '" + path(c.name) + "' 2>/dev/null").text, c.encoding) << c.name;
    EXPECT_EQ(Shell("soxi -b '" + path(c.name) + "' 2>/dev/null").text, c.bits) << c.name;
    // The samples read, on the scale of the kind written.
    const Frames back = SoxDat(path(c.name));
    // Integer kinds must hold the sample values as read, not stretched to the wider range. A
    // sample of 16384 saved as 24 bit is 0.001953125 in sox's text, and times 8388608 that is
    // 16384 again.
    const std::vector<double> want = Expected(in, 0, c.kind == SoundKind::WavF32 ? 1 : 32768);
    const std::vector<double> got = Expected(back, 0, c.scale);
    // Must stop the test on a difference, since the loop below indexes both lists by the length of
    // one.
    ASSERT_EQ(got.size(), want.size()) << c.name;
    for (std::size_t n = 0; n < want.size(); ++n) {
      ASSERT_NEAR(got[n], want[n], 1e-6) << c.name << " sample " << n;
      ASSERT_NEAR(back.times[n], in.times[n], 1e-9) << c.name << " sample " << n;
    }
  }
}

TEST_F(SoundDocumentTest, ASoundFileNotWrittenLeavesTheFormerFileAndTheChanges) {
  const LargeDataScope large;
  ASSERT_TRUE(OpenFile(d, sox("in.wav", "-r 8000 -b 16", 2), "in.wav", 0));
  d.bNeedSave = 1;
  // Text that is no sound file, so any write to it would show.
  WriteText(path("kept.wav"), "former");
  AnswerAlways no(Answer::No);
  const Outcome refused = SaveSoundAs(d, no, path("kept.wav"), SoundKind::WavS16);
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(no.asked, 1);
  EXPECT_EQ(ReadText(path("kept.wav")), "former");
  // With Yes as the answer, the failure can come from the missing folder alone and not from a
  // refusal.
  AnswerAlways yes(Answer::Yes);
  const Outcome failed = SaveSoundAs(d, yes, path("missing/out.wav"), SoundKind::WavS16);
  EXPECT_FALSE(failed.ok);
  EXPECT_FALSE(failed.messages.empty());
  // Checked after both attempts, so neither the refused save nor the failed one may clear the flag
  // or take over the new name.
  EXPECT_EQ(d.bNeedSave, 1);
  EXPECT_EQ(d.doc.szRealFileName, "in.wav");
}

}  // namespace
