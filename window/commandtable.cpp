// The command table: every command number of the menu, the keys, the label
// buttons and the program itself, routed to its handler.
#include "core/messagebox.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/checks.h"
#include "process/resample.h"
#include "window/colordialog.h"
#include "window/filecommands.h"
#include "window/processcommands.h"
#include "window/refresh.h"
#include "window/resampledialog.h"
#include "window/settingscommands.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

namespace {

LRESULT SendClose(Program& prog) {
  windowing().sendMessage(prog.hwnd, WM_CLOSE, 0, 0);
  return 0;
}

}  // namespace

LRESULT DoCommand(Program& prog, WPARAM command, LPARAM lParam) {
  switch (command) {
    case 1: return newroutine(prog);
    case 2: return openroutine(prog, 1);
    case 3: return saveroutine(prog);
    case 5: return SendClose(prog);
    case 6: case 20: return deleteroutine(prog);
    case 7: case 8: case 9: case 16: return 0;
    case 10: return OnMouseToggle(prog);
    case 12: return saveasroutine(prog);
    case 14: case 78: case 79: case 80: return OnHelpCommand(prog, command);
    case 15: return OnAbout(prog, "AboutBox");
    case 21: case 22: case 23: return orderingSearchCommand(prog, command);
    case 24: case 25: case 26: return OnModeCommand(prog, command);
    case 40: return OnZoomToggle(prog);
    case 41: return OnPosBoxToggle(prog);
    case 43: return OnAutosortToggle(prog);
    case 44: case 46: return angleUnitCommand(prog, command, lParam);
    case 47: return saveSettingsCommand(prog);
    case 51: return OnAbout(prog, "ToolBox");
    case 54: case 55: return plotTypeCommand(prog, command);
    case 56: case 57: return dataTypeCommand(prog, command);
    case 67: return resampleDeltaMinCommand(prog);
    case 68: return resampleDeltaCommand(prog);
    case 70: return rescaleCommand(prog);
    case 72: return OnFunctBoxToggle(prog);
    case 73: return OnAbout(prog, "CalcBox");
    case 171: return colorsCommand(prog);
    case 172: case 173: case 174: case 175: return pointSizeCommand(prog, command);
    case 176: case 177: case 178: case 179: return lineWidthCommand(prog, command);
    default: return 0;
  }
}
