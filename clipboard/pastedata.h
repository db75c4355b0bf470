// Turning clipboard bytes into points: text and wave data are read as a data
// file is read, a metafile drawing by its records. Plain functions over the
// bytes, which they never read beyond.
#pragma once
#include <span>

#include "clipboard/metafilereader.h"
#include "core/outcome.h"

class Graph;
class Strings;
struct PlotView;

enum class PasteResult { Pasted, NoMemory, Unrecognised };

// The text up to its first zero byte, as the clipboard's text ends there.
std::span<const unsigned char> TextPart(std::span<const unsigned char> bytes);

// Copies the bytes into the buffer and reads them into newgraph (emptied
// first). The buffer is empty afterwards, whatever the outcome; a refused
// WAV header and the memory limit are told in `told`.
PasteResult ReadPastedData(std::span<const unsigned char> bytes, Strings& sTextBuf, Graph& newgraph, Outcome& told);

// The scan's device positions as data points of the view, in newgraph
// (emptied first), scaled to the drawing's window; newgraph keeps the
// memory message of points past its limit.
void MetafileGraph(const MetafileScan& scan, const PlotView& view, Graph& newgraph);
