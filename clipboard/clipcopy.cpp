/*
 * Chooses the format for each kind of copy and gathers the points or the picture to be copied. The
 * format functions pass the graph's own kind and the wanted layout to DetermineFormat, except that
 * WholeCopyFormat returns a non-WAV kind unchanged. PlotMetafile draws the plot into a metafile
 * context and then turns that into bytes.
 */
#include "clipboard/clipcopy.h"

#include "core/graph.h"
#include "files/textformat.h"
#include "picture/plotpicture.h"
#include "platform/metafile.h"
#include "view/mapping.h"
#include "view/plotview.h"

namespace {

const DataType kTwoColumns(2, 0, 0, "");
const DataType kThreeColumns(3, 0, 0, "");

}  // namespace

DataType TextCopyFormat(const DataType& own, unsigned char separator) {
  if (own.IsFS()) return DetermineFormat(own, kThreeColumns, separator);
  if (own.IsTS() || own.IsWAV() || own.dtype <= 0) return DetermineFormat(own, kTwoColumns, separator);
  return DetermineFormat(own, own, separator);
}

DataType WholeCopyFormat(const DataType& own) { return own.IsWAV() ? SelectionCopyFormat(own) : own; }

DataType SelectionCopyFormat(const DataType& own) { return DetermineFormat(own, kTwoColumns, '\t'); }

DataType WaveCopyFormat(const DataType& own) { return DetermineFormat(own, DataType(6, 0, 0, ""), 0); }

void CopyMarkedPoints(const Graph& graph, Graph& out) {
  for (std::int32_t i = 0; i < graph.numelements(); ++i)
    if (graph.isselected(i)) out.addpoint(graph.getpoint(i));
  // This clears the marks of the whole output graph, including points it held before the call.
  out.unselectall();
}

std::vector<unsigned char> PlotMetafile(const Graph& graph, const Grid& grid, const PlotView& view, int cxClient, int cyClient) {
  MetafileDC dc;
  dc.setWindowExt(cxClient, cyClient);
  DrawPlot(dc, graph, grid, view, cxClient, cyClient, 1);
  return PlaceableMetafile(dc, cxClient, cyClient);
}
