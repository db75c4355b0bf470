// --plot OUT.svg: the tool writes the plot as an SVG drawing after its steps,
// with -o or without it, and refuses any other kind of picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/batch/tool.h"

namespace {

// Every test starts from the same four-row table, so the expected number of drawn points is known
// to be four.
class ToolPlotTest : public ToolFolderTest {
 protected:
  void SetUp() override {
    ToolFolderTest::SetUp();
    WriteText(path("in.txt"), "1 5\n2 7\n3 6\n4 9\n");
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    // The search resumes one character past the last match's start, so overlapping matches count
    // too: "aa" is found twice in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
};

TEST_F(ToolPlotTest, ThePlotIsAnSvgDrawingOfThePointsAxesAndLimits) {
  const ToolResult r = RunTool(dir, {path("in.txt"), "--plot", path("plot.svg")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::string svg = ReadText(path("plot.svg"));
  EXPECT_NE(svg.find("width=\"640\" height=\"480\""), std::string::npos);
  // One circle per row of in.txt; the space after the tag name keeps longer names from matching.
  EXPECT_EQ(Count(svg, "<circle "), 4);
  EXPECT_EQ(Count(svg, "<polyline "), 2) << "the axes";
  EXPECT_EQ(Count(svg, "<text "), 4) << "the limits";
  // Without -o the plot must be the only new file, so a stray output or leftover temporary fails
  // here. Directory order is unspecified, hence the sort.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"in.txt", "plot.svg"}));
}

TEST_F(ToolPlotTest, TheStepsComeFirstAndOutputCanBeWrittenToo) {
  const ToolResult r = RunTool(dir, {path("in.txt"), "flip-y", "--plot", path("plot.svg"), "-o", path("out.txt")});
  EXPECT_EQ(r.status, 0) << r.err;
  // Flipping turns y 5, 7, 6, 9 into 9, 7, 8, 5, so the count stays four.
  EXPECT_EQ(Count(ReadText(path("plot.svg")), "<circle "), 4);
  EXPECT_TRUE(std::filesystem::exists(path("out.txt")));
}

TEST_F(ToolPlotTest, OnlySvgIsWritten) {
  const ToolResult r = RunTool(dir, {path("in.txt"), "--plot", path("plot.png")});
  // A refused argument exits with 2, unlike the 1 expected when a table is too large to load.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("--plot writes SVG only: its file must end in .svg"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(path("plot.png")));
}

}  // namespace
