// What the tool says and returns when something goes wrong: the program's
// own messages on standard error, exit status 1 and no output for bad
// input and failed steps, 2 for a command line it cannot run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/steps.h"
#include "resources/dialogs.h"
#include "tests/batch/tool.h"
#include "tests/files/text_files.h"
#include "tests/files/wav_files.h"
#include "tests/support/recorded_boxes.h"

namespace {

constexpr const char* kNotData = "Cannot determine data format of input file\n";

class ToolErrorTest : public RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    dir = MakeTempFolder();
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    RecordingFixture::TearDown();
  }

  std::string path(const std::string& name) const { return dir + "/" + name; }
  std::string file(const std::string& name, const std::string& bytes) const {
    WriteText(path(name), bytes);
    return path(name);
  }
  bool written(const std::string& name) const { return std::filesystem::exists(path(name)); }
  ToolResult run(std::vector<std::string> args, const std::string& input = "") { return RunTool(dir, args, input); }

  // Fails with exactly these messages and writes nothing.
  void expectFailure(const std::vector<std::string>& args, const std::string& messages, const std::string& what) {
    const ToolResult r = run(args);
    EXPECT_EQ(r.status, 1) << what;
    EXPECT_EQ(r.err, messages) << what;
    EXPECT_EQ(r.out, "") << what;
    EXPECT_FALSE(written("out.txt")) << what;
  }

  std::string dir;
};

TEST_F(ToolErrorTest, EveryRefusedWavFileGivesItsMessages) {
  for (const wavfiles::RefuseCase& c : wavfiles::RefusedWavFiles()) {
    std::string messages;
    for (const std::string& box : c.boxes) messages += box + "\n";
    expectFailure({file("in.wav", c.bytes), "-o", path("out.txt")}, messages + kNotData, c.name);
  }
}

TEST_F(ToolErrorTest, TextsThatAreNotDataAreRefused) {
  for (const std::string& text : UnrecognisedTexts())
    expectFailure({file("in.txt", text), "-o", path("out.txt")}, kNotData, text);
}

TEST_F(ToolErrorTest, ATableCutAtTheGraphLimitIsAFailure) {
  expectFailure({file("in.txt", OverlongTable()), "-o", path("out.txt")}, std::string(kMemoryLimitText) + "\n", "limit");
}

TEST_F(ToolErrorTest, MissingInputIsToldByName) {
  expectFailure({path("nothere.txt"), "-o", path("out.txt")}, "Cannot locate or open file 'nothere.txt' for reading\n",
                "missing");
  std::filesystem::create_directory(path("folder"));
  expectFailure({path("folder"), "-o", path("out.txt")}, "Cannot locate or open file 'folder' for reading\n", "folder");
}

TEST_F(ToolErrorTest, AFailedStepStopsTheRunAndWritesNothing) {
  const std::string in = file("in.txt", "3 30\n1 10\n2 20\n");
  // One point is no resampling: the dialog's OK only beeps.
  expectFailure({in, "sort", "resample-points=1", "-o", path("out.txt")}, "resample-points: only beeped\n", "one point");
  expectFailure({in, "degrees", "-o", path("out.txt")}, "degrees: not available now (its menu item is gray)\n", "gray");
}

TEST_F(ToolErrorTest, AKindTheDataCannotTakeLeavesNoFileBehind) {
  const std::string in = file("in.txt", "5 1\n5 2\n");
  // Without an extension the name takes the kind's own, .wav.
  for (const char* name : {"out.txt", "newname"}) {
    expectFailure({in, "--kind", "wav", "-o", path(name)}, "Error when writing to output file\n", name);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"in.txt"}) << name;
  }
}

// 100 s at 11025 samples a second are more than the sample buffer holds:
// the run tells the limit and the failed save, and the file stays.
TEST_F(ToolErrorTest, AWavePastTheMemoryLimitKeepsTheFileItWouldReplace) {
  const std::string before = wavfiles::With([](wavfiles::WavFile& f) { f.samples = wavfiles::Ramp(8); }).bytes();
  const std::string keep = file("keep.wav", before);
  const ToolResult r = run({file("two.txt", "0 0\n100 1\n"), "--kind", "wav", "-o", keep, "--yes"});
  EXPECT_EQ(r.status, 1);
  const std::string told = std::string(kMemoryLimitText) + "\nError when writing to output file\n";
  EXPECT_TRUE(r.err.ends_with(told)) << r.err;
  EXPECT_EQ(ReadText(keep), before);
}

TEST_F(ToolErrorTest, AnExistingOutputIsReplacedOnlyWithYes) {
  const std::string in = file("in.txt", "1 10\n2 20\n");
  WriteText(path("out.txt"), "old");
  ToolResult r = run({in, "-o", path("out.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Replace existing 'out.txt'\n");
  EXPECT_EQ(ReadText(path("out.txt")), "old");
  r = run({in, "--yes", "-o", path("out.txt")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "Replace existing 'out.txt'\n");
  ExpectFileHolds(path("out.txt"), {{1, 10, 0}, {2, 20, 0}});
}

TEST_F(ToolErrorTest, StandardInputAndOutputCarryTheFiles) {
  const std::string table = "3 30\n1 10\n2 20\n";
  ASSERT_EQ(run({file("in.txt", table), "sort", "-o", path("file.txt")}).status, 0);
  const ToolResult r = run({"-", "sort", "-o", "-"}, table);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, ReadText(path("file.txt")));
  EXPECT_EQ(run({"-", "-o", "-"}, "words only\n").err, kNotData);
}

TEST_F(ToolErrorTest, CommandLinesThatCannotRunAreUsageErrors) {
  const std::string in = file("in.txt", "1 10\n2 20\n");
  const std::vector<std::vector<std::string>> lines = {
      {},
      {in},
      {"-o", path("out.txt")},
      {in, "-o"},
      {in, "shuffle", "-o", path("out.txt")},
      {in, "sort=1", "-o", path("out.txt")},
      {in, "resample-points", "-o", path("out.txt")},
      {in, "scale-to=1,2,3,4,5,6,7", "-o", path("out.txt")},
      {in, "--kind", "csv", "-o", path("out.txt")},
      {in, "--separator", "semicolon", "-o", path("out.txt")},
      {in, "--kind", "y", "--separator", "tab", "-o", path("out.txt")},
      {in, "--kind", "wav", "--separator", "tab", "-o", path("out.txt")},
      {in, "--rate", "8000", "-o", path("out.txt")},
      {in, "--bits", "12", "-o", path("out.txt")},
      {in, "--rate", "fast", "-o", path("out.txt")},
      {in, "--verbose", "-o", path("out.txt")},
  };
  for (const auto& args : lines) {
    std::string line;
    for (const std::string& a : args) line += a + " ";
    const ToolResult r = run(args);
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.err.rfind("quorda-batch: ", 0), 0u) << line << r.err;
    EXPECT_FALSE(written("out.txt")) << line;
  }
}

// What the box itself refuses is told in its own words; a field the
// function chosen does not use is gray, and told by the tool. The box is
// left at the first message.
TEST_F(ToolErrorTest, GeneratorValuesTheBoxRefusesGiveItsMessage) {
  const std::string note =
      "Error: pitch, octive, or note are not in recognized range.\nPlease try again or see Help for instructions.\n";
  const std::string locked = "Too many fields are locked to allow modification to this field\n";
  const std::string in = file("in.txt", "1 10\n2 20\n");
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--generate", "frequency=C9"}, note},
      {{in, "--generate", "function=sine,frequency=C9,amplitude=2,stop-freq=C9"}, note},
      {{"--generate", "lock=stop,lock=cycles,lock=start,frequency=3"}, locked},
      {{"--generate", "lock=period,period=2,unlock=frequency,period=3", "--generate", "lock=period,period=0.5"}, locked},
      {{"--generate", "num-pts=100000000"}, std::string(kMemoryLimitText) + "\n"},
      {{"--generate", "function=gaussian,frequency=3"}, "generate: column 1: the function chosen has no 'frequency'\n"},
      {{"--generate", "function=sine,decay-time=3"}, "generate: column 1: the function chosen has no 'decay-time'\n"},
      {{"--generate", "function=sine,pos-neg"}, "generate: column 1: the function chosen has no 'pos-neg'\n"},
      {{"--generate", "function=exponential", "--column", "3", "function=double-exp,lock=fwhm"},
       "generate: column 3: the function chosen has no 'fwhm'\n"},
  };
  for (const auto& [words, messages] : cases) {
    std::vector<std::string> args = words;
    args.insert(args.end(), {"-o", path("out.txt")});
    expectFailure(args, messages, words.back());
  }
}

TEST_F(ToolErrorTest, GeneratorCommandLinesThatCannotRunSayWhy) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> lines = {
      {{"--generate", "colour=red"}, "--generate: unknown generator field 'colour'"},
      {{"--generate", "stop=1.5x"}, "--generate: bad value '1.5x' for 'stop': a number"},
      {{"--generate", "num-pts=0x10"}, "--generate: bad value '0x10' for 'num-pts': a number"},
      {{"--generate", "amplitude=1e39"}, "--generate: bad value '1e39' for 'amplitude': a number"},
      {{"--generate", "peak="}, "--generate: bad value '' for 'peak': a number"},
      {{"--generate", "frequency=H2"}, "--generate: bad value 'H2' for 'frequency': a number or a note name such as A4"},
      {{"--generate", "function=cosine"}, "--generate: unknown function 'cosine'"},
      {{"--generate", "function=sine,function=sinc"}, "--generate: 'function' given twice"},
      {{"--generate", "stop"}, "--generate: 'stop' needs a value: stop=..."},
      {{"--generate", "stop=1,,peak=0"}, "--generate: an empty item"},
      {{"--generate", "pos-neg=1"}, "--generate: 'pos-neg' takes no value"},
      {{"--generate", "mode=add"}, "--generate: column 1 has no mode: it always generates"},
      {{"--generate", "lock=beta"}, "--generate: 'beta' has no Lock box"},
      {{"--generate", "", "--column", "2", "mode=mix"}, "--column 2: unknown mode 'mix' (add or envelope)"},
      {{"--column", "2", "function=sine"}, "--column belongs after --generate"},
      {{"--generate", "", "sort", "--merge", "additive"}, "--merge belongs after --generate"},
      {{"--generate", "", "--column", "1", ""}, "--column takes column 2 or 3 (column 1 is --generate's)"},
      {{"--generate", "", "--column", "3", "", "--column", "3", ""}, "column 3 given twice"},
      {{"--generate", "", "--merge", "mix"}, "unknown merge mode 'mix' (additive, replace, insert or interdigitate)"},
      {{"--generate", "", "--merge", "insert", "--merge", "replace"}, "--merge given twice"},
      {{"--generate", "", "input.txt"}, "unknown step 'input.txt'"},
  };
  for (const auto& [words, reason] : lines) {
    std::vector<std::string> args = words;
    args.insert(args.end(), {"-o", path("out.txt")});
    const ToolResult r = run(args);
    EXPECT_EQ(r.status, 2) << reason;
    EXPECT_EQ(r.err, "quorda-batch: " + reason + "\nTry 'quorda-batch --help'.\n");
    EXPECT_FALSE(written("out.txt")) << reason;
  }
}

// Every field of the box, by its label, and every function have their key.
TEST_F(ToolErrorTest, HelpAndManualNameTheGeneratorsLabels) {
  const std::string help = run({"--help"}).out;
  const std::string manual = ReadText(std::string(QUORDA_SOURCE_DIR) + "/doc/quorda-batch.1");
  for (const ControlTemplate& c : FunctBoxTemplate().controls) {
    if (c.id < 281 || c.id > 293) continue;
    EXPECT_NE(help.find("\"" + c.text + "\""), std::string::npos) << c.text;
    EXPECT_NE(manual.find(c.text), std::string::npos) << c.text;
  }
  for (const char* key : {"saw-tooth", "double-exp", "glissando", "duty-cycle", "decay-time", "pos-neg", "--column", "--merge"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
    EXPECT_NE(manual.find(key), std::string::npos) << key;
  }
}

TEST_F(ToolErrorTest, HelpAndManualNameEveryStep) {
  const ToolResult r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  const std::string manual = ReadText(std::string(QUORDA_SOURCE_DIR) + "/doc/quorda-batch.1");
  for (const StepRow& row : StepTable()) {
    EXPECT_NE(r.out.find(std::string("  ") + row.name), std::string::npos) << row.name;
    EXPECT_NE(manual.find(row.name), std::string::npos) << row.name;
  }
}

}  // namespace
