// The standard streams of the tool: every byte goes across or the run fails
// with the reason; standard input is read no further than a file's reader
// would take; both are held in memory, never in a file; a run ended by a
// signal or a closed pipe leaves nothing behind; the messages name the
// streams. Each case runs the tool as a process with real failures:
// /dev/full, closed pipes, a folder as input, a file-size limit on the
// process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/batch/tool.h"
#include "tests/support/recorded_boxes.h"

namespace {

// The longest file the program reads: the buffer it reads files into.
constexpr std::size_t kLongestFile = 1048493;

std::string Reason(int error) { return std::strerror(error); }

// A table of `count` points (i, i mod 7), each line written back by the
// tool in more than 20 bytes.
std::string Table(int count, const std::string& indent = "") {
  std::string text;
  for (int i = 0; i < count; ++i) text += indent + std::to_string(i) + " " + std::to_string(i % 7) + "\n";
  return text;
}

// The two points of PaddedTable, as the tool writes them.
constexpr const char* kTwoPoints = "1.000000E+00 1.000000E+01\r\n2.000000E+00 2.000000E+01\r\n";

// Two points, then newlines up to `length` bytes.
std::string PaddedTable(std::size_t length) {
  std::string text = "1 10\n2 20\n";
  return text + std::string(length - text.size(), '\n');
}

class ToolStreamTest : public ToolFolderTest {
 protected:
  void SetUp() override {
    ToolFolderTest::SetUp();
    work = path("work");
    std::filesystem::create_directory(work);
    tmpdir.emplace("TMPDIR", work);
    WriteText(path("in.txt"), Table(300));
  }
  void TearDown() override {
    tmpdir.reset();
    ToolFolderTest::TearDown();
  }

  // How a run ended: its wait status and what it wrote to standard error.
  struct Ended {
    int status = -1;
    std::string err;
    int exitStatus() const { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }
  };

  // Standard error caught; the launch's descriptors are closed here.
  Ended run(const std::vector<std::string>& args, Launch launch) {
    std::optional<ToolProcess> tool;
    return run(args, launch, tool, [](ToolProcess&) {});
  }
  // With `meanwhile` done to the running tool before it is waited for.
  Ended run(const std::vector<std::string>& args, Launch launch, std::optional<ToolProcess>& tool,
            const std::function<void(ToolProcess&)>& meanwhile) {
    const std::string err = path("stderr");
    launch.err = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (launch.in < 0) launch.in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (launch.out < 0) launch.out = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    tool.emplace(args, launch);
    for (const int fd : {launch.in, launch.out, launch.err}) ::close(fd);
    meanwhile(*tool);
    Ended ended{tool->wait(), ReadText(err)};
    std::filesystem::remove(err);
    return ended;
  }

  // The names in a folder.
  static std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
  }
  std::string work;  // TMPDIR for the tool
  std::optional<Variable> tmpdir;
};

int ClosedPipe() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return -1;
  ::close(ends[0]);
  return ends[1];
}

// The writer's end of a pipe whose reader is the test.
struct Pipe {
  Pipe() {
    if (::pipe2(ends, O_CLOEXEC) != 0) ends[0] = ends[1] = -1;
  }
  ~Pipe() {
    for (const int fd : ends)
      if (fd >= 0) ::close(fd);
  }
  int take(int side) {
    const int fd = ends[side];
    ends[side] = -1;
    return fd;
  }
  int ends[2];
};

// The test writes into pipes the tool may have closed: a failed write, not a signal.
class PipeSignalIgnored {
 public:
  PipeSignalIgnored() {
    ::sigaction(SIGPIPE, nullptr, &before);
    ::signal(SIGPIPE, SIG_IGN);
  }
  ~PipeSignalIgnored() { ::sigaction(SIGPIPE, &before, nullptr); }

 private:
  struct sigaction before {};
};

TEST_F(ToolStreamTest, AShortWriteToStandardOutputFailsWithItsReason) {
  // The file already holds this much: the limit lets the tool add 1000
  // bytes of its output and no more, while its scratch file fits.
  constexpr rlim_t kHeld = 64 << 10, kTaken = 1000;
  const std::string outFile = path("out.bin");
  struct Case {
    const char* name;
    std::function<int()> target;
    int error;
    rlim_t limit = RLIM_INFINITY;
  } const cases[] = {
      {"a full device", [] { return ::open("/dev/full", O_WRONLY | O_CLOEXEC); }, ENOSPC},
      {"a pipe its reader has closed", ClosedPipe, EPIPE},
      {"a file past the size the process may write",
       [&] {
         WriteText(outFile, std::string(kHeld, 'x'));
         return ::open(outFile.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
       },
       EFBIG, kHeld + kTaken},
  };
  for (const Case& c : cases) {
    Launch launch;
    launch.out = c.target();
    ASSERT_GE(launch.out, 0) << c.name;
    launch.fileSizeLimit = c.limit;
    const Ended e = run({path("in.txt"), "-o", "-"}, launch);
    EXPECT_EQ(e.exitStatus(), 1) << c.name << " " << e.status;
    EXPECT_EQ(e.err, "quorda-batch: cannot write standard output: " + Reason(c.error) + "\n") << c.name;
    EXPECT_EQ(Names(work), std::vector<std::string>{}) << c.name;
  }
  // The last case took a part of the output before it failed.
  EXPECT_EQ(std::filesystem::file_size(outFile), kHeld + kTaken);
}

TEST_F(ToolStreamTest, AReaderThatStopsEarlyFailsTheRunAndTheWorkFolderGoes) {
  // `quorda-batch ... -o - | head -c 10`: the output (some 7 KB) cannot all
  // wait in a pipe of one page while the reader takes ten bytes of it.
  const PipeSignalIgnored ignored;
  Pipe output;
  ASSERT_GE(::fcntl(output.ends[1], F_SETPIPE_SZ, 4096), 4096);
  const int reader = output.take(0);
  Launch launch;
  launch.out = output.take(1);
  std::optional<ToolProcess> tool;
  const Ended e = run({path("in.txt"), "-o", "-"}, launch, tool, [&](ToolProcess&) {
    char head[10];
    EXPECT_EQ(::read(reader, head, sizeof head), 10);
    ::close(reader);
  });
  EXPECT_EQ(e.exitStatus(), 1) << e.status;
  EXPECT_EQ(e.err, "quorda-batch: cannot write standard output: " + Reason(EPIPE) + "\n");
  EXPECT_EQ(Names(work), std::vector<std::string>{});
}

TEST_F(ToolStreamTest, AShortReadOfStandardInputFailsWithItsReasonAndWritesNothing) {
  // The table's lines are long and what the tool writes of them short:
  // held in memory, standard input passes a limit on the size of files the
  // process writes, which only OUT meets.
  WriteText(path("long.txt"), Table(3000, std::string(60, ' ')));
  struct Case {
    const char* name;
    std::string input;
    int flags;
    rlim_t limit;
    std::string start, end;
  } const cases[] = {
      {"a folder as standard input", dir, O_RDONLY | O_DIRECTORY, RLIM_INFINITY,
       "quorda-batch: cannot read standard input: " + Reason(EISDIR) + "\n", ""},
      {"a file-size limit that standard input passes and OUT does not", path("long.txt"), O_RDONLY, 64 << 10,
       "Cannot write file 'out.txt' to disk\n" + path("out.txt"), ": not written (" + Reason(EFBIG) + ")\n"},
  };
  for (const Case& c : cases) {
    Launch launch;
    launch.in = ::open(c.input.c_str(), c.flags | O_CLOEXEC);
    ASSERT_GE(launch.in, 0) << c.name;
    launch.fileSizeLimit = c.limit;
    const Ended e = run({"-", "-o", path("out.txt")}, launch);
    EXPECT_EQ(e.exitStatus(), 1) << c.name << " " << e.status;
    EXPECT_EQ(e.err.substr(0, c.start.size()), c.start) << c.name << ": " << e.err;
    EXPECT_TRUE(e.err.ends_with(c.end)) << c.name << ": " << e.err;
    EXPECT_FALSE(std::filesystem::exists(path("out.txt"))) << c.name;
    EXPECT_EQ(Names(work), std::vector<std::string>{}) << c.name;
  }
}

TEST_F(ToolStreamTest, StandardInputIsReadAsFarAsAFileIsAndRefusedAsAFileIs) {
  WriteText(path("longest.txt"), PaddedTable(kLongestFile));
  WriteText(path("over.txt"), PaddedTable(kLongestFile + 1));
  const std::string tooLong = std::string(kMemoryLimitText) + "\nCannot allocate memory for file ";
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;  // given on standard input when not empty
    int status;
    std::string err;
  } const cases[] = {
      {"the longest file by name", {path("longest.txt"), "-o", path("out.txt")}, "", 0, ""},
      {"the longest file on standard input", {"-", "-o", path("out.txt")}, path("longest.txt"), 0, ""},
      {"a byte more by name", {path("over.txt"), "-o", path("out.txt")}, "", 1, tooLong + "'over.txt'\n" + kTryLargeLine},
      {"a byte more on standard input", {"-", "-o", path("out.txt")}, path("over.txt"), 1,
       tooLong + "'standard input'\n" + kTryLargeLine},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(path("out.txt"));
    Launch launch;
    if (!c.input.empty()) launch.in = ::open(c.input.c_str(), O_RDONLY | O_CLOEXEC);
    const Ended e = run(c.args, launch);
    EXPECT_EQ(e.exitStatus(), c.status) << c.name;
    EXPECT_EQ(e.err, c.err) << c.name;
    EXPECT_EQ(std::filesystem::exists(path("out.txt")), c.status == 0) << c.name;
    if (c.status == 0) {
      EXPECT_EQ(ReadText(path("out.txt")), kTwoPoints) << c.name;
    }
    EXPECT_EQ(Names(work), std::vector<std::string>{}) << c.name;
  }
}

TEST_F(ToolStreamTest, EndlessStandardInputIsReadNoFurtherThanTheLimit) {
  // `quorda-batch - -o z.txt < /dev/zero`, from a pipe the test fills until
  // the tool has gone or has taken far more than any file it reads.
  const PipeSignalIgnored ignored;
  Pipe input;
  const int writer = input.take(1);
  Launch launch;
  launch.in = input.take(0);
  const long capacity = ::fcntl(writer, F_GETPIPE_SZ);
  std::size_t given = 0;
  std::optional<ToolProcess> tool;
  const Ended e = run({"-", "-o", path("z.txt")}, launch, tool, [&](ToolProcess&) {
    const std::string zeros(1 << 16, '\0');
    for (ssize_t n; given < 16 * kLongestFile && (n = ::write(writer, zeros.data(), zeros.size())) > 0;)
      given += static_cast<std::size_t>(n);
    ::close(writer);
  });
  EXPECT_EQ(e.exitStatus(), 1) << e.status;
  EXPECT_EQ(e.err, std::string(kMemoryLimitText) + "\nCannot allocate memory for file 'standard input'\n" + kTryLargeLine);
  // What the tool read, and what could wait in the pipe when it went.
  EXPECT_LE(given, kLongestFile + 1 + static_cast<std::size_t>(capacity));
  EXPECT_FALSE(std::filesystem::exists(path("z.txt")));
  EXPECT_EQ(Names(work), std::vector<std::string>{});
}

// The bytes written have left the pipe: the tool holds them and waits for more.
bool Taken(int writer) {
  int queued = -1;
  return ::ioctl(writer, FIONREAD, &queued) == 0 && queued == 0;
}

TEST_F(ToolStreamTest, ARunEndedBySignalWhileReadingStandardInputLeavesNothing) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    Pipe input;
    const int writer = input.take(1);
    Launch launch;
    launch.in = input.take(0);
    std::optional<ToolProcess> tool;
    const Ended e = run({"-", "-o", path("out.txt")}, launch, tool, [&](ToolProcess& running) {
      // Held in the middle of reading standard input.
      const std::string part = "1 10\n2 20\n";
      EXPECT_EQ(::write(writer, part.data(), part.size()), static_cast<ssize_t>(part.size()));
      EXPECT_TRUE(Eventually([&] { return Taken(writer); })) << strsignal(signal);
      ::kill(running.pid, signal);
    });
    ::close(writer);
    EXPECT_TRUE(WIFSIGNALED(e.status) && WTERMSIG(e.status) == signal) << strsignal(signal) << " " << e.status;
    EXPECT_EQ(e.err, "") << strsignal(signal);
    EXPECT_EQ(Names(work), std::vector<std::string>{}) << strsignal(signal);
    EXPECT_FALSE(std::filesystem::exists(path("out.txt"))) << strsignal(signal);
  }
}

TEST_F(ToolStreamTest, ARunEndedBySignalDuringASaveTakesItsTemporaryFileAway) {
  // The save's temporary file is flushed before it takes OUT's name (--sync);
  // the preloaded library holds the tool in that flush.
  const std::string held = path("held");
  const FsyncLibraryPreloaded preloaded;
  const Variable hold("FSYNC_HOLD", held);
  std::optional<ToolProcess> tool;
  const Ended e = run({path("in.txt"), "--sync", "-o", path("out.txt")}, Launch{}, tool, [&](ToolProcess& running) {
    EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(held); }));
    bool temporary = false;
    for (const std::string& name : Names(dir)) temporary = temporary || name.ends_with(".tmp");
    EXPECT_TRUE(temporary) << "held before the temporary file was made";
    ::kill(running.pid, SIGTERM);
  });
  EXPECT_TRUE(WIFSIGNALED(e.status) && WTERMSIG(e.status) == SIGTERM) << e.status;
  std::filesystem::remove(held);
  std::vector<std::string> left = Names(dir);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"in.txt", "work"}));
  EXPECT_EQ(Names(work), std::vector<std::string>{});
}

TEST_F(ToolStreamTest, StandardOutputIsWrittenWithoutAFileOnTheWay) {
  // The limit on the size of files the process writes is far below the
  // output's: no file is written, so nothing meets it.
  Launch launch;
  launch.fileSizeLimit = 2000;
  const std::string outFile = path("out.txt");
  const ToolResult whole = RunTool(dir, {path("in.txt"), "-o", outFile});
  ASSERT_EQ(whole.status, 0) << whole.err;
  ASSERT_GT(std::filesystem::file_size(outFile), 2000u);
  Pipe output;
  launch.out = output.take(1);
  const int reader = output.take(0);
  std::string got;
  std::optional<ToolProcess> tool;
  const Ended e = run({path("in.txt"), "-o", "-"}, launch, tool, [&](ToolProcess&) {
    char block[4096];
    for (ssize_t n; (n = ::read(reader, block, sizeof block)) > 0;) got.append(block, static_cast<std::size_t>(n));
    ::close(reader);
  });
  EXPECT_EQ(e.exitStatus(), 0) << e.status;
  EXPECT_EQ(e.err, "");
  EXPECT_EQ(got, ReadText(outFile));
  EXPECT_EQ(Names(work), std::vector<std::string>{});
}

}  // namespace
