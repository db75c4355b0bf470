// What Cut, Copy and Paste do to the document, on the bytes the clipboard
// gave or is to take: the window reads and fills the clipboard, shows the
// outcome and redraws.
#pragma once
#include <span>

#include "core/outcome.h"
#include "document/document.h"
#include "view/plotview.h"

// Sorts `graph` when Autosort is on; success when it is off.
Outcome SortUnderAutosort(const Document& document, Graph& graph);

// ---- paste -----------------------------------------------------------------
// Each reads the bytes into newgraph, adds its points to the graph (sorted
// under Autosort), and the document then needs saving; data it cannot read
// leaves the graph as it was.

// The clipboard's text, up to its first zero byte, read as a data file is.
Outcome PasteText(Document& document, std::span<const unsigned char> bytes);
// The clipboard's wave data, read as a WAV file is.
Outcome PasteWave(Document& document, std::span<const unsigned char> bytes);
// The points a metafile draws, as data points of the view scaled to the
// drawing's window; the view's mapping tells its own errors as it meets them.
Outcome PasteMetafile(Document& document, std::span<const unsigned char> bytes, const PlotView& view);

// ---- copy ------------------------------------------------------------------
// Each leaves the bytes for the clipboard in the document's text buffer.

// `source` written in `kind` (the WAV kind gives a RIFF image); the source
// keeps its points and its kind.
Outcome CopyData(Document& document, const Graph& source, const DataType& kind);
// The marked points as two tab-separated columns, kept in newgraph (in x
// order under Autosort).
Outcome CopySelection(Document& document);
