// The sound file reader: whatever libsndfile opens through the virtual I/O
// over the bytes is described and read into the graph, one point per frame
// at x = n / rate; whatever it refuses is refused by both with one message,
// the graph left as it was. The input's last byte chooses the channel.
#include "fuzz/fuzz_support.h"
#include "soundfiles/soundfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  FuzzedDataProvider in(data, size);
  const int channel = in.ConsumeIntegralInRange<int>(kMeanOfChannels, 8);
  const std::vector<unsigned char> bytes = in.ConsumeRemainingBytes<unsigned char>();
  SoundDescription d;
  const Outcome described = DescribeSound(bytes, "fuzz", d);
  Graph g;
  g += Points(1, 2, 3, 0);
  const Outcome read = ReadSound(bytes, "fuzz", channel, g);
  const bool inRange = channel < d.channels;
  FUZZ_REQUIRE(read.ok == (described.ok && inRange));
  if (!read.ok) {
    FUZZ_REQUIRE(read.messages.size() == 1 && g.numelements() == 1 && g.getpoint(0).y == 2);
    if (!described.ok) FUZZ_REQUIRE(read.messages == described.messages);
    return 0;
  }
  FUZZ_REQUIRE(d.channels >= 1 && d.rate >= 1 && g.getformat().IsWAV());
  const float delta = g.getformat().getdelta();
  FUZZ_REQUIRE(delta == 1.0f / static_cast<float>(d.rate));
  for (std::int32_t n = 0; n < g.numelements(); ++n) FUZZ_REQUIRE(g.getpoint(n).x == static_cast<float>(n) * delta);
  return 0;
}
