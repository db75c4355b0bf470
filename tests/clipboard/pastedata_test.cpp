// Text and wave data from the clipboard become points as a data file would.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "clipboard/pastedata.h"
#include "core/graph.h"
#include "files/strings.h"
#include "tests/support/files_fixture.h"
#include "tests/support/large_data.h"
#include "tests/support/large_table.h"

namespace {

std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Writes the n low bytes of v, lowest first: 8000 is 0x1F40 and goes out in four bytes as 40 1F 00
// 00.
void Le(std::string& out, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A RIFF WAVE image of 8-bit mono samples at 8000 Hz, written field by field.
std::string EightBitWave(const std::vector<unsigned char>& samples) {
  std::string w = "RIFF";
  // The RIFF size leaves out its own eight bytes: 4 for "WAVE", 24 for the format chunk and 8 for
  // the data chunk's header make 36, plus the samples.
  Le(w, 36 + static_cast<std::uint32_t>(samples.size()), 4);
  w += "WAVEfmt ";
  // The format chunk: 16 bytes long, PCM, one channel, 8000 samples and 8000 bytes a second, one
  // byte per sample frame, 8 bits per sample.
  Le(w, 16, 4), Le(w, 1, 2), Le(w, 1, 2), Le(w, 8000, 4), Le(w, 8000, 4), Le(w, 1, 2), Le(w, 8, 2);
  w += "data";
  Le(w, static_cast<std::uint32_t>(samples.size()), 4);
  w.append(samples.begin(), samples.end());
  return w;
}

class PasteDataTest : public RecordingFixture {
 protected:
  // Reads as Paste does, showing what it tells as the window would.
  PasteResult Paste(std::span<const unsigned char> bytes) {
    // What the reading has to tell is collected first and shown afterwards, which is how it
    // reaches rec.boxes for the tests to check.
    Outcome told;
    const PasteResult result = ReadPastedData(bytes, buffer, newgraph, told);
    ShowOutcome(0, told);
    return result;
  }

  Strings buffer;
  Graph newgraph;
};

struct PasteCase {
  const char* what;
  std::string bytes;
  PasteResult result;
  std::vector<XYZ> points;
};

// Wave samples are unsigned around 128, so 138 becomes 10 and 0 becomes -128; x is the sample's
// index divided by 8000.
TEST_F(PasteDataTest, TextAndWaveAreReadAsFilesAre) {
  const std::vector<PasteCase> cases = {
      {"two tab columns", "1\t2\r\n3\t4\r\n", PasteResult::Pasted, {{1, 2, 0}, {3, 4, 0}}},
      {"comma columns with a header line", "x,y\n5,6\n", PasteResult::Pasted, {{5, 6, 0}}},
      {"8-bit wave", EightBitWave({128, 138, 118, 128, 255, 0}), PasteResult::Pasted,
       {{0, 0, 0}, {1 / 8000.0f, 10, 0}, {2 / 8000.0f, -10, 0}, {3 / 8000.0f, 0, 0}, {4 / 8000.0f, 127, 0}, {5 / 8000.0f, -128, 0}}},
      {"words only", "hello there\n", PasteResult::Unrecognised, {}},
      {"nothing", "", PasteResult::Unrecognised, {}},
  };
  for (const PasteCase& c : cases) {
    // The graph is shared by all cases, so it is emptied to keep one case's points out of the
    // next.
    newgraph.empty();
    EXPECT_EQ(Paste(Bytes(c.bytes)), c.result) << c.what;
    ExpectPoints(newgraph, c.points, c.what);
    EXPECT_EQ(buffer.size(), 0) << c.what;
  }
}

TEST_F(PasteDataTest, TextEndsAtItsFirstZeroByte) {
  // The length is given because a plain literal would end at the zero byte. An octal escape takes
  // three digits at most, so \0003 is a zero followed by the character 3.
  const std::string text("1 2\n\0003 4\n", 10);
  const std::vector<unsigned char> bytes = Bytes(text);
  EXPECT_EQ(TextPart(bytes).size(), 4u);
  EXPECT_EQ(TextPart(Bytes("7 8")).size(), 3u);
}

TEST_F(PasteDataTest, DataBeyondTheBufferLimitIsRefused) {
  // The two sizes lie on either side of the limit: two bytes below it still fits, one byte below
  // does not.
  const std::vector<unsigned char> fits(kStringsByteLimit - 2, '1');
  const std::vector<unsigned char> over(kStringsByteLimit - 1, '1');
  EXPECT_NE(Paste(fits), PasteResult::NoMemory);
  // Drops whatever the first paste showed, so that boxes[0] belongs to the refused one.
  rec.boxes.clear();
  EXPECT_EQ(Paste(over), PasteResult::NoMemory);
  ASSERT_FALSE(rec.boxes.empty());
  EXPECT_EQ(rec.boxes[0].text, "Error:  reached memory limit for 80286 code");
}

TEST_F(PasteDataTest, LargeDataPastesATablePastTheBufferLimit) {
  const LargeDataScope large;
  EXPECT_EQ(Paste(Bytes(LargeTableText())), PasteResult::Pasted);
  ASSERT_EQ(newgraph.numelements(), kLargeTableRows);
  // Wrong rows are counted and checked once, so a bad table gives one failure and not one for each
  // row.
  std::int32_t wrong = 0;
  for (std::int32_t i = 0; i < kLargeTableRows; ++i) {
    const Points p = newgraph.getpoint(i);
    wrong += p.x != LargeTableX(i) + 0.5f || p.y != LargeTableY(i) + 0.25f;
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(rec.boxes.empty());
}

// Random bytes, now and then behind a valid RIFF header: never a crash, and
// under AddressSanitizer nothing read beyond them.
TEST_F(PasteDataTest, RandomBytesAreReadSafely) {
  std::mt19937 random(7);
  for (int round = 0; round < 500; ++round) {
    // Every third round starts with a wave header that declares no samples, so the random bytes
    // follow a data chunk of length zero.
    std::string bytes = round % 3 == 0 ? EightBitWave({}) : std::string();
    const std::size_t extra = random() % 300;
    for (std::size_t i = 0; i < extra; ++i) bytes.push_back(static_cast<char>(random()));
    const PasteResult result = Paste(Bytes(bytes));
    EXPECT_NE(result, PasteResult::NoMemory);
    EXPECT_EQ(buffer.size(), 0);
  }
}

}  // namespace
