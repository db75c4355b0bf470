/*
 * Moves points between clipboard bytes and the document's graph. A paste is read into newgraph
 * first and reaches the graph only through AppendPasted, which adds, sorts and marks the document
 * as changed. A copy goes the other way: CopyData writes a temporary copy of its source into
 * sTextBuf, and CopySelection first gathers the marked points in newgraph. A paste that succeeds
 * empties newgraph at the end, while CopySelection leaves its points there.
 */
#include "document/clipboarddata.h"

#include <string>

#include "clipboard/clipcopy.h"
#include "clipboard/metafilereader.h"
#include "clipboard/pastedata.h"
#include "core/messagebox.h"
#include "files/textwriter.h"
#include "platform/cursor.h"
#include "platform/messages.h"
#include "process/sort.h"

namespace {

constexpr unsigned kInformation = MB_ICONASTERISK | MB_OK;

Outcome AppendPasted(Document& document) {
  document.graph += document.newgraph;
  // Collected before the sort, so that the messages are told in the order they arose.
  Outcome told = document.graph.takeMemoryMessages();
  document.newgraph.empty();
  const Outcome sorted = SortUnderAutosort(document, document.graph);
  // The sort alone decides success: a memory message from the addition is told but does not fail
  // the paste.
  told.append(sorted).ok = sorted.ok;
  document.bNeedSave = 1;
  return told;
}

Outcome PasteRead(Document& document, std::span<const unsigned char> bytes) {
  Outcome outcome;
  switch (ReadPastedData(bytes, document.sTextBuf, document.newgraph, outcome)) {
    case PasteResult::NoMemory: return outcome.fail("Cannot allocate additional memory for Paste operation");
    case PasteResult::Unrecognised: return outcome.fail("Cannot determine data format of clipboard data");
    case PasteResult::Pasted: break;
  }
  // Only PasteResult::Pasted gets here; the other two results have returned before the graph is
  // touched.
  return outcome.append(AppendPasted(document));
}

// Unknown codes first, as the walk meets them; then whether it could end.
Outcome ScanOutcome(const MetafileScan& scan) {
  Outcome outcome;
  for (const MetafileScan::Unknown& u : scan.unknown) outcome.tell(NamedMessage(UnknownCodeFormat(u), std::to_string(u.code)));
  switch (scan.outcome) {
    case MetafileScan::Outcome::Error: return outcome.fail("Error parsing Metafile");
    case MetafileScan::Outcome::PolyLineError: return outcome.fail("Error parsing Metafile PolyLine command");
    case MetafileScan::Outcome::Read: break;
  }
  // A metafile read without error but holding no points still fails, so PasteMetafile stops before
  // it fills newgraph.
  if (scan.points.empty()) return outcome.fail("Could not find any parsable data in the Clipboard Metafile", kInformation);
  if (scan.bSkipped) outcome.tell(scan.szBuffer, kInformation);
  return outcome;
}

}  // namespace

// The graph is passed apart from the document because CopySelection sorts newgraph, while a paste
// sorts the document's own graph.
Outcome SortUnderAutosort(const Document& document, Graph& graph) {
  if (!document.bAutoSort) return {};
  const WaitCursor wait;
  return sortpoints(graph);
}

Outcome PasteText(Document& document, std::span<const unsigned char> bytes) { return PasteRead(document, TextPart(bytes)); }

Outcome PasteWave(Document& document, std::span<const unsigned char> bytes) { return PasteRead(document, bytes); }

Outcome PasteMetafile(Document& document, std::span<const unsigned char> bytes, const PlotView& view) {
  const MetafileScan scan = ReadMetafile(bytes);
  Outcome outcome = ScanOutcome(scan);
  if (!outcome) return outcome;
  MetafileGraph(scan, view, document.newgraph);
  outcome.append(document.newgraph.takeMemoryMessages());
  return outcome.append(AppendPasted(document));
}

// The writer sorts and resamples what it is given, so it gets a copy in the
// kind asked for.
Outcome CopyData(Document& document, const Graph& source, const DataType& kind) {
  Outcome outcome;
  {
    // The inner block ends the wait cursor and the temporary graph before a failure is told.
    const WaitCursor wait;
    Graph tmp;
    tmp = source;
    outcome = tmp.takeMemoryMessages();
    tmp.setformat(kind);
    document.sTextBuf.empty();
    outcome.ok = outcome.passes(Graph2Text(tmp, document.sTextBuf, document.wave));
  }
  if (!outcome) outcome.tell("Error when writing to Clipboard");
  return outcome;
}

Outcome CopySelection(Document& document) {
  // An earlier CopySelection may have left its points here.
  document.newgraph.empty();
  CopyMarkedPoints(document.graph, document.newgraph);
  Outcome outcome = document.newgraph.takeMemoryMessages();
  outcome.append(SortUnderAutosort(document, document.newgraph));
  const DataType kind = SelectionCopyFormat(document.graph.getformat());
  // The kept selection gets the same kind as the text written from it.
  document.newgraph.setformat(kind);
  const Outcome copied = CopyData(document, document.newgraph, kind);
  outcome.append(copied);
  // Success follows the write alone; what the memory check and the sort told stays in the
  // messages.
  outcome.ok = copied.ok;
  return outcome;
}
