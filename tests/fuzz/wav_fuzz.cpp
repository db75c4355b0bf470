// The WAV reader: what IsWav accepts, Wave2Graph reads as one point per
// sample byte present, x = n × interval and y = byte − 128.
#include <algorithm>

#include "files/wav.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  const TextBytes text(data, size);
  float init = -1, delta = 0;
  std::int32_t numpts = -1, ds = -1;
  if (!IsWav(text, init, delta, numpts, ds)) return 0;
  FUZZ_REQUIRE(init == 0 && delta > 0 && delta <= 1);
  FUZZ_REQUIRE(numpts >= 0 && ds >= 20);  // behind RIFF, its size, WAVE and a chunk header
  Strings buffer = BufferOf(BytesOf(data, size));
  Graph g;
  FUZZ_REQUIRE(Wave2Graph(buffer, g).ok);
  FUZZ_REQUIRE(g.getformat().IsWAV() && buffer.size() == 0);
  const std::int32_t present = std::max<std::int32_t>(0, static_cast<std::int32_t>(size) - ds);
  FUZZ_REQUIRE(g.numelements() == std::min(numpts, present));
  for (std::int32_t n = 0; n < g.numelements(); ++n) {
    const Points p = g.getpoint(n);
    FUZZ_REQUIRE(p.x == static_cast<float>(n) * delta);
    FUZZ_REQUIRE(p.y == static_cast<float>(data[ds + n]) - 128.0f);
  }
  return 0;
}
