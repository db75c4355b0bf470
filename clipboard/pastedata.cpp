/*
 * Fills a graph from clipboard bytes, either by parsing them as text or wave data through a shared
 * text buffer, or by converting the points of a metafile scan. Both ways empty the target graph
 * first.
 */
#include "clipboard/pastedata.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/graph.h"
#include "files/strings.h"
#include "files/textformat.h"
#include "view/mapping.h"
#include "view/plotview.h"

std::span<const unsigned char> TextPart(std::span<const unsigned char> bytes) {
  // Without a zero byte the search stops at the end and the whole span is returned.
  const auto zero = std::find(bytes.begin(), bytes.end(), 0);
  return bytes.first(static_cast<std::size_t>(zero - bytes.begin()));
}

PasteResult ReadPastedData(std::span<const unsigned char> bytes, Strings& sTextBuf, Graph& newgraph, Outcome& told) {
  sTextBuf.empty();
  const auto length = static_cast<std::int32_t>(std::min<std::size_t>(bytes.size(), std::numeric_limits<std::int32_t>::max()));
  // A length that had to be clamped no longer equals the byte count, so oversized data is refused
  // before the buffer is resized.
  if (length != static_cast<std::int64_t>(bytes.size()) || !sTextBuf.Resize(length)) {
    told.append(sTextBuf.takeMemoryMessages());
    return PasteResult::NoMemory;
  }
  strncpy(sTextBuf, bytes.data(), length);
  newgraph.empty();
  const Outcome read = Text2Graph(sTextBuf, newgraph);
  told.append(read);
  sTextBuf.empty();
  return read ? PasteResult::Pasted : PasteResult::Unrecognised;
}

void MetafileGraph(const MetafileScan& scan, const PlotView& view, Graph& newgraph) {
  newgraph.empty();
  for (const Points& p : scan.points) newgraph.addpoint(Screen2Point(p, view));
  // Scaling comes last because it measures the bounding box of the converted points.
  ScaleToWindow(newgraph, scan.winorg, scan.winext);
}
