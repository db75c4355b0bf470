// Closing the window and the session: unsaved data is only discarded on a
// Yes; a No saves first and keeps the program running when the save does
// not happen.
#include "core/commands.h"
#include "core/messagebox.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "window/soundcommands.h"
#include "window/interaction.h"
#include "window/wndproc.h"

namespace {

bool MayDiscard(Program& prog) {
  return prog.graph.numelements() == 0 || prog.bNeedSave == 0 || AskConfirmation(prog.hwnd) == IDYES;
}

void ReleaseTools(Program& prog) {
  DrawingTools& t = prog.tools;
  for (HPEN* pen : {&t.hPen, &t.hSelPen, &t.hFunctPen, &t.hGridPen, &t.hNullPen, &t.hBckgrndPen}) DeleteObject(*pen);
  for (HBRUSH* brush : {&t.hBrush, &t.hEditBrush, &t.hSelBrush, &t.hInsrtBrush}) DeleteObject(*brush);
}

}  // namespace

LRESULT OnClose(Program& prog) {
  if (MayDiscard(prog)) {
    StopPlayback(prog);
    prog.sTextBuf.empty();
    DisconnectTablet(prog);
    ReleaseTools(prog);
    helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_QUIT, 0);
    windowing().destroyWindow(prog.hwnd);
    return 1;
  }
  windowing().sendMessage(prog.hwnd, WM_COMMAND, IDM_SAVE, 0);
  if (prog.bNeedSave == 0) windowing().sendMessage(prog.hwnd, WM_CLOSE, 0, 0);
  return 0;
}

// A session that may end takes the program with it: its sound stops first.
LRESULT OnQueryEndSession(Program& prog) {
  if (!MayDiscard(prog)) return 0;
  StopPlayback(prog);
  return 1;
}

LRESULT OnDestroy(Program&) {
  windowing().postQuitMessage(0);
  return 0;
}
