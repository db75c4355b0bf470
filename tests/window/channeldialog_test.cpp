// File Open of a sound file with more than one channel while Large Data is
// on: the channel question comes, each answer opens that channel (or the
// mean) as sox reads it, Cancel opens nothing, the answer is kept for the
// next file; a mono file and Large Data off ask nothing. Also the sound
// files among the chooser's filters.
#include <cmath>

#include "resources/channelbox.h"
#include "tests/support/large_data.h"
#include "tests/support/program_fixture.h"
#include "tests/support/sox_dat.h"

namespace {

class ChannelQuestionTest : public OpenFlowTest {
 protected:
  using Script = std::function<void(HWND)>;

  void SetUp() override {
    if (!Have("sox")) GTEST_SKIP() << "sox is not installed (scripts/setup.sh installs it)";
    OpenFlowTest::SetUp();
    rec.dialogScript = [this](HWND d, const std::string& name) {
      asked.push_back(name);
      if (name == "ChannelBox" && answer) answer(d);
    };
  }

  // A 16-bit file of 80 frames at 8,000 Hz, a tone on each channel.
  std::string soxFile(const std::string& name, int channels) const {
    const std::string synth = channels == 1 ? "synth 0.01 sine 440" : "synth 0.01 sine 440 sine 880";
    const Output out = Shell("sox -n -r 8000 -b 16 -c " + std::to_string(channels) + " '" + path(name) + "' " + synth + " 2>&1");
    EXPECT_EQ(out.status, 0) << out.text;
    return path(name);
  }

  void open(const std::string& file) {
    chooser = {Pick(file)};
    command(IDM_OPEN);
  }

  std::vector<std::string> entries(HWND d) const {
    std::vector<std::string> texts;
    for (int i = 0; i < rec.listGetCount(d, kChannelList); ++i) texts.push_back(rec.listGetText(d, kChannelList, i));
    return texts;
  }

  // The graph holds sox's samples of the channel (or their mean) on the
  // 16-bit scale, one at each frame's time.
  void expectChannel(const std::string& file, int channel, const std::string& what) const {
    const Frames dat = SoxDat(file);
    const std::vector<double> values = Expected(dat, channel, 32768);
    ASSERT_EQ(values.size(), 80u) << what;
    ASSERT_EQ(prog.graph.numelements(), 80) << what;
    for (std::size_t n = 0; n < values.size(); ++n) {
      const Points p = prog.graph.getpoint(static_cast<std::int32_t>(n));
      ASSERT_NEAR(p.y, values[n], 1e-3) << what << " sample " << n;
      ASSERT_NEAR(p.x, dat.times[n], 1e-7) << what << " sample " << n;
    }
  }

  // A click on the list's entry, then on OK.
  Script choose(int entry) {
    return [this, entry](HWND d) {
      rec.chooseListEntry(d, kChannelList, entry);
      rec.clickDlgItem(d, IDOK);
    };
  }

  std::vector<std::string> asked;  // the dialogs shown, by template name
  Script answer;                   // what the user does in the channel question
};

TEST_F(ChannelQuestionTest, EachAnswerOpensThatChannelOrTheMean) {
  const LargeDataScope large;
  const std::string file = soxFile("f.wav", 2);
  struct Case {
    int entry, channel;
    const char* what;
  };
  for (const Case& c : {Case{0, 0, "Channel 1"}, Case{1, 1, "Channel 2"}, Case{2, kMeanOfChannels, "Mean of the channels"}}) {
    asked.clear();
    std::vector<std::string> shown;
    std::string line;
    answer = [&](HWND d) {
      shown = entries(d);
      line = rec.getDlgItemText(d, kChannelLine);
      choose(c.entry)(d);
    };
    open(file);
    EXPECT_EQ(asked, std::vector<std::string>{"ChannelBox"}) << c.what;
    EXPECT_EQ(shown, (std::vector<std::string>{"Channel 1", "Channel 2", "Mean of the channels"})) << c.what;
    EXPECT_EQ(line, "This file has 2 channels. Open:") << c.what;
    EXPECT_TRUE(rec.boxes.empty()) << c.what << ": " << boxTexts().front();
    expectChannel(file, c.channel, c.what);
    EXPECT_EQ(caption(), "Quorda - f.wav") << c.what;
  }
}

TEST_F(ChannelQuestionTest, CancelOpensNothing) {
  const LargeDataScope large;
  fill({{1, 1, 0}, {2, 4, 0}});
  const std::string before = caption();
  answer = [this](HWND d) { rec.clickDlgItem(d, IDCANCEL); };
  open(soxFile("f.wav", 2));
  EXPECT_EQ(asked, std::vector<std::string>{"ChannelBox"});
  ExpectPoints(prog.graph, {{1, 1, 0}, {2, 4, 0}});
  EXPECT_EQ(caption(), before);
  EXPECT_TRUE(rec.boxes.empty());
}

// The next file's question starts at the former answer; OK alone takes it.
TEST_F(ChannelQuestionTest, TheAnswerIsPreselectedForTheNextFile) {
  const LargeDataScope large;
  const std::string first = soxFile("first.wav", 2), second = soxFile("second.wav", 2);
  for (const int entry : {1, 2, 0}) {
    answer = choose(entry);
    open(first);
    int preselected = -1;
    answer = [&](HWND d) {
      preselected = rec.listGetCurSel(d, kChannelList);
      rec.clickDlgItem(d, IDOK);
    };
    open(second);
    EXPECT_EQ(preselected, entry);
    expectChannel(second, entry == 2 ? kMeanOfChannels : entry, "entry " + std::to_string(entry));
  }
}

TEST_F(ChannelQuestionTest, AMonoFileAsksNothing) {
  const LargeDataScope large;
  const std::string file = soxFile("mono.wav", 1);
  open(file);
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(rec.boxes.empty()) << boxTexts().front();
  expectChannel(file, 0, "mono");
}

// Declined, the offer to turn Large Data on leaves the refusal as it was.
TEST_F(ChannelQuestionTest, WithoutLargeDataAStereoFileIsRefusedWithoutAChannelQuestion) {
  fill({{1, 1, 0}});
  declineLargeData();
  open(soxFile("f.wav", 2));
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error:  Quorda can presently only read 8 bit single channel WAV files",
                                                  "Cannot determine data format of input file", kLargeDataQuestion}));
  ExpectPoints(prog.graph, {{1, 1, 0}});
}

class ChooserFiltersTest : public OpenFlowTest {};

// The first chooser and the one after a typed pattern, with Large Data off
// and on: the sound files come last but one, the rest keep their places.
TEST_F(ChooserFiltersTest, SoundFilesAreOfferedOnlyWithLargeData) {
  const std::string sound =
      "Sound files (*.wav *.WAV *.flac *.FLAC *.aif *.AIF *.aiff *.AIFF *.ogg *.OGG *.opus *.OPUS *.w64 *.W64 "
      "*.rf64 *.RF64 *.caf *.CAF)";
  const std::vector<std::string> start = {"Text tables (*.TXT *.txt *.csv *.tsv)", "WAV sound files (*.wav *.WAV)",
                                          "SIG files (*.sig *.SIG)"};
  const std::vector<std::string> typed = {"*.DAT *.dat", "WAV sound files (*.wav *.WAV)", "SIG files (*.sig *.SIG)"};
  for (const bool on : {false, true}) {
    SetLargeData(on);
    rec.fileDialogs.clear();
    prog.doc = DocumentState{};  // the pattern typed before is forgotten
    chooser = {Pick(path("*.DAT"))};
    command(IDM_OPEN);
    SetLargeData(false);
    ASSERT_EQ(rec.fileDialogs.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
      std::vector<std::string> expected = i == 0 ? start : typed;
      if (on) expected.push_back(sound);
      expected.push_back("All files (*)");
      EXPECT_EQ(rec.fileDialogs[i].filters, expected) << "Large Data " << on << ", chooser " << i;
    }
  }
}

// The save chooser lists what it can write: no sound files of other kinds.
TEST_F(ChooserFiltersTest, TheSaveChooserKeepsItsFilters) {
  const LargeDataScope large;
  fill({{1, 1, 0}});
  command(IDM_SAVEAS);
  ASSERT_EQ(rec.fileDialogs.size(), 1u);
  EXPECT_EQ(rec.fileDialogs[0].filters, (std::vector<std::string>{"Text tables (*.TXT *.txt *.csv *.tsv)", "WAV sound files (*.wav *.WAV)",
                                                                  "SIG files (*.sig *.SIG)", "All files (*)"}));
}

}  // namespace
