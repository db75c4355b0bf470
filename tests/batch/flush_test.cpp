// How the tool leaves the files it writes: one that OUT replaces is flushed
// to the disk before the new one takes its name, and its folder after, as
// the program saves; a new OUT is left to the system's write-back unless
// --sync asks for the flush. The flushes are counted by a library preloaded
// into the tool that logs every fsync it makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/batch/tool.h"

namespace {

class ToolFlushTest : public ToolFolderTest {
 protected:
  void SetUp() override {
    ToolFolderTest::SetUp();
    WriteText(path("in.txt"), "1 2\n3 4\n5 6\n");
  }

  // The run's exit status, what it wrote to standard output, and how many
  // times it flushed a file or folder.
  struct Flushed {
    ToolResult run;
    long flushes = 0;
  };
  Flushed run(const std::vector<std::string>& args) {
    const std::string log = path("fsync.log");
    std::filesystem::remove(log);
    const FsyncLibraryPreloaded preloaded;
    const Variable logged("FSYNC_LOG", log);
    Flushed f{RunTool(dir, args)};
    const std::string lines = ReadText(log);
    f.flushes = std::count(lines.begin(), lines.end(), '\n');
    return f;
  }
};

TEST_F(ToolFlushTest, FlushesWhatItReplacesAndWhatSyncAsksFor) {
  struct Case {
    const char* name;
    bool existing;
    std::vector<std::string> options;
    long flushes;
  } const cases[] = {
      {"a new file", false, {}, 0},
      {"a new file with --sync", false, {"--sync"}, 2},
      {"a file replaced: the file and its folder", true, {"--yes"}, 2},
      {"a file replaced with --sync", true, {"--yes", "--sync"}, 2},
  };
  const std::string out = path("out.txt");
  std::string first;
  for (const Case& c : cases) {
    std::filesystem::remove(out);
    if (c.existing) WriteText(out, "the former contents\n");
    std::vector<std::string> args{path("in.txt"), "-o", out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const Flushed f = run(args);
    ASSERT_EQ(f.run.status, 0) << c.name << ": " << f.run.err;
    EXPECT_EQ(f.flushes, c.flushes) << c.name;
    const std::string written = ReadText(out);
    if (first.empty()) first = written;
    EXPECT_EQ(written, first) << c.name;
  }
  EXPECT_NE(first.find("3.000000E+00"), std::string::npos) << first;
}

TEST_F(ToolFlushTest, StandardOutputPassesThroughAScratchFileUnflushed) {
  const Flushed f = run({path("in.txt"), "-o", "-"});
  ASSERT_EQ(f.run.status, 0) << f.run.err;
  EXPECT_EQ(f.flushes, 0);
  EXPECT_NE(f.run.out.find("5.000000E+00"), std::string::npos) << f.run.out;
}

}  // namespace
