// What the tool says and returns when something goes wrong: the program's
// own messages on standard error, exit status 1 and no output for bad
// input and failed steps, 2 for a command line it cannot run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "batch/steps.h"
#include "resources/dialogs.h"
#include "resources/functbox.h"
#include "tests/batch/tool.h"
#include "tests/files/text_files.h"
#include "tests/files/wav_files.h"
#include "tests/support/program_fixture.h"
#include "tests/support/recorded_boxes.h"

namespace {

// Starts the batch tool with a list of words, then compares its exit status, standard error and
// the files left in the test's folder with what each mistake should produce. Inputs are first
// written into that folder, and their paths go into the argument list. Checks of steps and input
// mostly share one helper that pins status, messages and absence of output, while tests that write
// elsewhere or start with an existing file inspect the folder themselves. The last tests compare
// the help text with the manual page and with the tables the program itself uses, so a change to
// one has to reach the others.
constexpr const char* kNotData = "Cannot determine data format of input file\n";

class ToolErrorTest : public FolderTest {
 protected:
  // Returns the path so that a call can stand directly in an argument list. The file is made while
  // the list is being built, hence before the tool starts.
  std::string file(const std::string& name, const std::string& bytes) const {
    WriteText(path(name), bytes);
    return path(name);
  }
  // Also true for a folder of that name, and false for a symbolic link whose target is missing,
  // since exists() follows links.
  bool written(const std::string& name) const { return std::filesystem::exists(path(name)); }
  ToolResult run(std::vector<std::string> args, const std::string& input = "") { return RunTool(dir, args, input); }

  // Fails with exactly these messages and writes nothing.
  void expectFailure(const std::vector<std::string>& args, const std::string& messages, const std::string& what) {
    // Looks for out.txt only, so that name must be absent before the call, and a test that sends
    // output elsewhere has to check that place itself. The messages are compared whole: an extra
    // line fails as surely as a missing one.
    const ToolResult r = run(args);
    EXPECT_EQ(r.status, 1) << what;
    EXPECT_EQ(r.err, messages) << what;
    EXPECT_EQ(r.out, "") << what;
    EXPECT_FALSE(written("out.txt")) << what;
  }

};

TEST_F(ToolErrorTest, EveryRefusedWavFileGivesItsMessages) {
  for (const wavfiles::RefuseCase& c : wavfiles::RefusedWavFiles()) {
    std::string messages;
    // Set when at least one of the file's boxes names a limit that --large lifts. The hint then
    // appears once, however many such boxes there were.
    bool liftable = false;
    for (const std::string& box : c.boxes) {
      messages += box + "\n";
      liftable = liftable || box == kNarrowWavText || box == kMemoryLimitText;
    }
    // The order is fixed: the boxes' texts, then the general refusal, then the hint. A file whose
    // one box is kNarrowWavText therefore gives three lines, and one with some other single box
    // gives two.
    expectFailure({file("in.wav", c.bytes), "-o", path("out.txt")}, messages + kNotData + (liftable ? kTryLargeLine : ""), c.name);
  }
}

TEST_F(ToolErrorTest, TextsThatAreNotDataAreRefused) {
  for (const std::string& text : UnrecognisedTexts())
    expectFailure({file("in.txt", text), "-o", path("out.txt")}, kNotData, text);
}

TEST_F(ToolErrorTest, ATableCutAtTheGraphLimitIsAFailure) {
  // Some rows could be read, yet the run fails instead of saving a shortened table. kNotData is
  // not expected here, because the format was recognised.
  expectFailure({file("in.txt", OverlongTable()), "-o", path("out.txt")}, std::string(kMemoryLimitText) + "\n" + kTryLargeLine, "limit");
}

TEST_F(ToolErrorTest, OnlyARunWithoutLargeIsPointedToIt) {
  // The same input serves both runs, so --large alone accounts for the difference. The failing run
  // goes first, and the later check for out.txt can then only be met by the second.
  const std::string in = file("in.txt", OverlongTable());
  const ToolResult without = run({in, "-o", path("out.txt")});
  EXPECT_TRUE(without.err.ends_with(std::string(kMemoryLimitText) + "\n" + kTryLargeLine)) << without.err;
  const ToolResult with = run({in, "--large", "-o", path("out.txt")});
  EXPECT_EQ(with.status, 0);
  EXPECT_EQ(with.err, "");
  EXPECT_TRUE(written("out.txt"));
}

TEST_F(ToolErrorTest, MissingInputIsToldByName) {
  // The message carries only the last part of the path, although the tool was given the full one.
  expectFailure({path("nothere.txt"), "-o", path("out.txt")}, "Cannot locate or open file 'nothere.txt' for reading\n",
                "missing");
  // A folder exists but cannot be read as a table, and it gets the same message as a missing name.
  std::filesystem::create_directory(path("folder"));
  expectFailure({path("folder"), "-o", path("out.txt")}, "Cannot locate or open file 'folder' for reading\n", "folder");
}

TEST_F(ToolErrorTest, AFailedStepStopsTheRunAndWritesNothing) {
  // The rows are out of order so that "sort" has real work to do. It succeeds before
  // resample-points fails, and even then its result must not be saved.
  const std::string in = file("in.txt", "3 30\n1 10\n2 20\n");
  // One point is no resampling: the dialog's OK only beeps.
  expectFailure({in, "sort", "resample-points=1", "-o", path("out.txt")}, "resample-points: only beeped\n", "one point");
  expectFailure({in, "degrees", "-o", path("out.txt")}, "degrees: not available now (its menu item is gray)\n", "gray");
}

TEST_F(ToolErrorTest, AKindTheDataCannotTakeLeavesNoFileBehind) {
  // Both points have x = 5, so they span no time and cannot become a wave, though they are a valid
  // table.
  const std::string in = file("in.txt", "5 1\n5 2\n");
  // Without an extension the name takes the kind's own, .wav.
  for (const char* name : {"out.txt", "newname"}) {
    expectFailure({in, "--kind", "wav", "-o", path(name)}, "Error when writing to output file\n", name);
    // The shared helper looks only for out.txt, but "newname" would be saved as newname.wav.
    // Listing the folder catches that file and any scratch file left behind under another name.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"in.txt"}) << name;
  }
}

// 100 s at 11025 samples a second are more than the sample buffer holds:
// the run tells the limit and the failed save, and the file stays.
TEST_F(ToolErrorTest, AWavePastTheMemoryLimitKeepsTheFileItWouldReplace) {
  // A small valid wave file, kept as bytes so that the comparison at the end notices even a
  // rewritten header.
  const std::string before = wavfiles::With([](wavfiles::WavFile& f) { f.samples = wavfiles::Ramp(8); }).bytes();
  const std::string keep = file("keep.wav", before);
  // Two points are enough, because the span decides the size: 100 s times 11025 gives 1,102,500
  // samples. --yes agrees to the replacement, so it is the failed save that spares the file, not a
  // refused question.
  const ToolResult r = run({file("two.txt", "0 0\n100 1\n"), "--kind", "wav", "-o", keep, "--yes"});
  EXPECT_EQ(r.status, 1);
  const std::string told = std::string(kMemoryLimitText) + "\nError when writing to output file\n" + kTryLargeLine;
  EXPECT_TRUE(r.err.ends_with(told)) << r.err;
  EXPECT_EQ(ReadText(keep), before);
}

// -o writes there, over an existing file too, without a word; --no-clobber
// keeps the existing file, whatever --yes answers to other questions. A
// name without an extension finds the file with the kind's.
TEST_F(ToolErrorTest, AnExistingOutputIsReplacedUnlessNoClobber) {
  const std::string in = file("in.txt", "1 10\n2 20\n");
  const std::vector<XYZ> points = {{1, 10, 0}, {2, 20, 0}};
  // Puts the old contents back before each run. Without this, every round after the first would
  // start from the file the previous one had written.
  const auto overOld = [&](const std::string& name, const std::vector<std::string>& words) {
    WriteText(path("out.txt"), "old");
    std::vector<std::string> args = {in, "-o", path(name)};
    args.insert(args.end(), words.begin(), words.end());
    return run(args);
  };
  // The first element spells out its type because the braced ones give the compiler nothing to
  // deduce from. "out" has to land on out.txt, and even --no does not stop the replacement, since
  // with -o no question is asked.
  for (const std::vector<std::string>& words : {std::vector<std::string>{}, {"--yes"}, {"--no"}}) {
    const ToolResult r = overOld("out", words);
    EXPECT_EQ(r.status, 0) << testing::PrintToString(words);
    EXPECT_EQ(r.err, "") << testing::PrintToString(words);
    ExpectFileHolds(path("out.txt"), points, testing::PrintToString(words));
  }
  for (const std::vector<std::string>& words : {std::vector<std::string>{"--no-clobber"}, {"--no-clobber", "--yes"}}) {
    const ToolResult r = overOld("out.txt", words);
    EXPECT_EQ(r.status, 1) << testing::PrintToString(words);
    // The text of the unasked question is what the user sees as the reason for status 1.
    EXPECT_EQ(r.err, "Replace existing 'out.txt'\n") << testing::PrintToString(words);
    EXPECT_EQ(ReadText(path("out.txt")), "old") << testing::PrintToString(words);
  }
  // With no file in the way, --no-clobber changes nothing.
  const ToolResult r = run({in, "--no-clobber", "-o", path("new.txt")});
  EXPECT_EQ(r.status, 0);
  ExpectFileHolds(path("new.txt"), points);
}

// Replacing is answered before the file is made: one that cannot be made
// leaves the former file as it was.
TEST_F(ToolErrorTest, AFailedReplacementKeepsTheFormerFile) {
  WriteText(path("out.txt"), "old");
  // out.txt already has an extension, so --kind wav does not turn it into out.wav and the old file
  // really is the target. The equal x values then make the save fail.
  const ToolResult r = run({file("in.txt", "5 1\n5 2\n"), "--kind", "wav", "-o", path("out.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error when writing to output file\n");
  EXPECT_EQ(ReadText(path("out.txt")), "old");
}

// A graph without points makes a file the tool cannot read back.
TEST_F(ToolErrorTest, AStepThatLeavesNoPointsFailsAndWritesNothing) {
  // Both values are accepted as numbers, so the failure comes from generating and gives status 1,
  // not the 2 of a bad command line. With "-" as output, the helper's check for empty standard
  // output is the one that counts.
  for (const char* fields : {"num-pts=0", "frequency=1e38"})
    for (const std::string& out : {path("out.txt"), std::string("-")})
      expectFailure({"--generate", fields, "-o", out}, "generate: no points left\n", std::string(fields) + " " + out);
}

// Sorted because directory order is unspecified and two listings are compared as they stand. The
// iterator does not follow symbolic links to folders, so links are listed as entries and never
// entered.
std::vector<std::string> Listing(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Names the system or the save chooser refuses end the run with the reason
// and leave nothing new; none ends it with a crash.
TEST_F(ToolErrorTest, NamesThatCannotBeWrittenAreToldWithTheReason) {
  const std::string in = file("in.txt", "1 10\n2 20\n");
  // A link that points to itself can never be resolved, which is how the ELOOP case arises.
  ASSERT_EQ(::symlink("loop", path("loop").c_str()), 0);
  ASSERT_EQ(::symlink("nowhere.txt", path("dangling.txt").c_str()), 0);
  // Opening a FIFO for writing normally waits for a reader. None exists here, so a tool that
  // simply opened the name would hang instead of failing.
  ASSERT_EQ(::mkfifo(path("fifo.txt").c_str(), 0644), 0);
  std::filesystem::create_directory(path("folder.txt"));
  struct Case {
    std::string name, reason;
  };
  // The long name has 304 characters, past the usual limit of 255 for one path component.
  // "in.txt/x.txt" treats a plain file as a folder. Reasons the system gives come from strerror,
  // so they follow its wording; the other three are the tool's own.
  std::vector<Case> cases = {
      {std::string(300, 'a') + ".txt", std::strerror(ENAMETOOLONG)},
      {"loop/x.txt", std::strerror(ELOOP)},
      {"in.txt/x.txt", std::strerror(ENOTDIR)},
      {"nofolder/x.txt", std::strerror(ENOENT)},
      {"folder.txt", std::strerror(EISDIR)},
      {"fifo.txt", "Not a regular file"},
      {"dangling.txt", "A symbolic link to a missing file"},
      {"a*.txt", "Not a name a file can have"},
  };
  // The superuser writes whatever the permissions say.
  if (::geteuid() != 0) {
    // Mode 0555 still lets Listing read the folder but forbids making a file in it.
    std::filesystem::create_directory(path("locked"));
    ::chmod(path("locked").c_str(), 0555);
    // Renaming a new file over this one would need write permission on the folder only. The
    // expected EACCES shows that the file's own mode is respected too.
    WriteText(path("readonly.txt"), "old");
    ::chmod(path("readonly.txt").c_str(), 0444);
    cases.push_back({"locked/x.txt", std::strerror(EACCES)});
    cases.push_back({"readonly.txt", std::strerror(EACCES)});
  }
  // Taken after the last piece of setup, because anything created later would look like something
  // the tool left behind.
  const std::vector<std::string> before = Listing(dir);
  for (const Case& c : cases) {
    const ToolResult r = run({in, "-o", path(c.name)});
    EXPECT_EQ(r.status, 1) << c.name;
    // Unlike the message for a missing input, this one repeats the path exactly as it was given.
    EXPECT_EQ(r.err, path(c.name) + ": not written (" + c.reason + ")\n") << c.name;
    EXPECT_EQ(Listing(dir), before) << c.name;
  }
  ::chmod(path("locked").c_str(), 0755);
}

// Where the program's box tells that a write failed, the tool adds why.
TEST_F(ToolErrorTest, AFailedWriteIsToldWithTheReason) {
  const std::string in = file("in.txt", "1 10\n2 20\n");
  // With -o a FIFO is refused for not being a regular file; with --plot the reason is that nobody
  // reads it.
  ASSERT_EQ(::mkfifo(path("unread.svg").c_str(), 0644), 0);
  // Each case expects two lines: the program's box with the bare file name, then the tool's line
  // with the full path and the reason.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"nofolder/plot.svg", std::string("Cannot create file 'plot.svg'\n") + path("nofolder/plot.svg") +
                                ": not written (" + std::strerror(ENOENT) + ")\n"},
      {"in.txt/plot.svg", std::string("Cannot create file 'plot.svg'\n") + path("in.txt/plot.svg") +
                              ": not written (" + std::strerror(ENOTDIR) + ")\n"},
      {"unread.svg", "Cannot create file 'unread.svg'\n" + path("unread.svg") + ": not written (No process reads the FIFO)\n"},
  };
  for (const auto& [name, messages] : cases) {
    const ToolResult r = run({in, "--plot", path(name)});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.err, messages);
  }
}

TEST_F(ToolErrorTest, StandardInputAndOutputCarryTheFiles) {
  const std::string table = "3 30\n1 10\n2 20\n";
  // The run on named files provides the reference, so the streams must carry the same bytes a
  // saved file would hold.
  ASSERT_EQ(run({file("in.txt", table), "sort", "-o", path("file.txt")}).status, 0);
  const ToolResult r = run({"-", "sort", "-o", "-"}, table);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, ReadText(path("file.txt")));
  EXPECT_EQ(run({"-", "-o", "-"}, "words only\n").err, kNotData);
}

TEST_F(ToolErrorTest, CommandLinesThatCannotRunAreUsageErrors) {
  const std::string in = file("in.txt", "1 10\n2 20\n");
  // Some lines have a word missing or unknown, others a value that is absent, unwanted or
  // malformed. The rest use known options that do not fit together, such as a separator for kind
  // y, or a rate when no wave is asked for.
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
    // rfind with position 0 can match only at the very start, so this tests for a prefix. The
    // reasons differ from line to line and are left open here.
    EXPECT_EQ(r.err.rfind("quorda-batch: ", 0), 0u) << line << r.err;
    EXPECT_FALSE(written("out.txt")) << line;
  }
}

// Runs in a folder for the life of the object, so that names in it can be
// given as they are, a '-' in front.
class InFolder {
 public:
  // The old folder is saved in the initialiser, before the body changes it; the other way round
  // the destructor would return to the wrong place. The working directory belongs to the whole
  // process, so relative names used meanwhile depend on it.
  explicit InFolder(const std::string& dir) : before(std::filesystem::current_path()) { std::filesystem::current_path(dir); }
  ~InFolder() { std::filesystem::current_path(before); }
  // A copy would restore the folder a second time, at the end of its own life.
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::filesystem::path before;
};

// After "--" every word is the input or a step, even one that looks like an option.
TEST_F(ToolErrorTest, AfterTwoDashesEveryWordIsANameOrAStep) {
  const InFolder here(dir);
  WriteText("-o", "3 30\n1 10\n");
  WriteText("--kind", "2 20\n");
  // In the first run the word after "--" names the file "-o", whose two rows come out sorted. In
  // the third, "-" still means standard input, and flip-y turns y values 1 and 3 into 3 and 1.
  const std::vector<std::pair<std::vector<std::string>, std::vector<XYZ>>> runs = {
      {{"-o", "out.txt", "--", "-o", "sort"}, {{1, 10, 0}, {3, 30, 0}}},
      {{"--kind", "xy", "-o", "out.txt", "--", "--kind"}, {{2, 20, 0}}},
      {{"-o", "out.txt", "--", "-", "flip-y"}, {{1, 3, 0}, {2, 1, 0}}},
  };
  for (const auto& [args, points] : runs) {
    // Clears the previous result, so that a run which writes nothing cannot pass on an older file.
    std::filesystem::remove("out.txt");
    const ToolResult r = run(args, "1 1\n2 3\n");
    EXPECT_EQ(r.status, 0) << args[3] << r.err;
    ExpectFileHolds("out.txt", points, args[3]);
  }
  // The first word after "--" is the input, so the next one is taken as a step and refused. A
  // second "--" gets no special treatment either.
  const std::vector<std::pair<std::vector<std::string>, std::string>> refused = {
      {{"--", "-o", "-o", "out.txt"}, "unknown step '-o'"},
      {{"-o", "out.txt", "--", "-o", "--yes"}, "unknown step '--yes'"},
      {{"-o", "out.txt", "--", "-o", "--"}, "unknown step '--'"},
  };
  // The last successful run left out.txt behind, and the check below would take it for output of a
  // refused one.
  std::filesystem::remove("out.txt");
  for (const auto& [args, reason] : refused) {
    const ToolResult r = run(args);
    EXPECT_EQ(r.status, 2) << reason;
    EXPECT_EQ(r.err, "quorda-batch: " + reason + "\nTry 'quorda-batch --help'.\n");
    EXPECT_FALSE(written("out.txt")) << reason;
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
  // These values are well formed, so the command line is accepted and the failure gives status 1:
  // C9 reads as a note, while H2 in the next test does not. The case with C9 twice expects the
  // note message once, because the first message ends the run.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--generate", "frequency=C9"}, note},
      {{in, "--generate", "function=sine,frequency=C9,amplitude=2,stop-freq=C9"}, note},
      {{"--generate", "lock=stop,lock=cycles,lock=start,frequency=3"}, locked},
      {{"--generate", "lock=period,period=2,unlock=frequency,period=3", "--generate", "lock=period,period=0.5"}, locked},
      {{"--generate", "num-pts=100000000"}, std::string(kMemoryLimitText) + "\n" + kTryLargeLine},
      {{"--generate", "function=gaussian,frequency=3"}, "generate: column 1: the function chosen has no 'frequency'\n"},
      {{"--generate", "function=sine,decay-time=3"}, "generate: column 1: the function chosen has no 'decay-time'\n"},
      {{"--generate", "function=sine,pos-neg"}, "generate: column 1: the function chosen has no 'pos-neg'\n"},
      {{"--generate", "function=exponential", "--column", "3", "function=double-exp,lock=fwhm"},
       "generate: column 3: the function chosen has no 'fwhm'\n"},
  };
  for (const auto& [words, messages] : cases) {
    std::vector<std::string> args = words;
    // The output goes last, after the steps, which leaves words.back() as the label for the case.
    args.insert(args.end(), {"-o", path("out.txt")});
    expectFailure(args, messages, words.back());
  }
}

TEST_F(ToolErrorTest, GeneratorCommandLinesThatCannotRunSayWhy) {
  // An empty field list after --generate is accepted, so the lines that use one fail for what
  // follows it. Within a list, "stop=1,,peak=0" does contain an empty item and is refused. 0x10
  // and 1.5x show that the whole value must be a plain decimal number, and 1e39 is beyond a
  // float's largest value, about 3.4e38.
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
    // Labels have consecutive ids, one per field from kFieldStart to kFieldFwhm, so the last is
    // the first plus the distance between those two. Controls outside that range, inclusive at
    // both ends, are skipped.
    if (c.id < kFirstFieldLabel || c.id > kFirstFieldLabel + kFieldFwhm - kFieldStart) continue;
    // The help must show the label in double quotes; in the manual the bare text is enough.
    EXPECT_NE(help.find("\"" + c.text + "\""), std::string::npos) << c.text;
    EXPECT_NE(manual.find(c.text), std::string::npos) << c.text;
  }
  // Written out by hand, so a new key is checked only once it is added here.
  for (const char* key : {"saw-tooth", "double-exp", "glissando", "duty-cycle", "decay-time", "pos-neg", "--column", "--merge"}) {
    EXPECT_NE(help.find(key), std::string::npos) << key;
    EXPECT_NE(manual.find(key), std::string::npos) << key;
  }
}

TEST_F(ToolErrorTest, HelpManualAndReadmeTellNoClobberAndTheEndOfOptions) {
  const std::string help = run({"--help"}).out;
  const std::string manual = ReadText(std::string(QUORDA_SOURCE_DIR) + "/doc/quorda-batch.1");
  const std::string readme = ReadText(std::string(QUORDA_SOURCE_DIR) + "/README.md");
  // The newline and two spaces tie the match to the start of an entry. For the bare "--", the
  // spaces after it keep longer options such as --kind from matching.
  EXPECT_NE(help.find("\n  --no-clobber "), std::string::npos);
  EXPECT_NE(help.find("\n  --   "), std::string::npos);
  // The manual is roff source, where each dash is written as a backslash and a dash; C++ doubles
  // the backslash once more.
  EXPECT_NE(manual.find("\n.B \\-\\-no\\-clobber\n"), std::string::npos);
  EXPECT_NE(manual.find("\n.B \\-\\-\n"), std::string::npos);
  EXPECT_NE(readme.find("`--no-clobber`"), std::string::npos);
  EXPECT_NE(readme.find("`--`"), std::string::npos);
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


// The steps' words as the manual page lists them, from "sort" to the
// generator's option.
std::vector<std::string> ManualStepWords(const std::string& manual) {
  // Both markers have to be in the manual. Without the "sort" entry substr throws, and without the
  // --generate entry the text is read to its end.
  const std::size_t first = manual.find("\n.B sort\n");
  const std::size_t end = manual.find("\n.BI \\-\\-generate", first);
  std::vector<std::string> words;
  std::istringstream lines(manual.substr(first, end - first));
  for (std::string line; std::getline(lines, line);) {
    // Keeps .B and .BI lines, which carry the words set in bold, and drops the descriptions
    // between them.
    if (line.rfind(".B", 0) != 0) continue;
    // Starts after the macro's name. Options begin with a backslash and so fail the lowercase
    // test, and a token such as "resample-points=" is cut to "resample-points".
    std::istringstream tokens(line.substr(line.find(' ')));
    for (std::string token; tokens >> token;)
      if (token.front() >= 'a' && token.front() <= 'z') words.push_back(token.substr(0, token.find('=')));
  }
  return words;
}

TEST_F(ToolErrorTest, HelpListsTheStepsInTheManualsOrder) {
  const std::string help = run({"--help"}).out;
  const std::vector<std::string> words = ManualStepWords(ReadText(std::string(QUORDA_SOURCE_DIR) + "/doc/quorda-batch.1"));
  // Guards against a parse that silently finds too few words, which would make the loop below pass
  // without checking much. A step added to the manual changes this number.
  ASSERT_EQ(words.size(), 26u);
  const std::size_t first = help.find("Steps:\n");
  // Ends at the first blank line after the heading, so that words in later sections cannot match.
  const std::string steps = help.substr(first, help.find("\n\n", first) - first);
  std::size_t previous = 0;
  for (const std::string& word : words) {
    // Searching onward from the previous match is what checks the order. If a word is not found,
    // the position stays where it was, and one gap does not make the following words fail too.
    const std::size_t at = steps.find("\n  " + word, previous);
    EXPECT_NE(at, std::string::npos) << word << " is missing or listed before its manual predecessor";
    if (at != std::string::npos) previous = at;
  }
  std::size_t lines = 0;
  // The third character after the newline position is the first one past the two spaces. In a more
  // deeply indented continuation line it is a space, so only lines that open with a step's name
  // are counted.
  for (std::size_t at = steps.find("\n  "); at != std::string::npos; at = steps.find("\n  ", at + 1))
    if (std::islower(static_cast<unsigned char>(steps[at + 3]))) ++lines;
  // Each manual word was looked up above, so equal counts rule out a step that appears in the help
  // alone.
  EXPECT_EQ(lines, words.size()) << "a step the manual does not list";
}

}  // namespace
