#include "window/clipboardcommands.h"

#include <new>
#include <string>

#include "clipboard/clipcopy.h"
#include "clipboard/pastedata.h"
#include "core/commands.h"
#include "core/messagebox.h"
#include "core/outcome.h"
#include "files/textwriter.h"
#include "platform/boxes.h"
#include "platform/clipboard.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/sort.h"
#include "window/refresh.h"

namespace {

constexpr const char* szClipboardBusy = "Error, the clipboard is being used by another application";

LRESULT Send(Program& prog, WPARAM command) { return windowing().sendMessage(prog.hwnd, WM_COMMAND, command, 0); }

void InformationBox(Program& prog, const std::string& text) {
  MessageBoxBeep(prog.hwnd, text, szAppName, MB_ICONASTERISK | MB_OK);
}

std::span<const unsigned char> BytesOf(const Strings& s) {
  return {s.data(), static_cast<std::size_t>(s.size())};
}

// The writer sorts and resamples what it is given, so it gets a copy in the
// kind asked for: the graph on screen keeps its points and its kind. 1 when
// the clipboard took the text (or the WAV image).
int PlaceOnClipboard(Program& prog, const Graph& source, const DataType& kind, ClipFormat format) {
  Graph tmp;
  int built = 0;
  {
    const Hourglass wait(prog);
    tmp = source;
    tmp.setformat(kind);
    prog.sTextBuf.empty();
    built = Shown(prog.hwnd, Graph2Text(tmp, prog.sTextBuf, prog.wave));
  }
  tmp.empty();
  int placed = 0;
  if (!built) ExclamationBox(prog.hwnd, "Error when writing to Clipboard");
  else if (!(placed = clipboard().setClipboardData(format, BytesOf(prog.sTextBuf)))) ExclamationBox(prog.hwnd, szClipboardBusy);
  prog.sTextBuf.empty();
  return placed;
}

void SortWhenAutosort(Program& prog, Graph& graph) {
  if (!prog.bAutoSort) return;
  const Hourglass wait(prog);
  ShowOutcome(prog.hwnd, sortpoints(graph));
}

// The marked points as two tab-separated columns, kept in newgraph.
int CopySelection(Program& prog) {
  prog.newgraph.empty();
  CopyMarkedPoints(prog.graph, prog.newgraph);
  SortWhenAutosort(prog, prog.newgraph);
  const DataType kind = SelectionCopyFormat(prog.graph.getformat());
  prog.newgraph.setformat(kind);
  return PlaceOnClipboard(prog, prog.newgraph, kind, ClipFormat::Text);
}

bool HasCurrentInEdit(const Program& prog) { return prog.graph.mode() == kEditMode && prog.graph.isselected(); }

// ---- paste -----------------------------------------------------------------

void TellBoxesOfPaste(Program& prog) {
  ZoomUpdate(prog, BOX_NEWCURRENT);
  if (prog.bPosBox) windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, BOX_NOCURRENT, 0);
  prog.bNeedSave = 1;
}

void AppendPasted(Program& prog) {
  prog.graph += prog.newgraph;
  prog.newgraph.empty();
  SortWhenAutosort(prog, prog.graph);
}

void PasteData(Program& prog, ClipFormat format) {
  const std::optional<ClipBytes> data = clipboard().getClipboardData(format);
  if (!data) {
    ExclamationBox(prog.hwnd, szClipboardBusy);
    return;
  }
  const std::span<const unsigned char> bytes = format == ClipFormat::Text ? TextPart(*data) : std::span<const unsigned char>(*data);
  Outcome told;
  const PasteResult read = ReadPastedData(bytes, prog.sTextBuf, prog.newgraph, told);
  ShowOutcome(prog.hwnd, told);
  switch (read) {
    case PasteResult::NoMemory: ExclamationBox(prog.hwnd, "Cannot allocate additional memory for Paste operation"); return;
    case PasteResult::Unrecognised: ExclamationBox(prog.hwnd, "Cannot determine data format of clipboard data"); return;
    case PasteResult::Pasted: break;
  }
  AppendPasted(prog);
  RepaintNow(prog);
  TellBoxesOfPaste(prog);
}

// Unknown codes first, as the walk meets them; then whether it could end.
bool ReportScan(Program& prog, const MetafileScan& scan) {
  for (const MetafileScan::Unknown& u : scan.unknown) OkMessageBox(prog.hwnd, UnknownCodeFormat(u), std::to_string(u.code).c_str());
  switch (scan.outcome) {
    case MetafileScan::Outcome::Error: ExclamationBox(prog.hwnd, "Error parsing Metafile"); return false;
    case MetafileScan::Outcome::PolyLineError: ExclamationBox(prog.hwnd, "Error parsing Metafile PolyLine command"); return false;
    case MetafileScan::Outcome::Read: break;
  }
  if (scan.points.empty()) {
    InformationBox(prog, "Could not find any parsable data in the Clipboard Metafile");
    return false;
  }
  if (scan.bSkipped) InformationBox(prog, scan.szBuffer);
  return true;
}

void PasteMetafile(Program& prog) {
  const std::optional<ClipBytes> data = clipboard().getClipboardData(ClipFormat::Metafile);
  if (!data) {
    ExclamationBox(prog.hwnd, szClipboardBusy);
    return;
  }
  const MetafileScan scan = ReadMetafile(*data);
  if (!ReportScan(prog, scan)) return;
  MetafileGraph(scan, prog.plotView(), prog.newgraph);
  AppendPasted(prog);
  Send(prog, IDM_RESCALE);
  TellBoxesOfPaste(prog);
}

}  // namespace

LRESULT copyBitmapCommand(Program& prog) {
  const Hourglass wait(prog);
  if (!clipboard().setClipboardBitmap(prog.hwnd)) messageBoxes().messageBeep(0);
  else windowing().invalidate(prog.hwnd, true);
  return 0;
}

LRESULT copyWaveCommand(Program& prog) {
  {
    const Hourglass wait(prog);
    ShowOutcome(prog.hwnd, sortpoints(prog.graph));  // the image is made in x order, and the graph is left in it
  }
  PlaceOnClipboard(prog, prog.graph, WaveCopyFormat(prog.graph.getformat()), ClipFormat::Wave);
  return 0;
}

LRESULT copyMetafileCommand(Program& prog) {
  SortWhenAutosort(prog, prog.graph);
  std::vector<unsigned char> picture;
  try {
    const Hourglass wait(prog);
    picture = PlotMetafile(prog.graph, prog.grid, prog.plotView(), prog.cxClient, prog.cyClient);
  } catch (const std::bad_alloc&) {
    ExclamationBox(prog.hwnd, "Error:  not enough memory to create metafile");
    return 0;
  }
  if (!clipboard().setClipboardData(ClipFormat::Metafile, picture)) ExclamationBox(prog.hwnd, szClipboardBusy);
  return 0;
}

LRESULT copyTextCommand(Program& prog, unsigned char separator) {
  SortWhenAutosort(prog, prog.graph);
  PlaceOnClipboard(prog, prog.graph, TextCopyFormat(prog.graph.getformat(), separator), ClipFormat::Text);
  return 0;
}

LRESULT copyCommand(Program& prog) {
  if (HasCurrentInEdit(prog)) CopySelection(prog);
  else if (prog.graph.numelements() > 0) PlaceOnClipboard(prog, prog.graph, WholeCopyFormat(prog.graph.getformat()), ClipFormat::Text);
  else messageBoxes().messageBeep(0);
  return 0;
}

// The points go only once the clipboard holds them.
LRESULT cutCommand(Program& prog) {
  if (!HasCurrentInEdit(prog)) messageBoxes().messageBeep(0);
  else if (CopySelection(prog)) Send(prog, IDM_DELETEKEY);
  return 0;
}

LRESULT pasteroutine(Program& prog) {
  if (clipboard().isClipboardFormatAvailable(ClipFormat::Text)) PasteData(prog, ClipFormat::Text);
  else if (clipboard().isClipboardFormatAvailable(ClipFormat::Wave)) PasteData(prog, ClipFormat::Wave);
  else if (clipboard().isClipboardFormatAvailable(ClipFormat::Metafile)) PasteMetafile(prog);
  else InformationBox(prog, "Clipboard data is in an unknown format");
  return 0;
}

bool ClipboardPasteable() {
  for (ClipFormat f : {ClipFormat::Text, ClipFormat::Wave, ClipFormat::Metafile})
    if (clipboard().isClipboardFormatAvailable(f)) return true;
  return false;
}
