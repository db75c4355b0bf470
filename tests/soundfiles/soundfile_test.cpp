// Sound files made by real tools (sox, opusenc, sndfile-convert) read as
// those tools read them, files the room writes read back by them, and
// malformed bytes refused.
#include "soundfiles/soundfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/graph.h"
#include "tests/support/recorded_boxes.h"
#include "tests/support/shell.h"
#include "tests/support/sox_dat.h"

namespace {

namespace fs = std::filesystem;

// Reads through stream buffer iterators, which skip no white space, so binary files arrive byte
// for byte. A file that cannot be opened gives an empty string.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The length comes from the string's size, so zero bytes inside a sound file count like the
// others. A temporary string passed here lives to the end of the calling statement.
SoundBytes Span(const std::string& s) { return SoundBytes(reinterpret_cast<const unsigned char*>(s.data()), s.size()); }

class SoundFilesTest : public RecordingFixture {
 protected:
  // The directory is made before the tools are looked for: TearDown also runs after a skip and
  // then has the right directory to remove.
  void SetUp() override {
    RecordingFixture::SetUp();
    // A writable array, because mkdtemp replaces the X characters in place and the finished name
    // is read back from it.
    char pattern[] = "/tmp/quorda-sound-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    for (const char* tool : {"sox", "soxi", "opusenc", "opusdec", "sndfile-convert", "sndfile-info"})
      if (!Have(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  void TearDown() override {
    fs::remove_all(dir);
    RecordingFixture::TearDown();
  }

  // The options stand after the null input and before the output name, so they apply to the file
  // being made; the tones follow as effects. Standard error is joined to the output so that a
  // failure shows sox's own words. The check is an EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  fs::path Sox(const std::string& name, const std::string& options, int channels) {
    const fs::path path = dir / name;
    const Output out = Shell("sox -n " + options + " -c " + std::to_string(channels) + " '" + path.string() + "' " +
                             Tones(channels) + " 2>&1");
    EXPECT_EQ(out.status, 0) << out.text;
    return path;
  }

  fs::path Write(const std::string& name, const std::vector<unsigned char>& bytes) {
    const fs::path path = dir / name;
    // The stream is a temporary, flushed and closed at the end of this statement, so the tools run
    // afterwards find the whole file.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  // Gives the answer as text without its closing newlines, so numbers are compared as strings, for
  // example "12000".
  std::string Soxi(const std::string& option, const fs::path& file) {
    std::string text = Shell("soxi " + option + " '" + file.string() + "'").text;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  // Channels count from 0, and kMeanOfChannels asks for the mean. A failed read is recorded
  // without ending the calling test, and the first message is added only if there is one.
  void ReadChannel(const std::string& bytes, int channel, const std::string& what, Graph& g) {
    const Outcome read = ReadSound(Span(bytes), what, channel, g);
    EXPECT_TRUE(read.ok) << what << (read.messages.empty() ? "" : ": " + read.messages[0].text);
  }

  fs::path dir;
};

struct SoxCase {
  const char* name;     // its extension tells sox the container
  const char* options;  // rate and sample format
  int channels;
  int rate;
  double scale;      // one step of the stored sample, as dat prints it
  double tolerance;  // beyond the float nearest the value
  const char* sampleFormat;
};

// For the integer formats the scale is 2 to the power of bits less one: 128 for 8 bits, 32768 for
// 16, 8388608 for 24. Floats are stored as they are and take 1. A row with tolerance 0 allows no
// difference beyond the float nearest the value.
const SoxCase kSoxCases[] = {
    {"u8.wav", "-r 8000 -b 8 -e unsigned-integer", 1, 8000, 128, 0, "Unsigned 8 bit PCM"},
    {"s16.wav", "-r 11025 -b 16 -e signed-integer", 1, 11025, 32768, 0, "Signed 16 bit PCM"},
    {"s24.wav", "-r 44100 -b 24 -e signed-integer", 1, 44100, 8388608, 0, "Signed 24 bit PCM"},
    // dat prints 11 digits, a step of 2^31 is far below them
    {"s32.wav", "-r 22050 -b 32 -e signed-integer", 1, 22050, 2147483648.0, 0.1, "Signed 32 bit PCM"},
    {"f32.wav", "-r 48000 -b 32 -e floating-point", 1, 48000, 1, 1e-10, "32 bit float"},
    {"f64.wav", "-r 96000 -b 64 -e floating-point", 1, 96000, 1, 1e-10, "64 bit float"},
    {"s16-stereo.wav", "-r 8000 -b 16", 2, 8000, 32768, 0, "Signed 16 bit PCM"},
    // more than two channels: sox writes WAVE_FORMAT_EXTENSIBLE
    {"s24-extensible.wav", "-r 16000 -b 24", 3, 16000, 8388608, 0, "Signed 24 bit PCM"},
    {"f32-stereo.wav", "-r 12345 -b 32 -e floating-point", 2, 12345, 1, 1e-10, "32 bit float"},
    {"s16.w64", "-r 8000 -b 16", 1, 8000, 32768, 0, "Signed 16 bit PCM"},
    {"s8.aiff", "-r 8000 -b 8", 1, 8000, 128, 0, "Signed 8 bit PCM"},
    {"s16-stereo.aiff", "-r 22050 -b 16", 2, 22050, 32768, 0, "Signed 16 bit PCM"},
    {"s24.aiff", "-r 32000 -b 24", 1, 32000, 8388608, 0, "Signed 24 bit PCM"},
    {"s16.flac", "-r 44100 -b 16", 1, 44100, 32768, 0, "Signed 16 bit PCM"},
    {"s24-stereo.flac", "-r 48000 -b 24", 2, 48000, 8388608, 0, "Signed 24 bit PCM"},
    // lossy: the decoders may differ by a step of 16 bits
    {"vorbis.ogg", "-r 44100", 1, 44100, 32768, 1, "Vorbis"},
    {"vorbis-stereo.ogg", "-r 22050", 2, 22050, 32768, 1, "Vorbis"},
};

// Every channel and the mean, as sox reads them, and the description.
TEST_F(SoundFilesTest, FilesSoxWritesReadAsSoxReadsThem) {
  for (const SoxCase& c : kSoxCases) {
    const fs::path file = Sox(c.name, c.options, c.channels);
    const std::string bytes = ReadBytes(file);
    const Frames dat = SoxDat(file);
    ASSERT_EQ(dat.channels.size(), static_cast<std::size_t>(c.channels)) << c.name;

    SoundDescription d;
    ASSERT_TRUE(DescribeSound(Span(bytes), c.name, d).ok) << c.name;
    EXPECT_EQ(d.channels, c.channels) << c.name;
    EXPECT_EQ(d.rate, c.rate) << c.name;
    // Both sides count samples per channel, so a stereo file has the same number here as a mono
    // one of equal length.
    EXPECT_EQ(std::to_string(d.frames), Soxi("-s", file)) << c.name;
    EXPECT_EQ(d.sampleFormat, c.sampleFormat) << c.name;

    // The loop relies on kMeanOfChannels standing just below channel 0, so one count covers the
    // mean and then each channel.
    for (int channel = kMeanOfChannels; channel < c.channels; ++channel) {
      const std::string what = std::string(c.name) + " channel " + std::to_string(channel);
      Graph g;
      ReadChannel(bytes, channel, what, g);
      ExpectSamples(g, Expected(dat, channel, c.scale), dat, c.tolerance, what);
      EXPECT_EQ(SampleRateOf(g), c.rate) << what;
    }
  }
  // The boxes are recorded over the whole test, so this one check covers each file and channel
  // read above.
  EXPECT_TRUE(rec.boxes.empty());
}

// Opus, which this sox neither writes nor reads: opusenc makes it and
// opusdec's float output is what it holds.
TEST_F(SoundFilesTest, OpusReadsAsOpusdecDecodesIt) {
  // 48000 is the rate Opus decodes at, so no resampling comes between the encoder's input and the
  // samples compared.
  const fs::path source = Sox("source.wav", "-r 48000 -b 16", 2);
  const fs::path opus = dir / "tones.opus", decoded = dir / "decoded.wav";
  ASSERT_EQ(Shell("opusenc --quiet '" + source.string() + "' '" + opus.string() + "' 2>&1").status, 0);
  // Float output keeps opusdec from rounding and dithering to 16 bits, which would add differences
  // of its own.
  ASSERT_EQ(Shell("opusdec --quiet --float '" + opus.string() + "' '" + decoded.string() + "' 2>&1").status, 0);
  const Frames dat = SoxDat(decoded);
  const std::string bytes = ReadBytes(opus);
  SoundDescription d;
  ASSERT_TRUE(DescribeSound(Span(bytes), "tones.opus", d).ok);
  EXPECT_EQ(d.channels, 2);
  EXPECT_EQ(d.rate, 48000);
  EXPECT_EQ(d.sampleFormat, "Opus");
  for (int channel = kMeanOfChannels; channel < 2; ++channel) {
    const std::string what = "opus channel " + std::to_string(channel);
    Graph g;
    ReadChannel(bytes, channel, what, g);
    // The scale puts the decoded floats in steps of 16 bits, and the tolerance of 1 allows one
    // such step between two decoders of a lossy format.
    ExpectSamples(g, Expected(dat, channel, 32768), dat, 1, what);
  }
}

// RF64, which this sox does not know: sndfile-convert makes it from a WAV
// that sox reads.
TEST_F(SoundFilesTest, Rf64ReadsAsTheWavItWasMadeFrom) {
  const fs::path source = Sox("source.wav", "-r 8000 -b 16", 2);
  const fs::path rf64 = dir / "tones.rf64";
  ASSERT_EQ(Shell("sndfile-convert '" + source.string() + "' '" + rf64.string() + "' 2>&1").status, 0);
  const std::string bytes = ReadBytes(rf64);
  // Makes sure the converter really wrote the other container; a plain WAV would pass the
  // comparisons below without testing anything new.
  ASSERT_EQ(bytes.substr(0, 4), "RF64");
  const Frames dat = SoxDat(source);
  for (int channel = kMeanOfChannels; channel < 2; ++channel) {
    const std::string what = "rf64 channel " + std::to_string(channel);
    Graph g;
    ReadChannel(bytes, channel, what, g);
    // Changing the container leaves the samples alone, so no tolerance is given, and the source
    // WAV serves as the reference.
    ExpectSamples(g, Expected(dat, channel, 32768), dat, 0, what);
  }
}

// A graph of integer values at the edges of every format and past them.
void Edges(int count, Graph& g) {
  for (int n = 0; n < count; ++n) {
    const double v = std::sin(n * 0.05) * 9e6;  // passes every range but the float's
    // Three kinds of value take turns. n = 30 gives about 8977455, past the 24-bit limit of
    // 8388607; n = 31 gives 129, just past the 8-bit limit of 127; n = 32 gives about 0.9, which a
    // float keeps and an integer format rounds to 1.
    const double y = n % 3 == 0 ? v : n % 3 == 1 ? std::round(v / 70000) : v / 1e7;
    g += Points(static_cast<float>(n), static_cast<float>(y), 0, 0);
  }
  // These two come on top of the count, so Edges(400) makes a graph of 402 points.
  g += Points(0, 0.4f, 0, 0);  // rounds to 0
  g += Points(0, -2.6f, 0, 0);  // rounds to -3
}

// One format to write, with what soxi must say of the file and the numbers needed to turn sox's
// dat values back into stored steps.
struct WriteCase {
  SoundKind kind;
  const char* name;
  const char* soxiType, *soxiEncoding, *soxiBits;
  double scale;
  bool integer;
  double low, high;  // the range sox reads, floats clipped to -1 .. 1
};

// The unsigned 8-bit row has a signed range too, because sox gives its samples as values around 0:
// the lowest is -1, or -128 steps.
const WriteCase kWriteCases[] = {
    {SoundKind::WavU8, "u8.wav", "wav", "Unsigned Integer PCM", "8", 128, true, -128, 127},
    {SoundKind::WavS16, "s16.wav", "wav", "Signed Integer PCM", "16", 32768, true, -32768, 32767},
    {SoundKind::WavS24, "s24.wav", "wav", "Signed Integer PCM", "24", 8388608, true, -8388608, 8388607},
    {SoundKind::WavF32, "f32.wav", "wav", "Floating Point PCM", "32", 1, false, -1, 1},
    {SoundKind::Flac16, "s16.flac", "flac", "FLAC", "16", 32768, true, -32768, 32767},
};

// What the room writes, sox reads with the values rounded and clipped to the
// format, and the room reads back the same.
TEST_F(SoundFilesTest, WrittenFilesReadBySoxWithTheSameSamples) {
  Graph g;
  Edges(400, g);
  for (const WriteCase& c : kWriteCases) {
    std::vector<unsigned char> bytes;
    ASSERT_TRUE(WriteSound(g, 12000, c.kind, bytes).ok) << c.name;
    const fs::path file = Write(c.name, bytes);
    EXPECT_EQ(Soxi("-r", file), "12000") << c.name;
    EXPECT_EQ(Soxi("-c", file), "1") << c.name;
    EXPECT_EQ(Soxi("-t", file), c.soxiType) << c.name;
    EXPECT_EQ(Soxi("-e", file), c.soxiEncoding) << c.name;
    EXPECT_EQ(Soxi("-b", file), c.soxiBits) << c.name;
    const Frames dat = SoxDat(file);
    // The loop below indexes the dat values by the graph's own count, so the two lengths must
    // agree first.
    ASSERT_EQ(dat.times.size(), static_cast<std::size_t>(g.numelements())) << c.name;
    std::vector<double> kept;
    for (std::int32_t n = 0; n < g.numelements(); ++n) {
      const double y = g.getpoint(n).y;
      // An integer format rounds first and then clips: -2.6 becomes -3, and 8977455 becomes 32767
      // in 16 bits. A float is kept whole, even far outside -1 .. 1, because the file can hold it.
      kept.push_back(c.integer ? std::clamp(std::nearbyint(y), c.low, c.high) : y);
      // The clamp matters for the float file, where sox clips what it reads; the integers are
      // already in range. The wider integer tolerance covers the rounding of dat's printed digits,
      // magnified by up to 8388608, and is still far below one step.
      ASSERT_NEAR(dat.channels[0][static_cast<std::size_t>(n)] * c.scale, std::clamp(kept.back(), c.low, c.high), c.integer ? 1e-3 : 1e-9)
          << c.name << " sample " << n;
    }
    std::string written(bytes.begin(), bytes.end());
    Graph back;
    ReadChannel(written, 0, c.name, back);
    // The room's own reading is held against the unclipped values, so a float past 1 must come
    // back as it was written.
    ExpectSamples(back, kept, dat, 0, c.name);
  }
}

// A file libsndfile will not make is refused with its reason, and the bytes
// given stay as they were.
TEST_F(SoundFilesTest, AFileThatCannotBeMadeIsRefused) {
  Graph g;
  Edges(10, g);
  for (const SoundKind kind : {SoundKind::WavS16, SoundKind::Flac16}) {
    for (const int rate : {0, -8000}) {
      // Marker bytes: they would show if a failed write had cleared the buffer or left part of a
      // header in it.
      std::vector<unsigned char> out = {1, 2, 3};
      const Outcome written = WriteSound(g, rate, kind, out);
      EXPECT_FALSE(written.ok) << rate;
      ASSERT_EQ(written.messages.size(), 1u);
      // rfind from position 0 tests for a prefix. The rest of the text is libsndfile's reason,
      // whose wording is not fixed here.
      EXPECT_EQ(written.messages[0].text.rfind("Error:  cannot write the sound file: ", 0), 0u) << written.messages[0].text;
      EXPECT_EQ(out, (std::vector<unsigned char>{1, 2, 3}));
    }
  }
}

// A file opened and saved unchanged keeps its rate and its samples.
TEST_F(SoundFilesTest, OpenedAndSavedAgainKeepsRateAndSamples) {
  const struct {
    const char* name;
    const char* options;
    SoundKind kind;
  } cases[] = {
      {"u8.wav", "-r 8000 -b 8 -e unsigned-integer", SoundKind::WavU8},
      {"s16.wav", "-r 8000 -b 16", SoundKind::WavS16},
      {"s24.wav", "-r 96000 -b 24", SoundKind::WavS24},
      {"f32.wav", "-r 7350 -b 32 -e floating-point", SoundKind::WavF32},
      {"s16.flac", "-r 44100 -b 16", SoundKind::Flac16},
  };
  for (const auto& c : cases) {
    const fs::path original = Sox(c.name, c.options, 1);
    Graph g;
    ReadChannel(ReadBytes(original), 0, c.name, g);
    std::vector<unsigned char> bytes;
    // The rate is taken from the graph and not from the table, so it must survive the way through
    // the points' x values, also for an unusual one such as 7350.
    ASSERT_TRUE(WriteSound(g, SampleRateOf(g), c.kind, bytes).ok) << c.name;
    // Saved under another name, since the original is still needed for the comparisons below.
    const fs::path saved = Write(std::string("saved-") + c.name, bytes);
    EXPECT_EQ(Soxi("-r", saved), Soxi("-r", original)) << c.name;
    EXPECT_EQ(Soxi("-e", saved), Soxi("-e", original)) << c.name;
    EXPECT_EQ(Soxi("-b", saved), Soxi("-b", original)) << c.name;
    const Frames before = SoxDat(original), after = SoxDat(saved);
    // Both files go through the same sox output, so equal samples give equal numbers and an exact
    // comparison is possible.
    EXPECT_EQ(after.channels, before.channels) << c.name;
  }
}

// RF64 is read back by sndfile-info: the room reads what sndfile-convert
// makes of a file the room wrote.
TEST_F(SoundFilesTest, WrittenFileConvertedToRf64ReadsBack) {
  Graph g;
  Edges(300, g);
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(WriteSound(g, 8000, SoundKind::WavS16, bytes).ok);
  const fs::path wav = Write("written.wav", bytes), rf64 = dir / "written.rf64";
  ASSERT_EQ(Shell("sndfile-convert '" + wav.string() + "' '" + rf64.string() + "' 2>&1").status, 0);
  const std::string info = Shell("sndfile-info '" + rf64.string() + "'").text;
  // The label and its spacing must match sndfile-info's output exactly. The count is 302, the 300
  // points asked for and the two that Edges adds.
  EXPECT_NE(info.find("Frames    : " + std::to_string(g.numelements())), std::string::npos) << info;
  EXPECT_NE(info.find("Sample Rate   : 8000"), std::string::npos) << info;
  Graph fromWav, fromRf64;
  ReadChannel(std::string(bytes.begin(), bytes.end()), 0, "written.wav", fromWav);
  ReadChannel(ReadBytes(rf64), 0, "written.rf64", fromRf64);
  ASSERT_EQ(fromRf64.numelements(), fromWav.numelements());
  for (std::int32_t n = 0; n < fromWav.numelements(); ++n) EXPECT_EQ(fromRf64.getpoint(n).y, fromWav.getpoint(n).y) << n;
}

// The lowest bytes of v, least significant first, as RIFF stores numbers: Le(1000, 2) gives E8 03.
// Higher bytes are dropped without notice. At most 8 bytes may be asked for, since a wider shift
// is undefined.
std::string Le(std::uint64_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A PCM WAV header with the fields given, chunks between "fmt " and "data",
// and the samples.
std::string Wav(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::uint32_t dataSize, const std::string& samples,
                const std::string& between = "") {
  // The fields are format tag 1 for PCM, channels, rate, bytes per second, bytes per frame and
  // bits. Mono 16-bit at 8000 gives 16000 and 2. With absurd fields the products wrap or are cut
  // to their width, so a header can be built from them all the same.
  const std::string fmt = Le(1, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * bits / 8, 4) +
                          Le(channels * bits / 8, 2) + Le(bits, 2);
  // The data size is written as given, not taken from the samples, so a test can claim more than
  // there is. The RIFF size below is the true one.
  const std::string body = "WAVEfmt " + Le(16, 4) + fmt + between + "data" + Le(dataSize, 4) + samples;
  return "RIFF" + Le(body.size(), 4) + body;
}

// Chunks the reader does not need are passed over, an odd-sized one with
// its pad byte.
TEST_F(SoundFilesTest, OtherChunksArePassedOver) {
  // The last value, 0x8000, is -32768 as a signed 16-bit sample, so both ends of the range are
  // read.
  const std::string samples = Le(1000, 2) + Le(static_cast<std::uint16_t>(-1), 2) + Le(32767, 2) + Le(0x8000, 2);
  // The text is 6 bytes with its closing zero, which is built as a string of one character because
  // a "\0" literal would append nothing.
  const std::string info = "INFOICMT" + Le(6, 4) + "notes" + std::string(1, '\0');
  // The pad byte is not part of a chunk's size: "abc" claims 3 bytes and takes 4. A reader that
  // missed it would look for the next chunk one byte early.
  const struct {
    const char* what;
    std::string between;
  } cases[] = {
      {"LIST chunk", "LIST" + Le(info.size(), 4) + info},
      {"odd chunk", "junk" + Le(3, 4) + "abc" + std::string(1, '\0')},
      {"both", "junk" + Le(1, 4) + "a" + std::string(1, '\0') + "LIST" + Le(info.size(), 4) + info},
  };
  for (const auto& c : cases) {
    Graph g;
    ReadChannel(Wav(1, 11025, 16, static_cast<std::uint32_t>(samples.size()), samples, c.between), 0, c.what, g);
    const std::vector<float> expected = {1000, -1, 32767, -32768};
    ASSERT_EQ(g.numelements(), 4) << c.what;
    for (std::int32_t n = 0; n < 4; ++n) {
      // Integer samples reach the graph as whole steps, 32767 and not nearly 1.
      EXPECT_EQ(g.getpoint(n).y, expected[static_cast<std::size_t>(n)]) << c.what << " sample " << n;
      // x is the time in seconds, the index divided by the rate: sample 3 lies at 3 / 11025, about
      // 0.00027.
      EXPECT_FLOAT_EQ(g.getpoint(n).x, static_cast<float>(n) / 11025.0f) << c.what;
    }
  }
}

// A refusal names the file and libsndfile's reason, and leaves the graph as
// it was.
TEST_F(SoundFilesTest, MalformedBytesAreRefusedWithTheirReason) {
  const std::string samples(200, '\x10');
  // The sound header that the damaged ones vary. Cut to 30 bytes, it ends after 10 of the 16 bytes
  // of the "fmt " chunk.
  const std::string good = Wav(1, 8000, 16, 200, samples);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"text", "1 2\n3 4\n"},
      {"truncated header", good.substr(0, 30)},
      {"no fmt chunk", "RIFF" + Le(12, 4) + "WAVEdata" + Le(0, 4)},
      {"zero channels", Wav(0, 8000, 16, 200, samples)},
      {"zero rate", Wav(1, 0, 16, 200, samples)},
      {"zero bits", Wav(1, 8000, 0, 200, samples)},
      {"huge channel count", Wav(60000, 8000, 16, 200, samples)},
  };
  for (const auto& c : cases) {
    Graph g;
    // One point put in beforehand shows whether a refused read added to the graph or cleared it.
    g += Points(1, 2, 3, 0);
    const Outcome read = ReadSound(Span(c.bytes), "bad.wav", 0, g);
    EXPECT_FALSE(read.ok) << c.what;
    ASSERT_EQ(read.messages.size(), 1u) << c.what;
    EXPECT_EQ(read.messages[0].text.rfind("Error:  cannot read the sound file \"bad.wav\": ", 0), 0u) << read.messages[0].text;
    // Longer than the prefix alone, so some reason must follow it, whatever its words.
    EXPECT_GT(read.messages[0].text.size(), std::string("Error:  cannot read the sound file \"bad.wav\": ").size()) << c.what;
    ASSERT_EQ(g.numelements(), 1) << c.what;
    EXPECT_EQ(g.getpoint(0).y, 2) << c.what;
    SoundDescription d;
    // Describing the same bytes must fail with the same messages as reading them.
    EXPECT_EQ(DescribeSound(Span(c.bytes), "bad.wav", d).messages, read.messages) << c.what;
  }
}

// Sizes claimed past the bytes read only the samples there are.
TEST_F(SoundFilesTest, ClaimedSizesPastTheBytesReadWhatIsThere) {
  const std::string samples = Le(100, 2) + Le(static_cast<std::uint16_t>(-200), 2) + Le(300, 2);
  // 6 is the true size. The others go past the end, up to just below the 32-bit limit, where
  // adding a header's length could wrap.
  for (const std::uint32_t claimed : {6u, 1000u, 0x7FFFFFFFu, 0xFFFFFFF0u}) {
    Graph g;
    ReadChannel(Wav(1, 8000, 16, claimed, samples), 0, "claimed", g);
    ASSERT_EQ(g.numelements(), 3) << claimed;
    EXPECT_EQ(g.getpoint(0).y, 100);
    EXPECT_EQ(g.getpoint(1).y, -200);
    EXPECT_EQ(g.getpoint(2).y, 300);
  }
}

// A channel the file does not have is refused; the graph stays.
TEST_F(SoundFilesTest, AChannelTheFileLacksIsRefused) {
  const std::string bytes = ReadBytes(Sox("stereo.wav", "-r 8000 -b 16", 2));
  // 2 is the first channel past a stereo file's 0 and 1, and -2 lies below the value that stands
  // for the mean.
  for (const int channel : {2, 7, -2}) {
    Graph g;
    g += Points(1, 2, 3, 0);
    const Outcome read = ReadSound(Span(bytes), "stereo.wav", channel, g);
    EXPECT_FALSE(read.ok);
    ASSERT_EQ(read.messages.size(), 1u);
    // The message counts channels from 1, so channel 2 is named 3 and -2 is named -1.
    EXPECT_EQ(read.messages[0].text, "Error:  the sound file \"stereo.wav\" has no channel " + std::to_string(channel + 1));
    EXPECT_EQ(g.numelements(), 1);
  }
}

// The graph's own limit holds: reading stops where adding stops, with the
// graph's message.
TEST_F(SoundFilesTest, TheGraphsLimitStopsTheReading) {
  const fs::path file = dir / "long.wav";
  // 10 seconds at 8000 samples a second make 80000 samples, the number of points tried again
  // below.
  ASSERT_EQ(Shell("sox -n -r 8000 -b 16 '" + file.string() + "' synth 10 sine 300").status, 0);
  Graph g;
  const Outcome told = ReadSound(Span(ReadBytes(file)), "long.wav", 0, g);
  // Reaching the limit still counts as a successful read: the points that fit are kept, and the
  // message comes back in the outcome instead of a box.
  ASSERT_TRUE(told.ok);
  EXPECT_TRUE(rec.boxes.empty());
  ASSERT_EQ(told.messages.size(), 1u);
  EXPECT_EQ(told.messages[0].text, kMemoryLimitText);
  Graph filled;
  for (int n = 0; n < 80000; ++n) filled += Points(0, 0, 0, 0);
  // The limit is found by filling a second graph, not written as a number. It must lie below
  // 80000, or the equal counts below would prove nothing about stopping.
  ASSERT_LT(filled.numelements(), 80000);
  EXPECT_EQ(g.numelements(), filled.numelements());
}

}  // namespace
