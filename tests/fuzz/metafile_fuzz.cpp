// The metafile reader over any bytes: it reads nothing beyond them, each
// point comes from a record's 16-bit words, the skipped list keeps its
// length, and a drawing that reads pastes inside the drawing's window. A
// refused drawing pastes nothing: the main graph stays as it was.
#include <algorithm>

#include "clipboard/metafilereader.h"
#include "clipboard/pastedata.h"
#include "fuzz/fuzz_support.h"
#include "view/mapping.h"
#include "view/plotview.h"
#include "view/tools.h"

namespace {

constexpr std::uint16_t kLastKnownCode = 0x0F43;
const std::string kSkippedLead = "The following commands were skipped: ";

bool isWord(float v) { return v == std::trunc(v) && v >= -32768 && v <= 32767; }

void checkScan(const MetafileScan& scan, std::size_t size) {
  FUZZ_REQUIRE(scan.szBuffer.size() <= kSkippedListLength && scan.szBuffer.rfind(kSkippedLead, 0) == 0);
  // Every point takes two words of its record at least.
  FUZZ_REQUIRE(scan.points.size() <= size / 4);
  for (const Points& p : scan.points) FUZZ_REQUIRE(isWord(p.x) && isWord(p.y) && p.z == 0);
  FUZZ_REQUIRE(isWord(scan.winorg.x) && isWord(scan.winorg.y) && isWord(scan.winext.x) && isWord(scan.winext.y));
  // Every unknown record takes its size and code at least.
  FUZZ_REQUIRE(scan.unknown.size() <= size / 6);
  for (const MetafileScan::Unknown& u : scan.unknown) FUZZ_REQUIRE(u.beyondTable == (u.code > kLastKnownCode));
  if (!scan.unknown.empty() || scan.szBuffer.size() > kSkippedLead.size()) FUZZ_REQUIRE(scan.bSkipped);
}

// Along one axis: the points span winorg ... winorg + winext, or sit on
// winorg when they were all on one line.
void checkSpan(const Graph& g, float (*axis)(const Points&), float org, float ext) {
  float lo = axis(g.getpoint(0)), hi = lo;
  for (std::int32_t i = 0; i < g.numelements(); ++i) {
    const float v = axis(g.getpoint(i));
    FUZZ_REQUIRE(std::isfinite(v));
    lo = std::min(lo, v), hi = std::max(hi, v);
  }
  const double tolerance = 1e-4 * (std::fabs(org) + std::fabs(ext) + 1);
  const double first = ext >= 0 ? lo : hi, last = ext >= 0 ? hi : lo;
  FUZZ_REQUIRE(std::fabs(first - org) <= tolerance);
  FUZZ_REQUIRE(std::fabs(last - org) <= tolerance || std::fabs(last - (static_cast<double>(org) + ext)) <= tolerance);
}

void checkPaste(const MetafileScan& scan) {
  static const DrawingTools tools;
  const PlotView view{tools, Rects(-3, 40, 2, 7), RECT{10, 20, 630, 470}, kRectPlot, kRectData, kDegree, 0};
  Graph main;
  main.addpoint(Points(1, 2, 3, 0));
  Graph before;
  before = main;
  Graph newgraph;
  newgraph.addpoint(Points(9, 9, 9, 0));
  const bool pastes = scan.outcome == MetafileScan::Outcome::Read && !scan.points.empty();
  if (pastes) {
    MetafileGraph(scan, view, newgraph);
    FUZZ_REQUIRE(newgraph.numelements() == static_cast<std::int32_t>(scan.points.size()));
    checkSpan(newgraph, [](const Points& p) { return p.x; }, scan.winorg.x, scan.winext.x);
    checkSpan(newgraph, [](const Points& p) { return p.y; }, scan.winorg.y, scan.winext.y);
    main += newgraph;
    FUZZ_REQUIRE(main.numelements() == before.numelements() + newgraph.numelements());
  }
  FUZZ_REQUIRE(main.getpoint(0) == before.getpoint(0));
  if (!pastes) FUZZ_REQUIRE(main.numelements() == before.numelements());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  // A copy of exactly the input's length, so that AddressSanitizer sees any
  // read past its end.
  const std::vector<unsigned char> bytes(data, data + size);
  const MetafileScan scan = ReadMetafile(bytes);
  checkScan(scan, size);
  checkPaste(scan);
  return 0;
}
