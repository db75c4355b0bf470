// Any graph written as text (kinds 1 to 5) reads back with the values it
// was written with, within the printing precision: seven significant
// digits for the tables, nine for SIG. The SIG kinds are resampled by the
// writer, so the read-back is compared with the graph as written.
#include <algorithm>

#include "core/numtext.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "fuzz/fuzz_support.h"
#include "process/sort.h"
#include "sound/wave.h"

namespace {

// Seven printed digits are within half a unit in the seventh place; the
// reading adds a float rounding.
bool close(float got, float written, double tolerance) {
  return std::fabs(static_cast<double>(got) - written) <= tolerance * std::fabs(static_cast<double>(written));
}

// A SIG header value must lie where atof2 reads it: zero, or a normalised
// exponent within -35 ... 35.
bool headerReadable(float v) { return v == 0 || (std::fabs(v) >= 1e-35f && std::fabs(v) < 9.99e35f); }

// Resampling more than this many points would only slow the run down.
constexpr double kMostSamples = 5000;

bool sigWorthWriting(Graph& g) {
  Graph sorted;
  sorted = g;
  if (!sortpoints(sorted)) return false;
  const float step = GetDeltaMin(sorted, kX);
  if (!(step > 0) || !headerReadable(step) || !headerReadable(sorted.getpoint(0).x)) return false;
  const double span = static_cast<double>(sorted.getpoint(sorted.numelements() - 1).x) - sorted.getpoint(0).x;
  return span / step < kMostSamples;
}

void checkTable(const Graph& written, const Graph& back, int kind) {
  FUZZ_REQUIRE(back.numelements() == written.numelements());
  for (std::int32_t i = 0; i < back.numelements(); ++i) {
    const Points w = written.getpoint(i), b = back.getpoint(i);
    if (kind == 1) {
      FUZZ_REQUIRE(b.x == static_cast<float>(i) && close(b.y, w.y, 1e-6));
      continue;
    }
    FUZZ_REQUIRE(close(b.x, w.x, 1e-6) && close(b.y, w.y, 1e-6));
    FUZZ_REQUIRE(kind == 3 ? close(b.z, w.z, 1e-6) : b.z == 0);
  }
}

// x is the printed first x plus n printed steps, each good to seven
// digits; the last sample is the input's last point, which the resampler
// adds within half a step of the grid, so it reads back on the grid.
void checkSig(const Graph& written, const Graph& back, int kind) {
  FUZZ_REQUIRE(back.numelements() == written.numelements());
  const double x0 = written.getpoint(0).x, step = written.getformat().getdelta();
  for (std::int32_t i = 0; i < back.numelements(); ++i) {
    const Points w = written.getpoint(i), b = back.getpoint(i);
    const double reach = std::fabs(x0) + i * std::fabs(step);
    const double offGrid = i + 1 == back.numelements() ? 0.5 * std::fabs(step) : 0;
    FUZZ_REQUIRE(std::fabs(static_cast<double>(b.x) - w.x) <= 2e-6 * reach + 1e-6 * std::fabs(step) + offGrid);
    FUZZ_REQUIRE(close(b.y, w.y, 1e-7));
    FUZZ_REQUIRE(kind == 5 ? close(b.z, w.z, 1e-7) : b.z == 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  FuzzedDataProvider in(data, size);
  const int kind = in.ConsumeIntegralInRange<int>(1, 5);
  const unsigned char delim = in.PickValueInArray<unsigned char>({' ', ',', '\t'});
  Graph g;
  const DataType type(kind, 0, 1, "");
  g.setformat(DetermineFormat(type, type, delim));
  FillGraph(in, g, 40);
  if (g.numelements() == 0) return 0;  // an empty text is no data file
  if (type.IsSig() && !sigWorthWriting(g)) return 0;
  Strings text;
  const Wave playback;
  if (!Graph2Text(g, text, playback)) {
    FUZZ_REQUIRE(type.IsSig());  // only a refused resample may refuse
    return 0;
  }
  Graph back;
  FUZZ_REQUIRE(Text2Graph(text, back).ok);
  FUZZ_REQUIRE(back.getformat().dtype == kind);
  if (type.IsSig())
    checkSig(g, back, kind);
  else
    checkTable(g, back, kind);
  return 0;
}
