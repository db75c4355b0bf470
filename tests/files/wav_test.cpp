/*
 * Checks the WAV path in both directions: file bytes read into graph points, and samples written
 * out as an image behind a 44-byte header. The reading tests build their bytes from a WavFile with
 * a field or two changed and pass them to Text2Graph, the same entry that reads text tables. The
 * writing tests assign a Wave to a Strings or call Graph2Text, then compare the bytes or feed them
 * back to the reader. Messages turned into boxes by Shown collect in the fixture's rec.boxes, so a
 * loop that expects boxes has to clear it before each case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/outcome.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "files/wav.h"
#include "platform/messages.h"
#include "sound/wave.h"
#include "tests/support/files_fixture.h"
#include "wav_files.h"

namespace {

using namespace wavfiles;

class WavTest : public FilesTest {
 protected:
  // Gives 1 when the bytes were read and 0 when refused. Shown is handed kMain as the owner, which
  // lets the tests tell boxes that take the window from those that stay ownerless.
  int Read(const std::string& bytes, Graph& g) {
    Strings buffer = BufferOf(bytes);
    return Shown(kMain, Text2Graph(buffer, g));
  }
};

TEST_F(WavTest, ReadsEightBitMonoSamplesAsPoints) {
  const WavFile f;
  Graph g;
  // Set before the read and compared after it: the reader replaces the format and the points but
  // must leave the mode alone.
  g.setmode(kEditMode);
  ASSERT_EQ(Read(f.bytes(), g), 1);
  const DataType d = g.getformat();
  EXPECT_TRUE(d.IsWAV());
  EXPECT_EQ(d.getinit(), 0);
  EXPECT_FLOAT_EQ(d.getdelta(), 1.0f / 11025);
  EXPECT_EQ(g.mode(), kEditMode);
  ASSERT_EQ(g.numelements(), 1000);
  for (int n = 0; n < 1000; ++n) {
    EXPECT_FLOAT_EQ(g.getpoint(n).x, static_cast<float>(n) * (1.0f / 11025)) << n;
    // The file's byte is unsigned with silence at 128. Ramp starts with bytes 3 and 10, so the
    // first two points have y = -125 and -118.
    EXPECT_EQ(g.getpoint(n).y, static_cast<unsigned char>(f.samples[n]) - 128.0f) << n;
    EXPECT_EQ(g.getpoint(n).z, 0);
  }
  EXPECT_TRUE(rec.boxes.empty());
}

// Overwrites as many bytes as the replacement has, so later offsets stay put. In a file without
// prefix or extra chunks, offset 4 is the RIFF size and offset 40 the data chunk's size.
std::string Patched(std::string bytes, std::size_t at, const std::string& with) { return bytes.replace(at, with.size(), with); }

struct AcceptCase {
  std::string name;
  std::string bytes;
  std::size_t points;
};

TEST_F(WavTest, AcceptsWhatTheReaderAllows) {
  // Sizes may promise more than the file holds: a data chunk announcing 5000 bytes with 1000
  // present gives 1000 points. The last case has the same 44 bytes as a refused one except for its
  // RIFF size, 100 instead of 36; that alone turns the refusal into an accepted graph without
  // points.
  const std::vector<AcceptCase> cases = {
      {"LIST chunk between fmt and data",
       With([](WavFile& f) { f.between = Chunk("LIST", "INFOISFT\4\0\0\0abcd"); }).bytes(), 1000},
      {"leading blanks and zero bytes", With([](WavFile& f) { f.prefix = std::string("  \0\0 ", 5); }).bytes(), 1000},
      {"lower-case tags", With([](WavFile& f) { f.riff = "riff", f.wave = "wave", f.fmt = "FmT "; }).bytes(), 1000},
      {"rate 44100", With([](WavFile& f) { f.rate = 44100; }).bytes(), 1000},
      {"RIFF size past the end of the file", With([](WavFile& f) { f.riffSize = 1 << 20; }).bytes(), 1000},
      {"data chunk longer than the bytes present", Patched(WavFile().bytes(), 40, Le(5000, 4)), 1000},
      {"empty data chunk inside the file", With([](WavFile& f) { f.samples = ""; f.riffSize = 100; }).bytes(), 0},
  };
  for (const auto& c : cases) {
    Graph g;
    ASSERT_EQ(Read(c.bytes, g), 1) << c.name;
    EXPECT_TRUE(g.getformat().IsWAV()) << c.name;
    EXPECT_EQ(g.numelements(), static_cast<std::int32_t>(c.points)) << c.name;
    EXPECT_TRUE(rec.boxes.empty()) << c.name << ": " << (rec.boxes.empty() ? "" : rec.boxes[0].text);
  }
}

TEST_F(WavTest, TruncatedDataGivesTheSamplesPresent) {
  const std::string whole = WavFile().bytes();
  Graph g;
  // The header still announces 1000 samples, but only 500 bytes follow it.
  ASSERT_EQ(Read(whole.substr(0, 44 + 500), g), 1);
  ASSERT_EQ(g.numelements(), 500);
  EXPECT_EQ(g.getpoint(499).y, static_cast<unsigned char>(whole[44 + 499]) - 128.0f);
  EXPECT_TRUE(rec.boxes.empty());
}

// A 16-bit sample is its signed value, 0 being silence, as an 8-bit sample
// less 128 is; the x values are spaced as at 8 bits.
TEST_F(WavTest, ReadsSixteenBitMonoSamplesAsTheirSignedValues) {
  // Picked to expose byte order and sign errors: 1 and 256 turn into each other when the bytes are
  // swapped, -1 would become 65535 if read unsigned, and the last two are the ends of the range.
  const std::vector<std::int16_t> values = {0, 1, -1, 255, 256, -256, 12345, -12345, 32767, -32768};
  const WavFile f = With([&values](WavFile& w) { w.bits = 16; w.rate = 22050; w.samples = Samples16(values); });
  Graph g;
  g.setmode(kEditMode);
  ASSERT_EQ(Read(f.bytes(), g), 1);
  EXPECT_TRUE(g.getformat().IsWAV());
  EXPECT_EQ(g.getformat().getinit(), 0);
  EXPECT_EQ(g.getformat().getdelta(), 1.0f / 22050);
  EXPECT_EQ(g.mode(), kEditMode);
  ASSERT_EQ(g.numelements(), static_cast<std::int32_t>(values.size()));
  for (std::int32_t n = 0; n < g.numelements(); ++n) {
    EXPECT_EQ(g.getpoint(n).x, static_cast<float>(n) * (1.0f / 22050)) << n;
    EXPECT_EQ(g.getpoint(n).y, values[static_cast<std::size_t>(n)]) << n;
    EXPECT_EQ(g.getpoint(n).z, 0) << n;
  }
  EXPECT_TRUE(rec.boxes.empty());
}

struct SixteenBitCase {
  std::string name;
  std::string bytes;
  std::vector<float> ys;
};

// Half a sample at the end, whether the data chunk announces it or the file
// is cut inside it, is no sample: the whole ones before it are read.
TEST_F(WavTest, SixteenBitDataEndingInHalfASampleGivesTheWholeSamples) {
  // The data chunk's size is taken from the string, so an odd number of bytes yields a header that
  // itself announces half a sample.
  const auto file = [](const std::string& samples) {
    return With([&samples](WavFile& w) { w.bits = 16; w.samples = samples; }).bytes();
  };
  const std::string three = Samples16({-300, 7, 32767});
  // As files are often written: a pad byte behind the odd chunk, then more.
  std::string padded = file(three + "\x55") + std::string(1, '\0') + Chunk("LIST", "INFOISFT\4\0\0\0abcd");
  // The pad byte and the LIST chunk were appended after the RIFF size had been computed. It is set
  // again to count everything behind its own field, which ends at offset 8.
  padded = Patched(padded, 4, Le(static_cast<std::uint32_t>(padded.size() - 8), 4));
  // Two bytes make a sample: a cut after 5 data bytes leaves two samples, after 3 bytes one. A
  // single data byte is still an accepted file, with no points.
  const std::vector<SixteenBitCase> cases = {
      {"data chunk of 7 bytes", file(three + "\x55"), {-300, 7, 32767}},
      {"data chunk of 7 bytes, a pad byte and a LIST chunk behind it", padded, {-300, 7, 32767}},
      {"data chunk of 1 byte", file("\x55"), {}},
      {"file cut inside the third sample", file(three).substr(0, 44 + 5), {-300, 7}},
      {"data chunk announcing more, file cut inside a sample", Patched(file(three), 40, Le(1000, 4)).substr(0, 44 + 3),
       {-300}},
  };
  for (const auto& c : cases) {
    Graph g;
    ASSERT_EQ(Read(c.bytes, g), 1) << c.name;
    ASSERT_EQ(g.numelements(), static_cast<std::int32_t>(c.ys.size())) << c.name;
    for (std::size_t n = 0; n < c.ys.size(); ++n) EXPECT_EQ(g.getpoint(static_cast<std::int32_t>(n)).y, c.ys[n]) << c.name;
    EXPECT_TRUE(rec.boxes.empty()) << c.name;
  }
}

TEST_F(WavTest, RefusesWithTheExactMessage) {
  for (const auto& c : RefusedWavFiles()) {
    rec.boxes.clear();
    Graph g;
    // A point put in beforehand shows that a refused read neither clears the graph nor adds to it.
    g += Points(1, 1, 0, 0);
    EXPECT_EQ(Read(c.bytes, g), 0) << c.name;
    EXPECT_EQ(g.numelements(), 1) << c.name;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.name;
    // Files that are simply not WAV show no box, so there is no first box to examine.
    if (c.boxes.empty()) continue;
    EXPECT_EQ(rec.boxes[0].style, c.style) << c.name;
    // Only the header size message is expected to carry kMain; the others have owner 0 although
    // Read offers kMain for each.
    EXPECT_EQ(rec.boxes[0].owner, c.owner) << c.name;
    EXPECT_EQ(rec.boxes[0].caption, "Quorda") << c.name;
  }
}

// A RIFF header that is refused still leaves the text to the other kinds:
// the refusal is told, the lines after it are read as a table, and the
// refusal's box has no owner whoever shows it.
TEST_F(WavTest, ARefusedHeaderIsToldWhenTheTextIsReadAsATable) {
  // The four blanks stand where the RIFF size belongs and read as 0x20202020, far past the end of
  // the text. With WAVE at offset 8 the header is recognised, and the search for chunks then
  // fails.
  Strings buffer = BufferOf("RIFF    WAVE\n1 2\n3 4\n");
  Graph g;
  // Called without Shown, so the message stays in the Outcome and rec.boxes has to remain empty.
  const Outcome read = Text2Graph(buffer, g);
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.messages, (std::vector<Message>{{kNotAllFields, "Quorda", MB_ICONINFORMATION, false, true}}));
  ExpectPoints(g, {{1, 2, 0}, {3, 4, 0}});
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(WavTest, StopsAtTheGraphLimitWithOneMessage) {
  const WavFile f = With([](WavFile& w) { w.samples = Ramp(70000); });
  Graph g;
  // Reaching the limit is no refusal: the read succeeds with the points that fitted and tells of
  // the cut once.
  ASSERT_EQ(Read(f.bytes(), g), 1);
  ExpectOneBox(kMemoryLimitText);
  ASSERT_GT(g.numelements(), 60000);
  ASSERT_LT(g.numelements(), 70000);
  const std::int32_t last = g.numelements() - 1;
  // The last point kept must still match the sample of its own index, so nothing was skipped or
  // shifted before the cut.
  EXPECT_EQ(g.getpoint(last).y, static_cast<unsigned char>(f.samples[last]) - 128.0f);
  EXPECT_FLOAT_EQ(g.getpoint(last).x, static_cast<float>(last) * (1.0f / 11025));
}

TEST_F(WavTest, SixteenBitDataPastTheGraphLimitStopsThereWithOneMessage) {
  std::vector<std::int16_t> values(70000);
  // Starts at -32768, -32731, -32694. As 37 is odd, no value returns within 65536 samples, so a
  // shifted sample cannot pass for the right one. The subtraction wraps in the unsigned type, and
  // the cast keeps the low 16 bits.
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::int16_t>(i * 37 % 65536 - 32768);
  const WavFile f = With([&values](WavFile& w) { w.bits = 16; w.samples = Samples16(values); });
  Graph g;
  ASSERT_EQ(Read(f.bytes(), g), 1);
  ExpectOneBox(kMemoryLimitText);
  ASSERT_GT(g.numelements(), 60000);
  ASSERT_LT(g.numelements(), 70000);
  for (const std::int32_t n : {0, 1, g.numelements() - 1}) {
    EXPECT_EQ(g.getpoint(n).y, values[static_cast<std::size_t>(n)]) << n;
    EXPECT_EQ(g.getpoint(n).x, static_cast<float>(n) * (1.0f / 11025)) << n;
  }
}

TEST(WavNumbersTest, LittleEndianAtAnyPosition) {
  // Words come back signed (FE FF is -2), double words unsigned. The double words start at
  // neighbouring offsets, so at least one of them is unaligned whatever the array's address.
  const unsigned char bytes[] = {0xFF, 0x34, 0x12, 0xFE, 0xFF, 0x01};
  EXPECT_EQ(GetNextWord(bytes + 1), 0x1234);
  EXPECT_EQ(GetNextWord(bytes + 3), -2);
  EXPECT_EQ(GetNextDWord(bytes + 1), 0xFFFE1234u);
  EXPECT_EQ(GetNextDWord(bytes + 2), 0x01FFFE12u);
}

class WavImageTest : public FilesTest {
 protected:
  // A wave of n samples with the given values, in the given format.
  Wave Samples(int n, std::int32_t rate, int bits) {
    Wave w;
    w.setpcmwaveformat(1, rate, bits, 0);
    // For 100 samples the 8-bit values run from 0 to 198, inside a byte, and the 16-bit ones from
    // -15000 to 14700, covering both signs. More than 128 samples at 8 bits would pass 255.
    for (int i = 0; i < n; ++i) w.addpoint(static_cast<float>(bits == 8 ? i * 2 : i * 300 - 15000));
    return w;
  }
};

// The expected header fields are spelled out rather than computed: align is the bytes per sample,
// and bytesPerSec is rate times align, as in 22050 * 2 = 44100.
struct ImageCase {
  std::int32_t rate;
  int bits;
  std::uint32_t bytesPerSec;
  int align;
};

TEST_F(WavImageTest, HeaderAndSamplesInFileOrder) {
  for (const ImageCase c : {ImageCase{11025, 8, 11025, 1}, ImageCase{22050, 16, 44100, 2}, ImageCase{44100, 16, 88200, 2}}) {
    Wave w = Samples(100, c.rate, c.bits);
    Strings image;
    image = w;
    const std::string b = Contents(image);
    const int width = c.bits / 8;
    ASSERT_EQ(b.size(), 44u + 100u * width);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    // 36 is the 44-byte header less the tag and the size field itself; 100 samples at 8 bits give
    // 136.
    EXPECT_EQ(b.substr(4, 4), Le(36 + 100 * width, 4));
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(b.substr(16, 4), Le(16, 4));
    EXPECT_EQ(b.substr(20, 2), Le(1, 2));
    EXPECT_EQ(b.substr(22, 2), Le(1, 2));
    EXPECT_EQ(b.substr(24, 4), Le(static_cast<std::uint32_t>(c.rate), 4));
    EXPECT_EQ(b.substr(28, 4), Le(c.bytesPerSec, 4));
    EXPECT_EQ(b.substr(32, 2), Le(static_cast<std::uint32_t>(c.align), 2));
    EXPECT_EQ(b.substr(34, 2), Le(static_cast<std::uint32_t>(c.bits), 2));
    EXPECT_EQ(b.substr(36, 4), "data");
    EXPECT_EQ(b.substr(40, 4), Le(100 * width, 4));
    // Adding 0.5 before cutting toward zero moves negative whole numbers up by one: -15000 becomes
    // -14999.5 and is stored as -14999, while 300 stays 300.
    for (int i = 0; i < 100; ++i) {
      // Samples are stored as the value plus 0.5, truncated toward zero.
      const std::uint32_t expected =
          c.bits == 8 ? static_cast<std::uint32_t>(i * 2)
                      : static_cast<std::uint16_t>(static_cast<std::int16_t>(std::trunc(i * 300 - 15000 + 0.5)));
      EXPECT_EQ(b.substr(44 + static_cast<std::size_t>(i * width), static_cast<std::size_t>(width)), Le(expected, width)) << i;
    }
  }
  EXPECT_TRUE(rec.boxes.empty());
}

TEST_F(WavImageTest, HeaderAloneIs44Bytes) {
  Wave w = Samples(10, 11025, 8);
  Strings image;
  // The data size comes from the wave's 10 samples, though none of them has been written yet.
  EXPECT_EQ(image.writewaveheader(w), 44);
  EXPECT_EQ(image.size(), 44);
  EXPECT_EQ(Contents(image).substr(40, 4), Le(10, 4));
}

// What Save As WAV writes in the playback format opens again as the samples
// it holds, at each rate and width the sound device offers.
TEST_F(WavImageTest, GraphsWrittenAsWavReadBackAsTheWrittenSamples) {
  for (const int bits : {8, 16}) {
    for (const std::int32_t rate : {11025, 22050, 44100}) {
      const std::string what = std::to_string(bits) + " bits at " + std::to_string(rate);
      rec.boxes.clear();
      Graph g;
      g.setformat(DataType(6, 0, 1, ""));
      // The points span 0.0299 s, about 330 steps at 11025 a second, so even the lowest rate must
      // write more samples than the 300 points given.
      for (int i = 0; i < 300; ++i) g += Points(i * 0.0001f, std::sin(i * 0.05f) * 40 + static_cast<float>(i % 7), 0, 0);
      Wave playback;
      playback.setpcmwaveformat(1, rate, bits, 0);
      Strings image;
      ASSERT_EQ(Shown(kMain, Graph2Text(g, image, playback)), 1) << what;
      // Decoded straight from the image, independently of the reader. The graph's own y values
      // would not do for comparison, because writing resamples them and scales them to the sample
      // range.
      const std::vector<float> written = ImageSamples(Contents(image), bits);
      ASSERT_GT(written.size(), 300u) << what;
      Graph back;
      ASSERT_EQ(Shown(kMain, Text2Graph(image, back)), 1) << what;
      EXPECT_TRUE(back.getformat().IsWAV()) << what;
      EXPECT_EQ(back.getformat().getdelta(), 1.0f / static_cast<float>(rate)) << what;
      ASSERT_EQ(back.numelements(), static_cast<std::int32_t>(written.size())) << what;
      for (std::int32_t n = 0; n < back.numelements(); ++n) {
        ASSERT_EQ(back.getpoint(n).y, written[static_cast<std::size_t>(n)]) << what << ", sample " << n;
        ASSERT_EQ(back.getpoint(n).x, static_cast<float>(n) * (1.0f / static_cast<float>(rate))) << what << ", sample " << n;
      }
      EXPECT_TRUE(rec.boxes.empty()) << what;
    }
  }
}

// The RIFF size counts the bytes behind its own field, so a file of a few
// samples ends 8 bytes after the offset it names.
TEST_F(WavImageTest, ShortFilesReadBackAsWeAndSoxWriteThem) {
  for (int n = 1; n <= 4; ++n) {
    rec.boxes.clear();
    Wave w = Samples(n, 11025, 8);
    Strings image;
    image = w;
    Graph g;
    ASSERT_EQ(Shown(kMain, Text2Graph(image, g)), 1) << n << " samples";
    ASSERT_EQ(g.numelements(), n);
    // The wave holds 0, 2, 4, 6, which come back less 128: -128, -126, -124, -122.
    for (int i = 0; i < n; ++i) EXPECT_EQ(g.getpoint(i).y, i * 2 - 128.0f);
    EXPECT_TRUE(rec.boxes.empty()) << n << " samples";
  }
  // As sox 14.4 writes the unsigned 8-bit samples 0x10 0x80 0xF0 0x40 at
  // 11025 per second, one to four of them: an odd data chunk gets a pad byte.
  const std::string head = std::string("WAVEfmt ") + Le(16, 4) + Le(1, 2) + Le(1, 2) + Le(11025, 4) + Le(11025, 4) +
                           Le(1, 2) + Le(8, 2) + "data";
  // The RIFF size counts the pad byte but the data size does not: one sample gives 36 + 1 + 1 = 38
  // and must read as one point, not two.
  const std::vector<std::pair<std::string, std::vector<float>>> sox = {
      {"RIFF" + Le(38, 4) + head + Le(1, 4) + "\x10" + std::string(1, '\0'), {-112}},
      {"RIFF" + Le(38, 4) + head + Le(2, 4) + "\x10\x80", {-112, 0}},
      {"RIFF" + Le(40, 4) + head + Le(3, 4) + "\x10\x80\xF0" + std::string(1, '\0'), {-112, 0, 112}},
      {"RIFF" + Le(40, 4) + head + Le(4, 4) + "\x10\x80\xF0\x40", {-112, 0, 112, -64}},
  };
  for (const auto& [bytes, ys] : sox) {
    Strings file = BufferOf(bytes);
    Graph g;
    ASSERT_EQ(Shown(kMain, Text2Graph(file, g)), 1) << ys.size() << " samples from sox";
    ASSERT_EQ(g.numelements(), static_cast<std::int32_t>(ys.size()));
    for (std::size_t i = 0; i < ys.size(); ++i) EXPECT_EQ(g.getpoint(static_cast<std::int32_t>(i)).y, ys[i]);
  }
}

TEST_F(WavImageTest, ImageTooLargeKeepsTheHeaderWithTheFullSize) {
  Wave w;
  w.setpcmwaveformat(1, 44100, 16, 0);
  // Room is reserved in one step, 1,048,490 bytes for 524245 samples, so that adding the points
  // need not grow a block already close to the limit.
  ASSERT_EQ(w.Resize(524245, 0), 1);
  for (int i = 0; i < 524240; ++i) w.addpoint(static_cast<float>(i % 1000));
  ASSERT_EQ(w.numelements(), 524240);
  Strings image;
  image = w;
  // The samples take 1,048,480 bytes and fit the wave, but 44 more for the header exceed what the
  // text buffer may hold. The message is kept in the Strings until taken, not shown.
  ExpectKept(image.takeMemoryMessages(), {kMemoryLimitText});
  ASSERT_EQ(image.size(), 44);
  // The header goes in first and stays, still naming the full data size although no sample follows
  // it.
  EXPECT_EQ(Contents(image).substr(40, 4), Le(2 * 524240, 4));
}

}  // namespace
