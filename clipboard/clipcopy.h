// What the copy commands put on the clipboard: the kind each writes the data
// in, the marked points of a selection, and the plot as a metafile.
#pragma once
#include <vector>

#include "core/datatype.h"

class Graph;
class Grid;
struct PlotView;

// Text with a separator: a frequency store as three columns, a time store,
// a WAV kind and a graph of no kind as two, a table in its own kind.
DataType TextCopyFormat(const DataType& own, unsigned char separator);
// The whole graph in its own kind, but a WAV kind as two tab-separated
// columns: the text clipboard carries text.
DataType WholeCopyFormat(const DataType& own);
// Two tab-separated columns, x and y.
DataType SelectionCopyFormat(const DataType& own);
// The WAV kind, keeping the first x and the step.
DataType WaveCopyFormat(const DataType& own);

// Appends the marked points of `graph`, in index order, to `out`; `out` has
// no marks afterwards.
void CopyMarkedPoints(const Graph& graph, Graph& out);

// The background, the axes and the graph with its points as filled circles,
// as a placeable metafile of the client area's size.
std::vector<unsigned char> PlotMetafile(const Graph& graph, const Grid& grid, const PlotView& view, int cxClient, int cyClient);
