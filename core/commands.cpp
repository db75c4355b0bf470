// The command table: every command number of the menu, the keys, the label
// buttons and the program itself, routed to its handler.
#include "core/messagebox.h"
#include "core/refresh.h"
#include "core/wndproc.h"
#include "platform/messages.h"

namespace {

LRESULT SendClose(Program& prog) {
  os().sendMessage(prog.hwnd, WM_CLOSE, 0, 0);
  return 0;
}

}  // namespace

LRESULT DoCommand(Program& prog, WPARAM command, LPARAM) {
  switch (command) {
    case 5: return SendClose(prog);
    case 7: case 8: case 9: case 16: return 0;
    case 10: return OnMouseToggle(prog);
    case 14: case 78: case 79: case 80: return OnHelpCommand(prog, command);
    case 15: return OnAbout(prog, "AboutBox");
    case 24: case 25: case 26: return OnModeCommand(prog, command);
    case 40: return OnZoomToggle(prog);
    case 41: return OnPosBoxToggle(prog);
    case 43: return OnAutosortToggle(prog);
    case 51: return OnAbout(prog, "ToolBox");
    case 72: return OnFunctBoxToggle(prog);
    case 73: return OnAbout(prog, "CalcBox");
    default: return 0;
  }
}
