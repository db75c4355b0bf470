/*
 * Checks how signal files with a % header are recognised and read, first by calling IsSig on plain
 * texts and then by passing whole buffers through Text2Graph. IsSig has to report the kind of
 * store, the start value, the step and the offset of the first data line. The fixture tests show
 * what follows from its answer: an accepted text becomes evenly spaced points, a refused one is
 * still tried as an ordinary table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/outcome.h"
#include "files/sig.h"
#include "tests/support/files_fixture.h"

namespace {

// One text with the answers expected from IsSig; where `result` is 0 the other expected values are
// not looked at.
struct SigCase {
  std::string name, text;
  int result, ts, fs;
  float init, delta;
  std::string firstData;  // what stands at the offset found
};

TEST(IsSigTest, RecognisesHeaderFormatLineAndFirstDataLine) {
  const std::string ts = "% DT 1.0E-03\n% T0 0.0\n(1X,E16.8)\n";
  const std::string fs = "% DF 2.5\n% F0 -1.000000E+02\n(1X,E16.8,1X,E16.8)\n";
  const std::vector<SigCase> cases = {
      {"time store", ts + "1.0\n2.0\n", 1, 1, 0, 0, 0.001f, "1.0\n"},
      {"frequency store", fs + "1 2\n", 1, 0, 1, -100, 2.5f, "1 2\n"},
      {"lower case and the letter O", "% dt 0.5\n% to 3\n(e16.8)\n7\n", 1, 1, 0, 3, 0.5f, "7\n"},
      {"blanks inside keywords", "%  D T 0.5\n%T 0 3\n( 1X , E16.8 )\n7\n", 1, 1, 0, 3, 0.5f, "7\n"},
      {"start before step, other lines between", "comment\n% T0 4\n% nothing\n% DT 1\nx\n(G)\n\n 9 \n", 1, 1, 0,
       4, 1, " 9 \n"},
      {"later step overrides", "% DF 1\n% DT 2\n% T0 0\n(E)\n5\n", 1, 1, 0, 0, 2, "5\n"},
      {"zero behind the percent sets F0", "% DF 1\n%0 6\n(E)\n5 6\n", 1, 0, 1, 6, 1, "5 6\n"},
      {"crlf lines", "% DT 1\r\n% T0 2\r\n(1X,E16.8)\r\n3\r\n", 1, 1, 0, 2, 1, "3\r\n"},
      {"lines of three values are passed over", ts + "1 2 3\n4\n", 1, 1, 0, 0, 0.001f, "4\n"},
      {"equals sign reads as 0", "% DT = 0.001\n% T0 0\n(E)\n1\n", 0, 0, 0, 0, 0, ""},
      {"time store with two values", ts + "1 2\n", 0, 0, 0, 0, 0, ""},
      {"frequency store with one value", fs + "1\n", 0, 0, 0, 0, 0, ""},
      {"no format line", "% DT 1\n% T0 0\n1\n", 0, 0, 0, 0, 0, ""},
      {"format letter outside the brackets", "% DT 1\n% T0 0\nE(1X)\n1\n", 0, 0, 0, 0, 0, ""},
      {"no start value", "% DT 1\n(E)\n1\n", 0, 0, 0, 0, 0, ""},
      {"header beyond line 25", Lines(24, "skip") + "% DT 1\n% T0 0\n(E)\n1\n", 0, 0, 0, 0, 0, ""},
      {"data line beyond line 25", "% DT 1\n% T0 0\n(E)\n" + Lines(22, "skip") + "1\n", 0, 0, 0, 0, 0, ""},
      {"data line on line 25", "% DT 1\n% T0 0\n(E)\n" + Lines(21, "skip") + "1\n", 1, 1, 0, 0, 1, "1\n"},
      {"header only", ts, 0, 0, 0, 0, 0, ""},
      {"empty", "", 0, 0, 0, 0, 0, ""},
  };
  for (const auto& c : cases) {
    // No case expects -1 or -7, so an output that IsSig leaves unset on success is noticed.
    int bTS = -1, bFS = -1;
    float init = -7, delta = -7;
    std::int32_t ds = -1;
    ASSERT_EQ(IsSig(Span(c.text), bTS, bFS, init, delta, ds), c.result) << c.name;
    if (!c.result) continue;
    EXPECT_EQ(bTS, c.ts) << c.name;
    EXPECT_EQ(bFS, c.fs) << c.name;
    EXPECT_FLOAT_EQ(init, c.init) << c.name;
    EXPECT_FLOAT_EQ(delta, c.delta) << c.name;
    // A negative offset would turn into a huge one in the cast below, and substr would throw.
    ASSERT_GE(ds, 0) << c.name;
    EXPECT_EQ(c.text.substr(static_cast<std::size_t>(ds), c.firstData.size()), c.firstData) << c.name;
  }
}

class SigReadTest : public FilesTest {};

TEST_F(SigReadTest, TimeStoreFromTheHeaderExample) {
  Graph g;
  Strings buffer = BufferOf("% DT 1.0E-03\n% T0 0.0\n(1X,E16.8)\n1.0\n2.0\n");
  ASSERT_EQ(Shown(0, Text2Graph(buffer, g)), 1);
  EXPECT_TRUE(g.getformat().IsTS());
  // The file gives only y; x is start plus index times step, here 0 and 0 + 1 * 0.001.
  ExpectPoints(g, {{0, 1, 0}, {0.001f, 2, 0}});
}

TEST_F(SigReadTest, RefusedSigFallsThroughToTheTableReader) {
  Graph g;
  // The header announces a time store, but its data lines hold two values, which IsSig refuses.
  // The table reader then makes points of the two data lines alone, and the header adds none.
  Strings buffer = BufferOf("% DT 1\n% T0 0\n(1X,E16.8)\n1 2\n3 4\n");
  ASSERT_EQ(Shown(0, Text2Graph(buffer, g)), 1);
  EXPECT_TRUE(g.getformat().IsXY());
  ExpectPoints(g, {{1, 2, 0}, {3, 4, 0}});
}

}  // namespace
