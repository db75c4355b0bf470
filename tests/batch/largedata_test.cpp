// --large on the tool: a table and a WAV file past the 1 MB limits, which
// fail without it, are read whole with it; python3 and sox check the
// results on their own.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/batch/tool.h"
#include "tests/support/large_table.h"
#include "tests/support/shell.h"

namespace {

// The rows of IN sorted by x, against the rows of OUT: how many OUT has,
// and how many differ in value.
constexpr const char* kSortedCompare =
    "import sys\n"
    "rows = lambda name: [tuple(float(v) for v in line.split()) for line in open(name) if line.strip()]\n"
    "want = sorted(rows(sys.argv[1]), key=lambda r: r[0])\n"
    "got = rows(sys.argv[2])\n"
    "print(len(got), sum(1 for a, b in zip(want, got) if a != b[:2]) + abs(len(want) - len(got)))\n";

class LargeDataToolTest : public ToolFolderTest {
 protected:
  std::string sortedCompare(const std::string& in, const std::string& out) {
    WriteText(path("compare.py"), kSortedCompare);
    return Printed("python3 " + path("compare.py") + " " + in + " " + out);
  }
};

TEST_F(LargeDataToolTest, ATablePastTheLimitIsReadSortedAndSavedWholeWithLarge) {
  if (!Have("python3")) GTEST_SKIP() << "python3 is not installed";
  const std::string in = path("in.txt");
  WriteText(in, LargeTableText());
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
  };
  const std::vector<Case> cases = {
      {"a file", {in, "sort", "-o", path("out.txt"), "--large"}, ""},
      {"standard input", {"-", "sort", "-o", path("out.txt"), "--large"}, LargeTableText()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(path("out.txt").c_str());
    const ToolResult r = RunTool(dir, c.args, c.input);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(sortedCompare(in, path("out.txt")), "200000 0\n");
  }
}

TEST_F(LargeDataToolTest, WithoutLargeTheTableIsRefusedWithTheLimitMessage) {
  WriteText(path("in.txt"), LargeTableText());
  const ToolResult r = RunTool(dir, {path("in.txt"), "sort", "-o", path("out.txt")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind(std::string(kMemoryLimitText) + "\nCannot allocate memory for file ", 0), 0u) << r.err;
  EXPECT_FALSE(std::filesystem::exists(path("out.txt")));
}

// 110,250 samples of 16 bytes a point pass the graph's limit; each sample
// read is its value less 128, sox's text form the same scaled into [-1, 1).
TEST_F(LargeDataToolTest, AWavPastTheLimitOpensWholeWithLargeOnly) {
  if (!Have("sox")) GTEST_SKIP() << "sox is not installed (scripts/setup.sh installs it)";
  Printed("sox -V1 -r 11025 -n -b 8 -c 1 " + path("in.wav") + " synth 110250s sine 440 2>&1");
  Printed("sox " + path("in.wav") + " " + path("sox.dat"));
  const ToolResult refused = RunTool(dir, {path("in.wav"), "--kind", "y", "-o", path("out.txt")});
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find(kMemoryLimitText), std::string::npos) << refused.err;
  EXPECT_FALSE(std::filesystem::exists(path("out.txt")));

  const ToolResult r = RunTool(dir, {path("in.wav"), "--kind", "y", "-o", path("out.txt"), "--large"});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string compare = "awk 'NR == FNR { y[FNR] = $1; n1++; next } /^;/ { next } "
                              "{ n++; d = y[n] / 128 - $2; if (d > 1e-6 || d < -1e-6) bad++ } "
                              "END { print n1, n, bad + 0 }' " + path("out.txt") + " " + path("sox.dat");
  EXPECT_EQ(Printed(compare), "110250 110250 0\n");
}

TEST_F(LargeDataToolTest, HelpAndManualTellLarge) {
  const ToolResult r = RunTool(dir, {"--help"});
  EXPECT_NE(r.out.find("\n  --large "), std::string::npos);
  EXPECT_NE(ReadText(std::string(QUORDA_SOURCE_DIR) + "/doc/quorda-batch.1").find("\n.B \\-\\-large\n"), std::string::npos);
}

}  // namespace
