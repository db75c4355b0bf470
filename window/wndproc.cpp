/*
 * Hands each message of the main window to its handler and wraps a few of them in extra state.
 * Start-up and the right button run inside an undo step object, and the clipboard and undo
 * messages become the matching menu commands. F1 in an open menu takes two messages: the idle
 * handler sets a flag, and the next WM_COMMAND is answered with help instead of being run.
 */
#include "window/wndproc.h"

#include "core/commands.h"
#include "core/messagebox.h"
#include "platform/cursor.h"
#include "platform/help.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "window/interaction.h"
#include "window/mouse.h"
#include "window/soundcommands.h"
#include "window/undocommands.h"

namespace {

// The state the window procedure takes at its first message.
void FirstMessage(Program& prog) {
  prog.firstMessage = false;
  prog.oldwMode = static_cast<std::uint16_t>(prog.graph.mode());
  prog.bMouse = cursors().mousePresent();
}

LRESULT OnEnterIdle(Program& prog, WPARAM source) {
  // WM_ENTERIDLE also comes from dialog boxes, hence the source test. The posted Return makes the
  // menu choose its highlighted item, whose command then arrives with bF1pressed set.
  if (source == MSGF_MENU && menus().isKeyDown(VK_F1)) {
    prog.bF1pressed = 1;
    windowing().postMessage(prog.hwnd, WM_KEYDOWN, VK_RETURN, 0);
  }
  return 0;
}

LRESULT OnCommandMessage(Program& prog, WPARAM command, LPARAM lParam) {
  if (prog.bF1pressed) {
    // Cleared at once, so that only one command is diverted. The command number serves as help
    // context: Rescale axes, 70, opens context 70.
    prog.bF1pressed = 0;
    helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, command);
    return 0;
  }
  return DoCommand(prog, command, lParam);
}

LRESULT OnCreateWindow(Program& prog, HWND hwnd) {
  prog.hwnd = hwnd;
  // The object needs a name to live until OnCreate has returned; an unnamed one would end on this
  // line.
  const NoUndoStep startUp(prog);
  return OnCreate(prog);
}

// Under Autosort a change of mode sorts the points.
LRESULT OnRightButtonStep(Program& prog, LPARAM lParam) {
  const UndoStep step(prog);
  return OnRightButton(prog, lParam);
}

}  // namespace

LRESULT WndProc(Program& prog, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Comes before the switch, so that even the first message's handler finds oldwMode and bMouse
  // set.
  if (prog.firstMessage) FirstMessage(prog);
  switch (message) {
    case WM_CREATE: return OnCreateWindow(prog, hwnd);
    case WM_SIZE: OnSize(prog, lParam); return 0;
    case WM_PAINT: OnPaint(prog); return 0;
    case WM_INITMENU: OnInitMenu(prog); return 0;
    case WM_ENTERIDLE: return OnEnterIdle(prog, wParam);
    case WM_COMMAND: return OnCommandMessage(prog, wParam, lParam);
    case WM_CTLCOLOR: return OnCtlColor(prog, lParam);
    case WM_TIMER: return OnTabletTimer(prog, wParam);
    case WM_LBUTTONDOWN: return OnLeftButtonDown(prog, wParam, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(prog, wParam, lParam);
    case WM_LBUTTONUP: return OnLeftButtonUp(prog);
    case WM_RBUTTONDOWN: return OnRightButtonStep(prog, lParam);
    // These four go straight to DoCommand, past the F1 test in OnCommandMessage.
    case WM_CUT: DoCommand(prog, IDM_CUT, 0); return 0;
    case WM_COPY: DoCommand(prog, IDM_COPY, 0); return 0;
    case WM_PASTE: DoCommand(prog, IDM_PASTE, 0); return 0;
    case WM_UNDO: DoCommand(prog, IDM_UNDO, 0); return 0;
    case MM_WOM_DONE: return OnWaveDone(prog, wParam);
    case MM_WOM_CLOSE: return OnWaveClose(prog, wParam);
    case WM_CLOSE: return OnClose(prog);
    case WM_QUERYENDSESSION: return OnQueryEndSession(prog);
    case WM_DESTROY: return OnDestroy(prog);
    default: return 0;
  }
}
