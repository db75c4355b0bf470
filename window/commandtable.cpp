// The command table: every command number of the menu, the keys, the label
// buttons and the program itself, routed to its handler.
#include "core/commands.h"
#include "core/messagebox.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/checks.h"
#include "process/resample.h"
#include "window/colordialog.h"
#include "window/filecommands.h"
#include "window/interaction.h"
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
    case IDM_NEW: return newroutine(prog);
    case IDM_OPEN: return openroutine(prog, 1);
    case IDM_SAVE: return saveroutine(prog);
    case IDM_EXIT: return SendClose(prog);
    case IDM_DELETEKEY: case IDM_CLEAR: return deleteroutine(prog);
    case IDM_UNUSED7: case IDM_UNUSED8: case IDM_UNUSED9: case IDM_UNDO: return 0;
    case IDM_MOUSE: return OnMouseToggle(prog);
    case IDM_SAVEAS: return saveasroutine(prog);
    case IDM_CONTEXTHELP: case IDM_HELPCONTENTS: case IDM_HELPONHELP: case IDM_HELPSEARCH: return OnHelpCommand(prog, command);
    case IDM_ABOUT: return OnAbout(prog, "AboutBox");
    case IDM_XLESS: case IDM_XEQUAL: case IDM_DUPLICATES: return orderingSearchCommand(prog, command);
    case IDM_INSERTMODE: case IDM_EDITMODE: case IDM_LINEMODE: return OnModeCommand(prog, command);
    case IDM_ZOOMBOX: return OnZoomToggle(prog);
    case IDM_POSBOX: return OnPosBoxToggle(prog);
    case IDM_AUTOSORT: return OnAutosortToggle(prog);
    case IDM_DEGREES: case IDM_RADIANS: return angleUnitCommand(prog, command, lParam);
    case IDM_SAVESETTINGS: return saveSettingsCommand(prog);
    case IDM_TOOLBOX: return OnAbout(prog, "ToolBox");
    case IDM_RECTPLOT: case IDM_POLARPLOT: return plotTypeCommand(prog, command);
    case IDM_RECTDATA: case IDM_POLARDATA: return dataTypeCommand(prog, command);
    case IDM_RESAMPLEMIN: return resampleDeltaMinCommand(prog);
    case IDM_RESAMPLEDELTA: return resampleDeltaCommand(prog);
    case IDM_RESCALE: return rescaleCommand(prog);
    case IDM_FUNCTBOX: return OnFunctBoxToggle(prog);
    case IDM_CALCBOX: return OnAbout(prog, "CalcBox");
    case IDM_COLORS: return colorsCommand(prog);
    case IDM_POINTSIZE1: case IDM_POINTSIZE3: case IDM_POINTSIZE5: case IDM_POINTSIZE7: return pointSizeCommand(prog, command);
    case IDM_LINEWIDTH1: case IDM_LINEWIDTH2: case IDM_LINEWIDTH3: case IDM_LINEWIDTH4: return lineWidthCommand(prog, command);
    case IDM_CURSORNEXT: case IDM_CURSORPREV: case IDM_CURSORHOME: case IDM_CURSOREND: case IDM_CURSORPAGEUP: case IDM_CURSORPAGEDOWN:
    case IDM_EXTENDNEXT: case IDM_EXTENDPREV: case IDM_EXTENDHOME: case IDM_EXTENDEND: case IDM_EXTENDPAGEUP: case IDM_EXTENDPAGEDOWN:
    case IDM_CTRLNEXT: case IDM_CTRLPREV: case IDM_CTRLHOME: case IDM_CTRLEND: case IDM_CTRLPAGEUP: case IDM_CTRLPAGEDOWN:
      return cursorroutine(prog, command);
    case IDM_LABELXMIN: case IDM_LABELXMAX: case IDM_LABELYMIN: case IDM_LABELYMAX: return labelClickCommand(prog, command, lParam);
    case IDM_EDITXMIN: case IDM_EDITXMAX: case IDM_EDITYMIN: case IDM_EDITYMAX: return labelEditNotice(prog, command, lParam);
    case IDM_COM1: case IDM_COM2: case IDM_COM3: case IDM_COM4: return commPortCommand(prog, command);
    default: return 0;
  }
}
