// The SIG recogniser: a header, a format line and a first data line within
// the first 25 lines. What it accepts, FindTextFormat reads as that kind
// from that line on.
#include "files/sig.h"
#include "files/wav.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  const TextBytes text(data, size);
  int bTS = -1, bFS = -1;
  float init = 0, delta = 0;
  std::int32_t ds = -1;
  if (!IsSig(text, bTS, bFS, init, delta, ds)) return 0;
  FUZZ_REQUIRE(bTS + bFS == 1);
  FUZZ_REQUIRE(ds >= 0 && static_cast<std::size_t>(ds) < size);
  FUZZ_REQUIRE(delta != 0);
  std::int32_t riff = 0;
  if (IsRiff(text, riff)) return 0;  // a RIFF text is tried as WAV first
  std::int32_t offset = -1;
  Outcome told;
  const DataType kind = FindTextFormat(text, offset, told);
  FUZZ_REQUIRE(kind.dtype == (bTS ? 4 : 5));
  FUZZ_REQUIRE(offset == ds);
  FUZZ_REQUIRE(kind.getinit() == init && kind.getdelta() == delta);
  return 0;
}
