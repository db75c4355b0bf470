// Any graph written as WAV, 8 or 16 bits at each rate, holds exactly the
// samples the scaling gives, and reads back as those samples.
#include "files/textformat.h"
#include "files/textwriter.h"
#include "files/wav.h"
#include "fuzz/fuzz_support.h"
#include "process/sort.h"
#include "sound/wave.h"

namespace {

// Fuzzed input picks a sample width, a rate and a graph, which is sorted and written by Graph2Text
// in the format that playback carries. A second Wave converts the same graph directly and serves
// as the reference. checkImage compares the header and sample bytes with it, and then
// checkReadBack parses the text and compares the points. That order matters, because a successful
// Text2Graph empties the buffer it reads.
constexpr double kMostSamples = 20000;

// The type of the second argument selects the getpoint overload, so it has to match elementsize();
// both widths come back as int for one comparison.
int sampleAt(const Wave& w, std::int32_t i) {
  if (w.elementsize() == 16) {
    Squeek s;
    w.getpoint(i, s);
    return s;
  }
  Squek s;
  w.getpoint(i, s);
  return s;
}

// For 100 samples at 16 bits the text has 244 bytes, the size at offset 4 is 236, and the data
// size at offset 40 is 200.
void checkImage(const Strings& text, const Wave& expected, int bits, std::int32_t rate) {
  const unsigned char* b = text.data();
  const std::int32_t count = expected.numelements(), width = bits / 8;
  FUZZ_REQUIRE(text.size() == 44 + count * width);
  FUZZ_REQUIRE(GetNextDWord(b + 4) == static_cast<std::uint32_t>(36 + count * width));
  FUZZ_REQUIRE(GetNextWord(b + 22) == 1 && GetNextDWord(b + 24) == static_cast<std::uint32_t>(rate));
  FUZZ_REQUIRE(GetNextWord(b + 34) == bits && GetNextDWord(b + 40) == static_cast<std::uint32_t>(count * width));
  for (std::int32_t i = 0; i < count; ++i) {
    const int sample = bits == 16 ? GetNextWord(b + 44 + 2 * i) : b[44 + i];
    FUZZ_REQUIRE(sample == sampleAt(expected, i));
  }
}

void checkReadBack(Strings& text, const Wave& expected, std::int32_t rate) {
  Graph back;
  FUZZ_REQUIRE(Text2Graph(text, back).ok);
  FUZZ_REQUIRE(back.getformat().IsWAV() && back.numelements() == expected.numelements());
  for (std::int32_t i = 0; i < back.numelements(); ++i) {
    // Samples of 8 bits are unsigned around 128, so a byte of 200 must read back as y = 72.
    const int silence = expected.elementsize() == 16 ? 0 : 128;
    FUZZ_REQUIRE(back.getpoint(i).y == static_cast<float>(sampleAt(expected, i) - silence));
    // Multiplying by the rounded reciprocal is deliberate: i / rate can round differently and
    // break the exact comparison.
    FUZZ_REQUIRE(back.getpoint(i).x == static_cast<float>(i) * (1.0f / static_cast<float>(rate)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  FuzzedDataProvider in(data, size);
  const int bits = in.ConsumeBool() ? 16 : 8;
  const std::int32_t rate = in.PickValueInArray<std::int32_t>({11025, 22050, 44100});
  Graph g;
  g.setformat(DataType(6, 0, 1, ""));
  FillGraph(in, g, 30);
  if (!sortpoints(g)) return 0;
  if (g.numelements() < 2) return 0;
  const double span = static_cast<double>(g.getpoint(g.numelements() - 1).x) - g.getpoint(0).x;
  // The negated test also turns away a NaN or infinite product. A span of 1 passes at 11025 but is
  // skipped at 22050.
  if (!(span * rate < kMostSamples)) return 0;
  Wave playback;
  playback.setpcmwaveformat(1, rate, bits, 0);
  Strings text;
  if (!Graph2Text(g, text, playback)) {
    FUZZ_REQUIRE(!(GetDeltaMin(g, kX) > 0));  // only a graph without two distinct x is refused
    return 0;
  }
  Wave expected;
  expected.setpcmwaveformat(1, rate, bits, 0);
  FUZZ_REQUIRE(expected.Convert(g));  // the conversion the writer has just made
  checkImage(text, expected, bits, rate);
  if (expected.numelements() > 0) checkReadBack(text, expected, rate);
  return 0;
}
