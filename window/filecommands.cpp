/*
 * Wraps each document operation in the window's share of the work: the questions, the hourglass,
 * the message, the caption and the redraw. Open, Save and Save As get an Outcome and pass it to
 * Shown, and a failure returns before the caption changes. The routines reach each other by
 * WM_COMMAND: Open's question can send IDM_SAVE, and Save without a file name sends IDM_SAVEAS, so
 * their return values must say truthfully whether a file was written.
 */
#include "window/filecommands.h"

#include <optional>

#include "core/commands.h"

#include "core/messagebox.h"
#include "core/outcome.h"
#include "document/opensave.h"
#include "files/choosers.h"
#include "files/diskfile.h"
#include "platform/boxes.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "view/draw.h"
#include "window/boxasker.h"
#include "window/channeldialog.h"
#include "window/filechoosers.h"
#include "window/refresh.h"
#include "window/undocommands.h"

namespace {

// sendMessage returns only once the command has been handled, so its result is the handler's own.
LRESULT Send(Program& prog, WPARAM command) { return windowing().sendMessage(prog.hwnd, WM_COMMAND, command, 0); }

}  // namespace

LRESULT newroutine(Program& prog) {
  BoxAsker asker(prog.hwnd);
  // Read before NewDocument replaces the document; the old mode is needed afterwards to take the
  // check mark off its menu item, as mode values serve as menu ids.
  const auto mode = prog.graph.mode();
  if (!NewDocument(prog, asker)) return 0;
  DoCaption(prog.hwnd, "");
  menus().checkMenuItem(prog.hwnd, static_cast<int>(mode), false);
  prog.wMode = prog.oldwMode = kInsertMode;
  menus().checkMenuItem(prog.hwnd, kInsertMode, true);
  menus().checkMenuItem(prog.hwnd, IDM_AUTOSORT, false);
  PositionBoxUpdate(prog);
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  return 0;
}

// The question about unsaved changes comes before the chooser; a cancelled
// choice, a cancelled channel question, a failed read or contents that are not data leave the graph on
// screen as it was.
LRESULT openroutine(Program& prog, int bNeedName) {
  DocumentState& doc = prog.doc;
  BoxAsker asker(prog.hwnd);
  if (!ReadyToLeave(prog, asker, [&prog] { return Send(prog, IDM_SAVE) != 0; })) return 0;
  if (bNeedName && !DoFileOpenDlg(prog.hwnd, prog.szHelpFileName, doc.szFileSpec, doc.szDefExt, doc.szFileName, doc.of))
    return 0;
  const std::optional<int> channel = ChannelToOpen(prog, doc.of);
  if (!channel) return 0;
  Outcome opened;
  {
    // The block ends the hourglass before Shown can put up a message.
    const Hourglass wait(prog);
    opened = OpenFile(prog, doc.of, doc.szFileName, *channel);
  }
  if (!Shown(prog.hwnd, opened)) return 0;
  ShowOpenedDocument(prog);
  return 0;
}

// The position box is told only while it is open. The rescale has finished before the zoom window
// is updated.
void ShowOpenedDocument(Program& prog) {
  DoCaption(prog.hwnd, prog.doc.szRealFileName.c_str());
  if (prog.bPosBox) windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, BOX_NOCURRENT, 0);
  Send(prog, IDM_RESCALE);
  ZoomUpdate(prog, BOX_NEWCURRENT);
}

LRESULT OpenNamedFile(Program& prog, const std::string& path) {
  prog.doc.of = AbsolutePath(path);
  prog.doc.szFileName = FileNamePart(path);
  // Cleared before openroutine reaches its question about unsaved changes.
  prog.bNeedSave = 0;
  return openroutine(prog, 0);
}

// Gives 0 for a cancelled Save As as well as for a failed write; openroutine takes that as not
// saved.
int saveroutine(Program& prog) {
  prog.sTextBuf.empty();
  if (prog.doc.szRealFileName.empty()) return static_cast<int>(Send(prog, IDM_SAVEAS));
  Outcome saved;
  {
    const Hourglass wait(prog);
    saved = SaveDocument(prog);
  }
  if (!Shown(prog.hwnd, saved)) return 0;
  NoteSaved(prog);
  return 1;
}

// The chooser's extras have given the graph the kind to write.
int saveasroutine(Program& prog) {
  DocumentState& doc = prog.doc;
  prog.sTextBuf.empty();
  if (!DoFileSaveDlg(prog.hwnd, prog.szHelpFileName, prog.graph, doc.szFileSpec, doc.szDefExt, doc.wStatus, doc.szFileName, doc.of)) return 0;
  BoxAsker asker(prog.hwnd);
  if (!Shown(prog.hwnd, SaveDocumentAs(prog, asker, doc.of, prog.graph.getformat()))) return 0;
  DoCaption(prog.hwnd, doc.szRealFileName.c_str());
  NoteSaved(prog);
  return 1;
}

LRESULT deleteroutine(Program& prog) {
  Graph& graph = prog.graph;
  if (graph.mode() != kEditMode || !graph.isselected()) {
    messageBoxes().messageBeep(0);
    return 0;
  }
  if (const auto dc = drawing().getDC(prog.hwnd)) {
    const PlotView view = prog.plotView();
    // The points are erased on screen while their indices and selection still exist, so this must
    // precede deletesel. Without a device context only the drawing is skipped; the data is deleted
    // all the same.
    for (std::int32_t i = 0; i < graph.numelements(); ++i)
      if (graph.isselected(i)) erasesel(*dc, graph, view, i);
  }
  graph.deletesel();
  PositionBoxUpdate(prog);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  prog.bNeedSave = 1;
  return 0;
}
