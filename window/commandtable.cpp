// The command table: every command number of the menu, the keys, the label
// buttons and the program itself, routed to its handler.
#include "core/commands.h"
#include "core/messagebox.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/checks.h"
#include "process/resample.h"
#include "window/clipboardcommands.h"
#include "window/analysiscommands.h"
#include "window/anglecommands.h"
#include "window/calccommands.h"
#include "window/colordialog.h"
#include "window/exportcommands.h"
#include "window/filecommands.h"
#include "window/interaction.h"
#include "window/processcommands.h"
#include "window/refresh.h"
#include "window/resampledialog.h"
#include "window/scaledialog.h"
#include "window/settingscommands.h"
#include "window/smoothcommands.h"
#include "window/soundcommands.h"
#include "window/undocommands.h"
#include "window/viewcommands.h"
#include "window/wndproc.h"

namespace {

// Exit goes out as a WM_CLOSE to the main window, so it takes the same path as any other close of
// that window. The send comes back when the close has been handled; its result is dropped and the
// command gives 0.
LRESULT SendClose(Program& prog) {
  windowing().sendMessage(prog.hwnd, WM_CLOSE, 0, 0);
  return 0;
}

// The handler's result is passed on unchanged, and callers rely on it: AskAboutSave sends IDM_SAVE
// and reads nonzero as "the file was written". A case that dropped the value of saveroutine or
// saveasroutine would turn a finished save into a cancel.
LRESULT RunCommand(Program& prog, WPARAM command, LPARAM lParam) {
  switch (command) {
    case IDM_NEW: return newroutine(prog);
    // The 1 is bNeedName, so the menu command asks with the chooser. OpenNamedFile passes 0 to
    // read the path already in prog.doc.of.
    case IDM_OPEN: return openroutine(prog, 1);
    case IDM_SAVE: return saveroutine(prog);
    case IDM_PLAYSOUND: return playroutine(prog);
    case IDM_EXIT: return SendClose(prog);
    // Both numbers share one handler, which beeps and changes nothing unless the graph is in edit
    // mode with points selected.
    case IDM_DELETEKEY: case IDM_CLEAR: return deleteroutine(prog);
    case IDM_UNUSED7: case IDM_UNUSED8: case IDM_UNUSED9: return 0;
    case IDM_UNDO: return undoroutine(prog);
    case IDM_REDO: return redoroutine(prog);
    case IDM_MOUSE: return OnMouseToggle(prog);
    case IDM_SAVEAS: return saveasroutine(prog);
    case IDM_CONTEXTHELP: case IDM_HELPCONTENTS: case IDM_HELPONHELP: case IDM_HELPSEARCH: return OnHelpCommand(prog, command);
    // The string picks the box; IDM_TOOLBOX and IDM_CALCBOX go through the same handler with other
    // names.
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
    case IDM_SOUNDDEVICE: return soundDeviceCommand(prog);
    case IDM_POINTSIZE1: case IDM_POINTSIZE3: case IDM_POINTSIZE5: case IDM_POINTSIZE7: return pointSizeCommand(prog, command);
    case IDM_LINEWIDTH1: case IDM_LINEWIDTH2: case IDM_LINEWIDTH3: case IDM_LINEWIDTH4: return lineWidthCommand(prog, command);
    case IDM_COPYBITMAP: return copyBitmapCommand(prog);
    case IDM_COPYWAVE: return copyWaveCommand(prog);
    case IDM_COPYMETAFILE: return copyMetafileCommand(prog);
    case IDM_EXPORTPLOT: return exportroutine(prog);
    case IDM_COPYTEXTTAB: case IDM_COPYTEXTCOMMA: case IDM_COPYTEXTSPACE: return copyTextCommand(prog, command);
    case IDM_CUT: return cutroutine(prog);
    case IDM_COPY: return copyroutine(prog);
    case IDM_PASTE: return pasteroutine(prog);
    case IDM_GLOBALMAX: case IDM_GLOBALMIN: case IDM_NEXTMAX: case IDM_NEXTMIN: return extremaSearchCommand(prog, command);
    case IDM_SMOOTH: return smoothroutine(prog);
    case IDM_UNSMOOTH: return unsmoothroutine(prog);
    case IDM_FLIPX: case IDM_FLIPY: case IDM_FLIPZ: return flipCommand(prog, command);
    case IDM_SWAPXY: case IDM_SWAPXZ: case IDM_SWAPYZ: return swapCommand(prog, command);
    case IDM_RECT2POLAR: case IDM_POLAR2RECT: return polarConversionCommand(prog, command);
    case IDM_RAD2DEG: case IDM_DEG2RAD: return deg2radroutine(prog, command);
    case IDM_SCALETO: return scaleToCommand(prog);
    // All these keys go to cursorroutine, which tells them apart by number and treats
    // IDM_EXTENDHOME to IDM_EXTENDPAGEDOWN as one range, so those values must stay together. A
    // step may send a further WM_COMMAND to the main window before it returns, so handlers can
    // nest.
    case IDM_CURSORNEXT: case IDM_CURSORPREV: case IDM_CURSORHOME: case IDM_CURSOREND: case IDM_CURSORPAGEUP: case IDM_CURSORPAGEDOWN:
    case IDM_EXTENDNEXT: case IDM_EXTENDPREV: case IDM_EXTENDHOME: case IDM_EXTENDEND: case IDM_EXTENDPAGEUP: case IDM_EXTENDPAGEDOWN:
    case IDM_CTRLNEXT: case IDM_CTRLPREV: case IDM_CTRLHOME: case IDM_CTRLEND: case IDM_CTRLPAGEUP: case IDM_CTRLPAGEDOWN:
      return cursorroutine(prog, command);
    case IDM_LABELXMIN: case IDM_LABELXMAX: case IDM_LABELYMIN: case IDM_LABELYMAX: return labelClickCommand(prog, command, lParam);
    case IDM_EDITXMIN: case IDM_EDITXMAX: case IDM_EDITYMIN: case IDM_EDITYMAX: return labelEditNotice(prog, command, lParam);
    case IDM_COM1: case IDM_COM2: case IDM_COM3: case IDM_COM4: return commPortCommand(prog, command);
    // An unknown number gives 0 without a message, the same answer as a handler that had nothing
    // to do.
    default: return 0;
  }
}

}  // namespace

// Whatever a command changes of the data is one step.
LRESULT DoCommand(Program& prog, WPARAM command, LPARAM lParam) {
  // The step needs a name: an unnamed temporary would end with this statement, before the handler
  // runs. It starts before any change and lasts until RunCommand has returned. Steps can overlap,
  // since openroutine sends IDM_RESCALE while the step of Open is still alive.
  const UndoStep step(prog, command);
  return RunCommand(prog, command, lParam);
}
