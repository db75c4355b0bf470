// Files made by other programs read as those programs read them, and files we
// make read by them: sox and soxi for WAV, python3 and awk for text tables.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "files/wav.h"
#include "platform/messages.h"
#include "sound/wave.h"
#include "tests/support/files_fixture.h"
#include "tests/support/shell.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR LF pairs and zero bytes as they stand; a file that cannot be opened gives
// an empty string, not an error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const Strings& s) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(s.data()), s.size());
}

// The samples sox prints for a sound file, as (time, value in −1 … 1).
std::vector<std::pair<double, double>> SoxSamples(const fs::path& wav) {
  // The path stands in single quotes for the shell, so neither the directory nor the file name may
  // hold a single quote.
  const Output out = Shell("sox '" + wav.string() + "' -t dat -");
  EXPECT_EQ(out.status, 0) << wav;
  std::vector<std::pair<double, double>> samples;
  std::istringstream lines(out.text);
  for (std::string line; std::getline(lines, line);) {
    // sox begins its dat output with lines marked by a semicolon, which give rate and channels and
    // are no samples.
    if (line.empty() || line[0] == ';') continue;
    std::istringstream fields(line);
    double t = 0, v = 0;
    // Takes the first two columns, so a second channel would go unnoticed; the files passed in
    // here are mono.
    if (fields >> t >> v) samples.emplace_back(t, v);
  }
  return samples;
}

// Drops the line end that soxi prints, so that the answer compares equal to a plain text such as
// "22050".
std::string Soxi(const std::string& option, const fs::path& wav) {
  std::string text = Shell("soxi " + option + " '" + wav.string() + "'").text;
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Four bytes must remain from `at` on, as nothing here checks the length.
std::uint32_t GetNextDWordOf(const std::string& bytes, std::size_t at) {
  return GetNextDWord(reinterpret_cast<const unsigned char*>(bytes.data()) + at);
}

// Shifts and masks instead of copying memory, so the result does not depend on the machine's byte
// order: 300, which is 0x12C, gives 2C 01 00 00.
std::string LittleEndian(std::uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// Gives each test a directory of its own under /tmp, made after the base fixture is set up and
// removed, with all that is in it, before the base is torn down.
class InteropTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/quorda-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    fs::remove_all(dir);
    FilesTest::TearDown();
  }

  void RequirePrograms(const std::vector<std::string>& programs) {
    for (const auto& p : programs)
      if (!Have(p)) GTEST_SKIP() << p << " is not installed";
  }

  // Makes a sound with sox; the options give rate, width, channels.
  fs::path Sox(const std::string& name, const std::string& options, const std::string& synth) {
    const fs::path path = dir / name;
    // With -n sox takes no input file and the synth effect supplies the samples; 2>&1 brings its
    // complaints into the text that the check below prints.
    const Output out = Shell("sox -n " + options + " '" + path.string() + "' synth " + synth + " 2>&1");
    EXPECT_EQ(out.status, 0) << out.text;
    return path;
  }

  // WAV bytes and text tables both enter through Text2Graph, so the tests also cover how it tells
  // the formats apart.
  int ReadFile(const std::string& bytes, Graph& g) {
    Strings buffer = BufferOf(bytes);
    return Shown(0, Text2Graph(buffer, g));
  }

  // sox prints a sample as its value over 2^(bits − 1); at 8 bits that
  // is exact, at 16 bits it is rounded to 11 digits.
  void ExpectSoxValues(const Graph& g, const std::vector<std::pair<double, double>>& sox, std::int32_t rate,
                       const std::string& what, int bits = 8) {
    // Equal counts are required first, because the loop uses one index for both sequences.
    ASSERT_EQ(g.numelements(), static_cast<std::int32_t>(sox.size())) << what;
    // Keeps an empty or cut-off listing from passing as a match; the shortest sound made here,
    // 0.02 s at 8000 Hz, still has 160 samples.
    ASSERT_GT(sox.size(), 100u) << what;
    EXPECT_FLOAT_EQ(g.getformat().getdelta(), 1.0f / static_cast<float>(rate)) << what;
    for (std::size_t n = 0; n < sox.size(); ++n) {
      // Undoes sox's scaling. At 16 bits the sample 12345 is printed as 0.37673950195, which times
      // 32768 falls about 0.0000001 short of 12345, so it is rounded back to the whole number; at
      // 8 bits the product is already whole.
      const double sample = bits == 16 ? std::round(sox[n].second * 32768) : sox[n].second * 128;
      EXPECT_EQ(g.getpoint(static_cast<std::int32_t>(n)).y, sample) << what << " sample " << n;
      // The allowance grows with time, as the spacing of floating-point numbers does: at 0.1 s it
      // is 1.1e-6.
      EXPECT_NEAR(g.getpoint(static_cast<std::int32_t>(n)).x, sox[n].first, 1e-6 + sox[n].first * 1e-6) << what;
    }
  }

  fs::path dir;
};

TEST_F(InteropTest, EightBitMonoFromSoxReadsToTheValuesSoxPrints) {
  RequirePrograms({"sox"});
  struct Case {
    std::int32_t rate;
    std::string synth;
  };
  for (const Case& c : {Case{11025, "0.1 sine 440"}, Case{22050, "0.1 square 300 sine 50"}, Case{44100, "0.05 noise"}}) {
    const fs::path wav = Sox("mono" + std::to_string(c.rate) + ".wav", "-r " + std::to_string(c.rate) + " -b 8 -c 1", c.synth);
    Graph g;
    ASSERT_EQ(ReadFile(ReadBytes(wav), g), 1) << c.rate;
    EXPECT_TRUE(g.getformat().IsWAV());
    ExpectSoxValues(g, SoxSamples(wav), c.rate, std::to_string(c.rate));
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(InteropTest, ListChunkBeforeTheDataIsPassedOver) {
  RequirePrograms({"sox", "soxi"});
  const fs::path wav = Sox("plain.wav", "-r 22050 -b 8 -c 1", "0.1 sine 700");
  std::string bytes = ReadBytes(wav);
  // The RIFF header takes 12 bytes, then come the chunk's name at 12, its size at 16 and its body
  // at 20. With a body of 16 bytes the next chunk would start at 36. The checks on both names make
  // sure that the insertion falls exactly between two chunks.
  ASSERT_EQ(bytes.substr(12, 4), "fmt ");
  const std::uint32_t fmtSize = GetNextDWordOf(bytes, 16);
  const std::size_t afterFmt = 20 + fmtSize;
  ASSERT_EQ(bytes.substr(afterFmt, 4), "data");
  // The lengths are given because the literals hold zero bytes, at which a plain conversion would
  // stop. The text and its two zeros are 14 bytes, the 0x0e in the size field, and the whole is 4
  // + 4 + 4 + 14 = 26 bytes.
  const std::string info = std::string("INFOISFT") + std::string("\x0e\0\0\0", 4) + std::string("made by hand\0\0", 14);
  const std::string list = "LIST" + LittleEndian(static_cast<std::uint32_t>(info.size())) + info;
  bytes.insert(afterFmt, list);
  // The size at offset 4 counts all that follows the first 8 bytes, so it has to grow by the
  // inserted 34: 8 for the chunk's name and size, 26 for its body.
  bytes.replace(4, 4, LittleEndian(GetNextDWordOf(bytes, 4) + static_cast<std::uint32_t>(list.size())));
  const fs::path listed = dir / "listed.wav";
  // The unnamed stream closes at the end of this statement, so the file is complete before soxi
  // opens it.
  std::ofstream(listed, std::ios::binary) << bytes;
  ASSERT_EQ(Soxi("-s", listed), Soxi("-s", wav)) << "sox reads the edited file too";

  Graph g;
  ASSERT_EQ(ReadFile(bytes, g), 1);
  // Compared with the samples of the unedited file, since the added chunk must change neither
  // their values nor their number.
  ExpectSoxValues(g, SoxSamples(wav), 22050, "with LIST");
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(InteropTest, SixteenBitMonoFromSoxReadsToTheValuesSoxPrints) {
  RequirePrograms({"sox"});
  struct Case {
    std::int32_t rate;
    std::string synth;
  };
  for (const Case& c : {Case{8000, "0.02 sine 440"}, Case{11025, "0.1 square 300 sine 50"}, Case{44100, "0.05 noise"}}) {
    const fs::path wav = Sox("mono16_" + std::to_string(c.rate) + ".wav", "-r " + std::to_string(c.rate) + " -b 16 -c 1", c.synth);
    Graph g;
    ASSERT_EQ(ReadFile(ReadBytes(wav), g), 1) << c.rate;
    EXPECT_TRUE(g.getformat().IsWAV());
    ExpectSoxValues(g, SoxSamples(wav), c.rate, "16 bits at " + std::to_string(c.rate), 16);
  }
  EXPECT_TRUE(rec.boxes.empty());
}

// These files differ from the mono ones read in the other tests by their second channel, at both
// widths, so that is what the refusal rests on.
TEST_F(InteropTest, StereoFromSoxIsRefused) {
  RequirePrograms({"sox"});
  for (const std::string options : {"-r 11025 -b 8 -c 2", "-r 11025 -b 16 -c 2"}) {
    // Boxes pile up over the rounds, and the comparison below expects exactly one.
    rec.boxes.clear();
    const fs::path wav = Sox("refused.wav", options, "0.05 sine 440");
    Graph g;
    EXPECT_EQ(ReadFile(ReadBytes(wav), g), 0) << options;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Error:  Quorda can presently only read 8 bit single channel WAV files"})
        << options;
    ASSERT_FALSE(rec.boxes.empty());
    EXPECT_EQ(rec.boxes[0].style, MB_ICONHAND);
  }
}

TEST_F(InteropTest, SoxReadsTheWavFilesWeWrite) {
  RequirePrograms({"sox", "soxi"});
  for (const int bits : {8, 16}) {
    Wave playback;
    playback.setpcmwaveformat(1, 22050, bits, 0);
    Graph g;
    g.setformat(DataType(6, 0, 1, ""));
    // The points go in from i = 199 down to 0, so x falls from 0.04975 to 0, while y swings
    // between about -2 and 4 and is no ready-made sample value.
    for (int i = 200; i-- > 0;) g += Points(i * 0.00025f, std::sin(i * 0.1f) * 3 + 1, 0, 0);
    Strings image;
    ASSERT_EQ(Shown(0, Graph2Text(g, image, playback)), 1);
    const fs::path wav = dir / ("ours" + std::to_string(bits) + ".wav");
    WriteBytes(wav, image);

    // A second Wave of the same format converts the graph directly. The test thus shows that the
    // file carries the samples Convert gives, not how Convert arrives at them.
    Wave expected;
    expected.setpcmwaveformat(1, 22050, bits, 0);
    ASSERT_TRUE(expected.Convert(g));
    EXPECT_EQ(Soxi("-r", wav), "22050");
    EXPECT_EQ(Soxi("-b", wav), std::to_string(bits));
    EXPECT_EQ(Soxi("-c", wav), "1");
    EXPECT_EQ(Soxi("-s", wav), std::to_string(expected.numelements()));

    const auto sox = SoxSamples(wav);
    ASSERT_EQ(sox.size(), static_cast<std::size_t>(expected.numelements()));
    for (std::int32_t i = 0; i < expected.numelements(); ++i) {
      if (bits == 8) {
        Squek s;
        expected.getpoint(i, s);
        // 8 bit WAV samples are unsigned with silence at 128, so sox prints 192 as 0.5, and 0.5 *
        // 128 + 128 gives 192 again.
        EXPECT_EQ(sox[static_cast<std::size_t>(i)].second * 128 + 128, static_cast<int>(s)) << i;
      } else {
        Squeek s;
        expected.getpoint(i, s);
        // 16 bit samples are signed and need no offset, but the printed value is rounded, so the
        // product is taken to the nearest whole number.
        EXPECT_EQ(std::lround(sox[static_cast<std::size_t>(i)].second * 32768), static_cast<int>(s)) << i;
      }
    }
  }
}

// A table written by a script together with the single-precision values it
// holds (written as raw little-endian floats), read back exactly.
TEST_F(InteropTest, TablesWrittenByScriptsReadBackExactly) {
  RequirePrograms({"python3", "awk"});
  // The script formats each value, then parses its own text again before storing it: "%.4f" loses
  // digits, and the reader can only return what the text says. Factors from 0.001 to 1000 vary the
  // size of the numbers. Each line becomes three floats in the binary file: two columns are filled
  // up with z = 0, and a single column becomes y with the line's index as x.
  const std::string py =
      "import math, struct, sys\n"
      "cols, sep, fmt, header = int(sys.argv[1]), sys.argv[2].replace('TAB', '\\t'), sys.argv[3], sys.argv[4]\n"
      "f32 = lambda v: struct.unpack('<f', struct.pack('<f', v))[0]\n"
      "with open(sys.argv[5], 'w', newline='') as t, open(sys.argv[6], 'wb') as b:\n"
      "  if header: t.write(header + '\\n')\n"
      "  for i in range(3000):\n"
      "    row = [f32(math.sin(i * 0.37 + c) * 10 ** (i % 7 - 3)) for c in range(cols)]\n"
      "    t.write(sep.join(fmt % v for v in row) + '\\r\\n')\n"
      "    row = [f32(float(fmt % v)) for v in row] + [0.0] * (3 - cols)\n"
      "    if cols == 1: row = [float(i), row[0], 0.0]\n"
      "    b.write(struct.pack('<3f', *row))\n";
  const fs::path script = dir / "table.py";
  std::ofstream(script) << py;
  struct Case {
    std::string name;
    int cols;
    std::string sep, fmt, header;
    // The dtype the graph must get; in these cases it equals the number of columns.
    int kind;
  };
  const std::vector<Case> cases = {
      {"three columns, tabs, %.9g", 3, "TAB", "%.9g", "x\ty\tz", 3},
      {"two columns, comma and blank, %.6e", 2, ", ", "%.6e", "time, volts", 2},
      {"one column, %+.4f", 1, " ", "%+.4f", "", 1},
      {"two columns, blanks, %14.7E", 2, "   ", "%14.7E", "# measured", 2},
  };
  for (const auto& c : cases) {
    const fs::path table = dir / "table.txt", values = dir / "values.bin";
    const Output out = Shell("python3 '" + script.string() + "' " + std::to_string(c.cols) + " '" + c.sep + "' '" + c.fmt +
                           "' '" + c.header + "' '" + table.string() + "' '" + values.string() + "' 2>&1");
    ASSERT_EQ(out.status, 0) << out.text;
    Graph g;
    ASSERT_EQ(ReadFile(ReadBytes(table), g), 1) << c.name;
    EXPECT_EQ(g.getformat().dtype, c.kind) << c.name;
    const std::string raw = ReadBytes(values);
    // 3000 lines of three 4-byte floats. The copy below relies on this size, and on XYZ being just
    // x, y and z as floats in the machine's little-endian order.
    ASSERT_EQ(raw.size(), 3000u * 12u) << c.name;
    std::vector<XYZ> expected(3000);
    std::memcpy(expected.data(), raw.data(), raw.size());
    ASSERT_EQ(g.numelements(), 3000) << c.name;
    for (std::int32_t i = 0; i < 3000; ++i) {
      const Points p = g.getpoint(i);
      const XYZ& e = expected[static_cast<std::size_t>(i)];
      // Exact equality is meant, with no tolerance; the first difference ends the test instead of
      // printing thousands.
      ASSERT_TRUE(p.x == e.x && p.y == e.y && p.z == e.z)
          << c.name << " line " << i << ": " << p.x << " " << p.y << " " << p.z << " vs " << e.x << " " << e.y << " " << e.z;
    }
  }

  // awk prints what C's printf prints: each value is the nearest float to the text.
  const fs::path awkTable = dir / "awk.txt";
  ASSERT_EQ(Shell("awk 'BEGIN { print \"n,square\"; for (i = 0; i < 500; i++) printf \"%d,%.3f\\n\", i, i * i / 7 }' > '" +
                awkTable.string() + "'")
                .status,
            0);
  Graph g;
  ASSERT_EQ(ReadFile(ReadBytes(awkTable), g), 1);
  ASSERT_EQ(g.numelements(), 500);
  for (int i = 0; i < 500; ++i) {
    char text[32];
    // The expected value is made from the rounded text, not from the quotient: for i = 3 the table
    // holds 1.286, and the float nearest to that is wanted, not the one nearest to 9/7. The
    // longest text, 35571.571, fits the array easily.
    const int n = std::snprintf(text, sizeof text, "%.3f", i * i / 7.0);
    float y = 0;
    std::from_chars(text, text + n, y);
    EXPECT_EQ(g.getpoint(i).x, static_cast<float>(i));
    EXPECT_EQ(g.getpoint(i).y, y) << text;
  }
}

}  // namespace
