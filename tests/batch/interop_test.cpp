// The tool among the usual tools: sox makes the WAV inputs and reads back
// the WAV outputs, awk reads the text outputs; and the tool needs no Qt.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/batch/tool.h"
#include "tests/support/shell.h"

namespace {

class InteropTest : public ToolFolderTest {
 protected:
  void SetUp() override {
    if (!Have("sox") || !Have("soxi")) GTEST_SKIP() << "sox is not installed (scripts/setup.sh installs it)";
    ToolFolderTest::SetUp();
  }
};

// Each sample read as a point is its value less 128 at 8 bits, its signed
// value at 16; sox's text form gives the same sample scaled into [-1, 1).
// At 16 bits the table takes the x column too: n / rate, as sox's times.
TEST_F(InteropTest, AWavFromSoxBecomesATableThatAwkReadsAsSoxDoes) {
  for (const int bits : {8, 16}) {
    const std::string in = path("in" + std::to_string(bits) + ".wav"), dat = path("sox" + std::to_string(bits) + ".dat");
    const std::string out = path("out" + std::to_string(bits) + ".txt");
    Printed("sox -V1 -r 11025 -n -b " + std::to_string(bits) + " -c 1 " + in + " synth 2000s sine 440 2>&1");
    Printed("sox " + in + " " + dat);
    const ToolResult r = RunTool(dir, {in, "--kind", bits == 16 ? "xy" : "y", "-o", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Printed("awk 'END { print NR }' " + out), "2000\n") << bits;
    const std::string full = bits == 16 ? "32768" : "128";
    const std::string compare = "awk 'NR == FNR { x[FNR] = NF > 1 ? $1 : \"\"; y[FNR] = $NF; next } /^;/ { next } "
                                "{ n++; d = y[n] / " + full + " - $2; e = x[n] == \"\" ? 0 : x[n] - $1; "
                                "if (d > 1e-6 || d < -1e-6 || e > 1e-7 || e < -1e-7) bad++ } "
                                "END { print n, bad + 0 }' " + out + " " + dat;
    EXPECT_EQ(Printed(compare), "2000 0\n") << bits;
  }
}

TEST_F(InteropTest, SoxReadsTheWavesTheToolWrites) {
  std::string table;
  for (int i = 0; i < 100; ++i) table += std::to_string(i / 22050.0) + " " + std::to_string(i % 10) + "\n";
  WriteText(path("in.txt"), table);
  const ToolResult r = RunTool(dir, {path("in.txt"), "--kind", "wav", "--rate", "22050", "--bits", "16", "-o", path("out.wav")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(Printed("soxi -r " + path("out.wav")), "22050\n");
  EXPECT_EQ(Printed("soxi -b " + path("out.wav")), "16\n");
  EXPECT_EQ(Printed("soxi -c " + path("out.wav")), "1\n");
  EXPECT_EQ(Printed("soxi -s " + path("out.wav")), "100\n");
}

// A sine generated without an input file, read by awk: a thousand points on
// [0, 1], each y the cosine awk computes at its x.
TEST(ToolAwkTest, AwkReadsAGeneratedSineAsItComputesOne) {
  const std::string dir = MakeTempFolder();
  ASSERT_FALSE(dir.empty());
  const std::string out = dir + "/sine.csv";
  const ToolResult r = RunTool(dir, {"--generate", "function=sine,peak=0,lock=stop,frequency=5,num-pts=1000", "--kind", "xy",
                                     "--separator", "comma", "-o", out});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string check = "awk -F, '{ n++; d = $2 - cos(2 * 3.1415926 * 5 * $1); if (d > 1e-4 || d < -1e-4) bad++; "
                            "if ($1 < 0 || $1 > 1) outside++ } END { print n, bad + 0, outside + 0 }' " + out;
  EXPECT_EQ(Printed(check), "1000 0 0\n");
  std::filesystem::remove_all(dir);
}

TEST(ToolLinkTest, TheToolNeedsNoQt) {
  const std::string libraries = Printed("ldd " + ToolPath() + " 2>&1");
  ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
  EXPECT_EQ(libraries.find("Qt"), std::string::npos) << libraries;
}

}  // namespace
