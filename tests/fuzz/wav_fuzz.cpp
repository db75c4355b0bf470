// The WAV reader: what IsWav accepts, Wave2Graph reads as one point per
// whole sample present, x = n × interval and y = byte − 128 at 8 bits, the
// signed little-endian value at 16 bits.
#include <algorithm>

#include "files/wav.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  const TextBytes text(data, size);
  float init = -1, delta = 0;
  std::int32_t numpts = -1, ds = -1;
  int width = 0;
  if (!IsWav(text, init, delta, numpts, ds, width)) return 0;
  FUZZ_REQUIRE(init == 0 && delta > 0 && delta <= 1 && (width == 1 || width == 2));
  FUZZ_REQUIRE(numpts >= 0 && ds >= 20);  // behind RIFF, its size, WAVE and a chunk header
  Strings buffer = BufferOf(BytesOf(data, size));
  Graph g;
  FUZZ_REQUIRE(Wave2Graph(buffer, g).ok);
  FUZZ_REQUIRE(g.getformat().IsWAV() && buffer.size() == 0);
  const std::int32_t present = std::max<std::int32_t>(0, static_cast<std::int32_t>(size) - ds) / width;
  FUZZ_REQUIRE(g.numelements() == std::min(numpts, present));
  for (std::int32_t n = 0; n < g.numelements(); ++n) {
    const Points p = g.getpoint(n);
    FUZZ_REQUIRE(p.x == static_cast<float>(n) * delta);
    const std::uint8_t* sample = data + ds + n * width;
    const int expected = width == 2 ? static_cast<std::int16_t>(sample[0] | sample[1] << 8) : sample[0] - 128;
    FUZZ_REQUIRE(p.y == static_cast<float>(expected));
  }
  return 0;
}
