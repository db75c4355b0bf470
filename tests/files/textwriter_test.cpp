#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "platform/messages.h"
#include "sound/wave.h"
#include "tests/support/files_fixture.h"

namespace {

// Empties the graph first, so points of an earlier case cannot leak into the next. Returning the
// same graph lets the call be nested inside Write.
Graph& Fill(Graph& g, const DataType& type, const std::vector<XYZ>& points) {
  g.empty();
  g.setformat(type);
  for (const auto& p : points) g += Points(p.x, p.y, p.z, 0);
  return g;
}

// A format that uses one value ignores b, as printf allows for surplus arguments. Results beyond
// 127 characters would be cut.
std::string Printed(const char* format, double a, double b = 0) {
  char line[128];
  std::snprintf(line, sizeof line, format, a, b);
  return line;
}

class TextWriterTest : public FilesTest {
 protected:
  int Write(Graph& g) { return Shown(0, Graph2Text(g, out, playback)); }

  Strings out;
  Wave playback;
  Graph g;
};

TEST_F(TextWriterTest, TablesOnePointPerLine) {
  struct Case {
    std::string name;
    DataType type;
    std::vector<XYZ> points;
    std::string text;
  };
  // The z of 9 in the comma case and the x of 10, 20 and 30 in the Y case must not show up: the
  // kind decides which coordinates are printed. An empty graph still counts as success.
  const std::vector<Case> cases = {
      {"empty XY", DefaultDataType(), {}, ""},
      {"XY with comma", DataType(2, 0, 1, "%E,%E\r\n"), {{1, 2, 9}, {3.5f, -4, 9}},
       "1.000000E+00,2.000000E+00\r\n3.500000E+00,-4.000000E+00\r\n"},
      {"Y writes only y", DataType(1, 0, 1, "%E\r\n"), {{10, 1, 0}, {20, 2, 0}, {30, -3, 0}},
       "1.000000E+00\r\n2.000000E+00\r\n-3.000000E+00\r\n"},
      {"XYZ with tabs", DataType(3, 0, 1, "%E\t%E\t%E\r\n"), {{1, 2, 3}}, "1.000000E+00\t2.000000E+00\t3.000000E+00\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Write(Fill(g, c.type, c.points)), 1) << c.name;
    EXPECT_EQ(Contents(out), c.text) << c.name;
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(TextWriterTest, KindNoneWritesNothing) {
  // Filled beforehand so that an untouched buffer can be told from an emptied one.
  out = BufferOf("kept");
  Fill(g, DataType(), {{1, 2, 0}});
  EXPECT_EQ(Write(g), 0);
  EXPECT_EQ(Contents(out), "kept");
}

TEST_F(TextWriterTest, TimeStoreIsResampledAndGetsItsHeader) {
  // Sorted, x is 0, 0.5 and 1.5, so the smallest gap, 0.5, becomes the step. The new sample at x =
  // 1 lies halfway between y = 1 and y = 3 and comes out as 2, which makes four data lines.
  Fill(g, DataType(4, 0, 0, "%16.8E\r\n"), {{1.5f, 3, 0}, {0, 0, 0}, {0.5f, 1, 0}});
  ASSERT_EQ(Write(g), 1);
  EXPECT_EQ(Contents(out),
            "% DT 5.000000E-01\r\n% T0 0.000000E+00\r\n(1X,E16.8)\r\n"
            "  0.00000000E+00\r\n  1.00000000E+00\r\n  2.00000000E+00\r\n  3.00000000E+00\r\n");
  // Writing changes the graph too: the start and step of the header are stored in its format.
  EXPECT_EQ(g.getformat().getinit(), 0);
  EXPECT_EQ(g.getformat().getdelta(), 0.5f);
}

// The points lie on the step already and have no imaginary part where the
// resampling computes them, so resampling gives them back unchanged.
TEST_F(TextWriterTest, FrequencyStoreWritesTwoValuesAndReadsBack) {
  const std::vector<XYZ> points = {{-100, 3, 0}, {-98, 1, 0}, {-96, -2, 0.5f}};
  Fill(g, DataType(5, 0, 0, "%16.8E %16.8E\r\n"), points);
  ASSERT_EQ(Write(g), 1);
  EXPECT_EQ(Contents(out),
            "% DF 2.000000E+00\r\n% F0 -1.000000E+02\r\n(1X,E16.8,1X,E16.8)\r\n"
            "  3.00000000E+00   0.00000000E+00\r\n"
            "  1.00000000E+00   0.00000000E+00\r\n"
            " -2.00000000E+00   5.00000000E-01\r\n");

  Graph back;
  ASSERT_EQ(Shown(0, Text2Graph(out, back)), 1);
  EXPECT_TRUE(back.getformat().IsFS());
  ExpectPoints(back, points);
}

TEST_F(TextWriterTest, SigDataLinesUseTheSigFormatWhateverTheGraphCarried) {
  Fill(g, DataType(4, 0, 0, "%E %E\r\n"), {{0, 1, 0}, {1, 2, 0}});
  ASSERT_EQ(Write(g), 1);
  EXPECT_EQ(Contents(out), "% DT 1.000000E+00\r\n% T0 0.000000E+00\r\n(1X,E16.8)\r\n  1.00000000E+00\r\n  2.00000000E+00\r\n");
  EXPECT_STREQ(g.getformat().getformat(), "%16.8E\r\n");
}

TEST_F(TextWriterTest, SampledKindsNeedTwoDistinctX) {
  for (const int kind : {4, 5, 6}) {
    // No point, or two points at the same x, leave no gap to take a step from. Unlike kind none,
    // these refusals must empty the buffer.
    for (const std::vector<XYZ>& points : {std::vector<XYZ>{}, std::vector<XYZ>{{2, 1, 0}, {2, 5, 0}}}) {
      out = BufferOf("old");
      EXPECT_EQ(Write(Fill(g, DataType(kind, 0, 1, ""), points)), 0) << kind;
      EXPECT_EQ(out.size(), 0) << kind;
    }
  }
}

// Without the resample the header's step would not describe the data lines.
TEST_F(TextWriterTest, ARefusedResampleWritesNoSig) {
  for (const int kind : {4, 5}) {
    rec.boxes.clear();
    // The closest points are 1e-6 apart in a span of 1000, so an even step that small would take
    // about a billion samples.
    EXPECT_EQ(Write(Fill(g, DataType(kind, 0, 1, ""), {{0, 1, 0}, {1e-6f, 2, 0}, {1000, 3, 0}})), 0) << kind;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"There seem to be too many points using this resample size.\n"
                                                    "Look for 2 points that are VERY close together."}) << kind;
  }
}

// The window that saves owns the resample's refusal; the writer's own
// memory message has never had an owner.
TEST_F(TextWriterTest, OnlyTheResampleRefusalBelongsToTheWindow) {
  const Outcome refused = Graph2Text(Fill(g, DataType(4, 0, 1, ""), {{0, 1, 0}, {1e-6f, 2, 0}, {1000, 3, 0}}), out, playback);
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_FALSE(refused.messages[0].ownerless);
  const std::vector<XYZ> points(30000, XYZ{1, 1, 2});
  const Outcome tooLarge = Graph2Text(Fill(g, DataType(3, 0, 1, "%E %E %E\r\n"), points), out, playback);
  EXPECT_FALSE(tooLarge.ok);
  // The buffer's limit first, then the writer's refusal; neither shown by the writer.
  ExpectKept(tooLarge, {kMemoryLimitText, "Cannot allocate enough memory when writing file"});
}

void PutLE(std::string& bytes, std::uint32_t value, int count) {
  // Lowest byte first: 22050 is 0x5622 and goes out as 22 56.
  for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The WAV image of one channel at 22050 samples a second of the line from
// (0, 0) to (1, 1): a sample every 1/22050 (a float step added up in double)
// while below x = 1, then the last point; y from 0 to 1 spans the whole
// sample range, 1 ... 255 or -32767 ... 32767, rounded by adding 0.5 and
// cutting toward zero. Where that rounding lies within a hundredth of a
// step, either neighbour is taken.
void ExpectRampImage(const std::string& image, int bits) {
  const float delta = 1.0f / 22050;
  std::vector<double> values;
  const double low = bits == 8 ? 1 : -32767, high = bits == 8 ? 255 : 32767;
  double x = 0;
  for (; x < 1; x += delta) values.push_back(low + (high - low) * x);
  // If rounding leaves the sum just below 1 after 22050 steps, the loop itself adds a sample there
  // and ends nearly a full step past 1, so nothing is added here. Otherwise the last point is
  // added. Either way there are 22051 values.
  if (1 + delta / 2 >= x) values.push_back(high);
  const std::uint32_t width = static_cast<std::uint32_t>(bits / 8);
  const std::uint32_t dataSize = static_cast<std::uint32_t>(values.size()) * width;
  std::string header = "RIFF";
  // 36 is the 44-byte header less the 8 bytes of the tag and this field.
  PutLE(header, dataSize + 36, 4);
  header += "WAVEfmt ";
  PutLE(header, 16, 4);
  PutLE(header, 1, 2);
  PutLE(header, 1, 2);
  PutLE(header, 22050, 4);
  PutLE(header, 22050 * width, 4);
  PutLE(header, width, 2);
  PutLE(header, static_cast<std::uint32_t>(bits), 2);
  header += "data";
  PutLE(header, dataSize, 4);
  // Fatal, because the loop below indexes the image by the expected number of values.
  ASSERT_EQ(image.size(), header.size() + dataSize) << bits << " bits";
  EXPECT_EQ(image.substr(0, 44), header) << bits << " bits";
  std::size_t wrong = 0, first = 0;
  long firstGot = 0;
  for (std::size_t k = 0; k < values.size(); ++k) {
    const auto* at = reinterpret_cast<const unsigned char*>(image.data() + 44 + k * width);
    // The cast restores the sign of a 16-bit sample: bytes 01 80 make 0x8001, which is -32767.
    const long got = bits == 8 ? at[0] : static_cast<std::int16_t>(at[0] | (at[1] << 8));
    // For 10.3 both bounds are 10; for 10.495 they are 10 and 11, and both pass. Below zero the
    // cut goes upward, so -10.3 gives -9.
    const long below = static_cast<long>(std::trunc(values[k] + 0.49)), above = static_cast<long>(std::trunc(values[k] + 0.51));
    if (got == below || got == above) continue;
    if (wrong++ == 0) first = k, firstGot = got;
  }
  EXPECT_EQ(wrong, 0u) << bits << " bits: the first wrong sample is " << first << ", " << firstGot << " for "
                       << values[first];
}

TEST_F(TextWriterTest, WaveImageInThePlaybackFormatAndOneChannel) {
  // The last round plays back in two channels, yet the expected header still says one.
  for (const auto& [bits, channels] : {std::pair{8, 1}, std::pair{16, 1}, std::pair{8, 2}}) {
    playback.setpcmwaveformat(channels, 22050, bits, 0);
    Fill(g, DataType(6, 0, 1, ""), {{1, 1, 0}, {0, 0, 0}});
    ASSERT_EQ(Write(g), 1);
    EXPECT_EQ(g.getpoint(0).x, 0) << "the graph is sorted in place";
    ExpectRampImage(Contents(out), bits);
  }
}

// Two points from x = 0 at 11025 samples a second, 8 bits: 100 s are more
// samples than the limit of 1,048,495 bytes allows; 90.00007 s make one
// sample more than the block sized first holds, and it cannot grow by a
// tenth; 95.09934 s (1,048,470.22 steps) make 1,048,471 samples, which the
// wave holds but not, behind the 44-byte header, the text buffer of
// 1,048,493 bytes. Each shows the limit once and is refused. 95.09 s
// (1,048,367.25 steps) make 1,048,368 samples, an image that fits.
TEST_F(TextWriterTest, WaveCutByTheMemoryLimitIsRefused) {
  for (const float last : {100.0f, 90.00007f, 95.09934f}) {
    rec.boxes.clear();
    EXPECT_EQ(Write(Fill(g, DataType(6, 0, 1, ""), {{0, 0, 0}, {last, 1, 0}})), 0) << last;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{kMemoryLimitText}) << last;
  }
  rec.boxes.clear();
  EXPECT_EQ(Write(Fill(g, DataType(6, 0, 1, ""), {{0, 0, 0}, {95.09f, 1, 0}})), 1);
  EXPECT_EQ(out.size(), 44 + 1048368);
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(TextWriterTest, BufferGrowsAheadOfTheText) {
  std::vector<XYZ> points;
  for (int i = 0; i < 2000; ++i) points.push_back({static_cast<float>(i), static_cast<float>(i) / 3, 0});
  ASSERT_EQ(Write(Fill(g, DefaultDataType(), points)), 1);
  std::string expected;
  for (const auto& p : points) expected += Printed("%E %E\r\n", p.x, p.y);
  EXPECT_EQ(Contents(out), expected);
  // A line is 27 bytes, so the text takes 54000. There must be spare room, but at most 30 percent
  // plus two lines, 70254 bytes in total.
  EXPECT_GT(out.capacity(), out.size());
  EXPECT_LE(out.capacity(), out.size() * 1.3 + 2 * 27);
}

TEST_F(TextWriterTest, TextTooLargeStopsWithBothMessages) {
  std::vector<XYZ> points;
  // A line takes 40 bytes, so the whole text would need 1200000.
  for (int i = 0; i < 30000; ++i) points.push_back({static_cast<float>(i), 1, 2});
  EXPECT_EQ(Write(Fill(g, DataType(3, 0, 1, "%E %E %E\r\n"), points)), 0);
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kMemoryLimitText,
                                                  "Cannot allocate enough memory when writing file"}));
  // The text written before the failure stays in the buffer and ends with a line end, not inside a
  // number.
  const std::string written = Contents(out);
  ASSERT_GT(written.size(), 0u);
  EXPECT_EQ(written.substr(written.size() - 2), "\r\n");
  EXPECT_EQ(written.substr(0, 40), Printed("%E %E ", 0, 1) + "2.000000E+00\r\n");
}

}  // namespace
