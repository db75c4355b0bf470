// A metafile written by the program's own writer reads back to the points
// drawn on it: any mix of pixels, moves, lines and ellipses among tools and
// rectangles reads as the drawn positions (clamped into 16 bits), in order;
// and the plot copied as a metafile reads back to a circle centred on each
// point, within a pixel.
#include <algorithm>
#include <vector>

#include "clipboard/clipcopy.h"
#include "clipboard/metafilereader.h"
#include "core/graph.h"
#include "fuzz/fuzz_support.h"
#include "platform/metafile.h"
#include "view/mapping.h"
#include "view/plotview.h"
#include "view/tools.h"

namespace {

float clamped(int v) { return static_cast<float>(std::clamp(v, -32768, 32767)); }

// The centre of an ellipse the way its record holds it: the average of two
// 16-bit sides, truncated toward zero.
float centre(int a, int b) { return std::trunc((clamped(a) + clamped(b)) / 2); }

int anyCoordinate(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-2000, 2000) : in.ConsumeIntegral<int>();
}

void drawAndReadBack(FuzzedDataProvider& in) {
  DrawingTools tools;
  tools.create();
  MetafileDC dc;
  const int cx = anyCoordinate(in), cy = anyCoordinate(in);
  dc.setWindowExt(cx, cy);
  std::vector<Points> drawn;
  const int count = in.ConsumeIntegralInRange<int>(0, 60);
  for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
    const int x = anyCoordinate(in), y = anyCoordinate(in);
    switch (in.ConsumeIntegralInRange<int>(0, 6)) {
      case 0: dc.setPixel(x, y, in.ConsumeIntegral<std::uint32_t>() & 0xFFFFFF); drawn.push_back(Points(clamped(x), clamped(y), 0, 0)); break;
      case 1: dc.moveTo(x, y); drawn.push_back(Points(clamped(x), clamped(y), 0, 0)); break;
      case 2: dc.lineTo(x, y); drawn.push_back(Points(clamped(x), clamped(y), 0, 0)); break;
      case 3: {
        const int right = anyCoordinate(in), bottom = anyCoordinate(in);
        dc.ellipse(x, y, right, bottom);
        drawn.push_back(Points(centre(x, right), centre(y, bottom), 0, 0));
        break;
      }
      case 4: dc.rectangle(x, y, anyCoordinate(in), anyCoordinate(in)); break;
      case 5: dc.selectPen(in.ConsumeBool() ? tools.hPen : tools.hNullPen); break;
      default: dc.selectBrush(in.ConsumeBool() ? tools.hBrush : HBRUSH()); break;
    }
  }
  const MetafileScan scan = ReadMetafile(PlaceableMetafile(dc, cx, cy));
  FUZZ_REQUIRE(scan.outcome == MetafileScan::Outcome::Read && scan.unknown.empty());
  FUZZ_REQUIRE(scan.points == drawn);
  FUZZ_REQUIRE(scan.winext == Points(clamped(cx), clamped(cy), 0, 0));
}

void plotAndReadBack(FuzzedDataProvider& in) {
  DrawingTools tools;
  tools.create();
  tools.wPointSize = static_cast<std::uint16_t>(in.ConsumeIntegralInRange<int>(1, 4));
  const PlotView view{tools, Rects(0, 10, 0, 10), RECT{0, 0, 100, 100}, kRectPlot, kRectData, kDegree, 0};
  const Grid grid(Rects(0, 100, 100, 0), Points(0, 100, 0, 0), kRectPlot, kRectData);
  Graph graph;
  const int count = in.ConsumeIntegralInRange<int>(0, 30);
  for (int i = 0; i < count && in.remaining_bytes() > 0; ++i)
    graph.addpoint(Points(in.ConsumeFloatingPointInRange<float>(0, 10), in.ConsumeFloatingPointInRange<float>(0, 10), 0, 0));
  const MetafileScan scan = ReadMetafile(PlotMetafile(graph, grid, view, 100, 100));
  FUZZ_REQUIRE(scan.outcome == MetafileScan::Outcome::Read);
  // The two axes come first, by their two ends each.
  FUZZ_REQUIRE(scan.points.size() == 4 + static_cast<std::size_t>(graph.numelements()));
  for (std::int32_t i = 0; i < graph.numelements(); ++i) {
    const Points at = Point2Screen(graph.getpoint(i), view);
    const Points& read = scan.points[4 + static_cast<std::size_t>(i)];
    FUZZ_REQUIRE(std::fabs(read.x - at.x) <= 1 && std::fabs(read.y - at.y) <= 1);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool()) drawAndReadBack(in);
  else plotAndReadBack(in);
  return 0;
}
