/*
 * Moves plot data and pictures between the program and the clipboard. The data copies share one
 * path: a copy function leaves its bytes in the program's text buffer, PlaceOnClipboard hands them
 * over, and its result tells Cut whether the points may go. Paste takes the first available format
 * of a fixed list and refreshes the plot to suit it.
 */
#include "window/clipboardcommands.h"

#include <new>
#include <string>

#include "clipboard/clipcopy.h"
#include "core/commands.h"
#include "core/messagebox.h"
#include "core/outcome.h"
#include "document/clipboarddata.h"
#include "platform/boxes.h"
#include "platform/clipboard.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/sort.h"
#include "window/refresh.h"

namespace {

constexpr const char* szClipboardBusy = "Error, the clipboard is being used by another application";
// What Paste takes, in the order it looks for them.
constexpr ClipFormat kPasteFormats[] = {ClipFormat::Text, ClipFormat::Wave, ClipFormat::Metafile};

LRESULT Send(Program& prog, WPARAM command) { return windowing().sendMessage(prog.hwnd, WM_COMMAND, command, 0); }

void InformationBox(Program& prog, const std::string& text) {
  MessageBoxBeep(prog.hwnd, text, szAppName, MB_ICONASTERISK | MB_OK);
}

std::span<const unsigned char> BytesOf(const Strings& s) {
  return {s.data(), static_cast<std::size_t>(s.size())};
}

// The copy's bytes go on the clipboard once it has made them; 1 when the
// clipboard took them.
int PlaceOnClipboard(Program& prog, const Outcome& copied, ClipFormat format) {
  int placed = 0;
  // A failed copy stops at Shown, so the clipboard is not touched and the result stays 0. The busy
  // message therefore appears only when the copy itself worked.
  if (Shown(prog.hwnd, copied) && !(placed = clipboard().setClipboardData(format, BytesOf(prog.sTextBuf))))
    ExclamationBox(prog.hwnd, szClipboardBusy);
  prog.sTextBuf.empty();
  return placed;
}

void SortWhenAutosort(Program& prog) { ShowOutcome(prog.hwnd, SortUnderAutosort(prog, prog.graph)); }

bool HasCurrentInEdit(const Program& prog) { return prog.graph.mode() == kEditMode && prog.graph.isselected(); }

// ---- paste -----------------------------------------------------------------

void TellBoxesOfPaste(Program& prog) {
  ZoomUpdate(prog, BOX_NEWCURRENT);
  if (prog.bPosBox) windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, BOX_NOCURRENT, 0);
}

void PasteFrom(Program& prog, ClipFormat format) {
  // The format was reported as available just before, so a missing result is told as a busy
  // clipboard.
  const std::optional<ClipBytes> data = clipboard().getClipboardData(format);
  if (!data) {
    ExclamationBox(prog.hwnd, szClipboardBusy);
    return;
  }
  // After a metafile the Rescale command refits the axes and redraws; text and wave data need only
  // the repaint here. A failed paste returns before either, and the boxes are not told.
  if (format == ClipFormat::Metafile) {
    if (!Shown(prog.hwnd, PasteMetafile(prog, *data, prog.plotView()))) return;
    Send(prog, IDM_RESCALE);
  } else {
    if (!Shown(prog.hwnd, format == ClipFormat::Text ? PasteText(prog, *data) : PasteWave(prog, *data))) return;
    RepaintNow(prog);
  }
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
    // Sorted unconditionally, where the text and metafile copies go through SortWhenAutosort.
    const Hourglass wait(prog);
    ShowOutcome(prog.hwnd, sortpoints(prog.graph));  // the image is made in x order, and the graph is left in it
  }
  PlaceOnClipboard(prog, CopyData(prog, prog.graph, WaveCopyFormat(prog.graph.getformat())), ClipFormat::Wave);
  return 0;
}

LRESULT copyMetafileCommand(Program& prog) {
  SortWhenAutosort(prog);
  // Declared outside the try block because it is used after it. Running out of memory returns
  // before the clipboard is touched, so its old contents stay.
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
  SortWhenAutosort(prog);
  PlaceOnClipboard(prog, CopyData(prog, prog.graph, TextCopyFormat(prog.graph.getformat(), separator)), ClipFormat::Text);
  return 0;
}

LRESULT copyCommand(Program& prog) {
  // A current point in Edit mode takes precedence over the whole graph. With neither a current
  // point nor any data the command beeps and leaves the clipboard alone.
  if (HasCurrentInEdit(prog)) PlaceOnClipboard(prog, CopySelection(prog), ClipFormat::Text);
  else if (prog.graph.numelements() > 0) PlaceOnClipboard(prog, CopyData(prog, prog.graph, WholeCopyFormat(prog.graph.getformat())), ClipFormat::Text);
  else messageBoxes().messageBeep(0);
  return 0;
}

// The points go only once the clipboard holds them.
LRESULT cutCommand(Program& prog) {
  // PlaceOnClipboard gives 0 for a failed copy as well as for a clipboard that refuses, so in both
  // cases the delete command is not sent.
  if (!HasCurrentInEdit(prog)) messageBoxes().messageBeep(0);
  else if (PlaceOnClipboard(prog, CopySelection(prog), ClipFormat::Text)) Send(prog, IDM_DELETEKEY);
  return 0;
}

LRESULT pasteroutine(Program& prog) {
  // The first match wins: with both text and a metafile on the clipboard, the text is pasted. If
  // that paste fails, the next format is not tried.
  for (ClipFormat f : kPasteFormats)
    if (clipboard().isClipboardFormatAvailable(f)) {
      PasteFrom(prog, f);
      return 0;
    }
  InformationBox(prog, "Clipboard data is in an unknown format");
  return 0;
}

// Walks the same list as pasteroutine, so the two agree on what can be pasted.
bool ClipboardPasteable() {
  for (ClipFormat f : kPasteFormats)
    if (clipboard().isClipboardFormatAvailable(f)) return true;
  return false;
}
