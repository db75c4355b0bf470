// What the tool says and returns when something goes wrong: the program's
// own messages on standard error, exit status 1 and no output for bad
// input and failed steps, 2 for a command line it cannot run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch/steps.h"
#include "tests/batch/tool.h"
#include "tests/files/text_files.h"
#include "tests/files/wav_files.h"
#include "tests/support/recorded_boxes.h"

namespace {

// In the WAV cases this line follows the reader's own messages; in the text cases it stands alone.
constexpr const char* kNotData = "Cannot determine data format of input file\n";

// Gives each test a temporary folder of its own and runs the tool on files in it. A test that
// expects a failure names its output out.txt, because the check for a stray file looks for that
// name alone.
class ToolErrorTest : public RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    dir = MakeTempFolder();
    // With an empty name, path() would point into the root directory, so the test stops here.
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    RecordingFixture::TearDown();
  }

  std::string path(const std::string& name) const { return dir + "/" + name; }
  // Returns the path, so that a test can create its input inside the argument list.
  std::string file(const std::string& name, const std::string& bytes) const {
    WriteText(path(name), bytes);
    return path(name);
  }
  bool written(const std::string& name) const { return std::filesystem::exists(path(name)); }
  ToolResult run(std::vector<std::string> args, const std::string& input = "") { return RunTool(dir, args, input); }

  // Fails with exactly these messages and writes nothing.
  void expectFailure(const std::vector<std::string>& args, const std::string& messages, const std::string& what) {
    // The messages must match in full, so an extra line on standard error fails the test as much
    // as a missing one.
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
    // Each box the reader would show is expected as one line, in the order of the case's list,
    // before the final refusal.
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
  // The argument is a full path, but the message is expected to give the bare name.
  expectFailure({path("nothere.txt"), "-o", path("out.txt")}, "Cannot locate or open file 'nothere.txt' for reading\n",
                "missing");
  // A folder exists and still gets the same message as a missing file.
  std::filesystem::create_directory(path("folder"));
  expectFailure({path("folder"), "-o", path("out.txt")}, "Cannot locate or open file 'folder' for reading\n", "folder");
}

TEST_F(ToolErrorTest, AFailedStepStopsTheRunAndWritesNothing) {
  // The table is out of order so that the sort before the failing step has real work; its result
  // must not reach the output.
  const std::string in = file("in.txt", "3 30\n1 10\n2 20\n");
  // One point is no resampling: the dialog's OK only beeps.
  expectFailure({in, "sort", "resample-points=1", "-o", path("out.txt")}, "resample-points: only beeped\n", "one point");
  // A step that is not available for this data fails with a reason of its own, again led by the
  // step's name.
  expectFailure({in, "degrees", "-o", path("out.txt")}, "degrees: not available now (its menu item is gray)\n", "gray");
}

TEST_F(ToolErrorTest, AKindTheDataCannotTakeLeavesNoFileBehind) {
  // Both points have x = 5, so the table reads well but spans no x to turn into sound. The failure
  // comes only while writing, and out.txt must be gone afterwards.
  expectFailure({file("in.txt", "5 1\n5 2\n"), "--kind", "wav", "-o", path("out.txt")}, "Error when writing to output file\n",
                "one x");
}

TEST_F(ToolErrorTest, AnExistingOutputIsReplacedOnlyWithYes) {
  const std::string in = file("in.txt", "1 10\n2 20\n");
  WriteText(path("out.txt"), "old");
  // Without --yes the question itself is the message, and the former bytes must survive; the
  // second run relies on that file still being there.
  ToolResult r = run({in, "-o", path("out.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Replace existing 'out.txt'\n");
  EXPECT_EQ(ReadText(path("out.txt")), "old");
  r = run({in, "--yes", "-o", path("out.txt")});
  EXPECT_EQ(r.status, 0);
  // The question is still reported when --yes answers it, so only the status and the file's
  // contents tell the two runs apart.
  EXPECT_EQ(r.err, "Replace existing 'out.txt'\n");
  ExpectFileHolds(path("out.txt"), {{1, 10, 0}, {2, 20, 0}});
}

TEST_F(ToolErrorTest, StandardInputAndOutputCarryTheFiles) {
  const std::string table = "3 30\n1 10\n2 20\n";
  // The run through named files gives the bytes to compare with, so the test cannot go on if it
  // fails.
  ASSERT_EQ(run({file("in.txt", table), "sort", "-o", path("file.txt")}).status, 0);
  const ToolResult r = run({"-", "sort", "-o", "-"}, table);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, ReadText(path("file.txt")));
  // Input from a pipe is refused with the same text as a file.
  EXPECT_EQ(run({"-", "-o", "-"}, "words only\n").err, kNotData);
}

TEST_F(ToolErrorTest, CommandLinesThatCannotRunAreUsageErrors) {
  const std::string in = file("in.txt", "1 10\n2 20\n");
  // Each line breaks one rule, such as a missing output, a step value that is absent or not
  // wanted, or a separator given for a kind that refuses one. The input file is valid throughout,
  // so the status 2 can only come from the command line.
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
    // The arguments are joined to show which line failed; for the empty command line this text is
    // empty too.
    std::string line;
    for (const std::string& a : args) line += a + " ";
    const ToolResult r = run(args);
    EXPECT_EQ(r.status, 2) << line;
    // Finding the prefix at position 0 means the message starts with the tool's name; the wording
    // after it is left open.
    EXPECT_EQ(r.err.rfind("quorda-batch: ", 0), 0u) << line << r.err;
    EXPECT_FALSE(written("out.txt")) << line;
  }
}

TEST_F(ToolErrorTest, HelpAndManualNameEveryStep) {
  const ToolResult r = run({"--help"});
  EXPECT_EQ(r.status, 0);
  const std::string manual = ReadText(std::string(QUORDA_SOURCE_DIR) + "/doc/quorda-batch.1");
  // A step added to the table fails here until both the help text and the manual page name it. The
  // help must show the name after two spaces, while the manual may have it anywhere.
  for (const StepRow& row : StepTable()) {
    EXPECT_NE(r.out.find(std::string("  ") + row.name), std::string::npos) << row.name;
    EXPECT_NE(manual.find(row.name), std::string::npos) << row.name;
  }
}

}  // namespace
