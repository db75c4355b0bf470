// The command table: every command number of the menu, the keys, the label
// buttons and the program itself, routed to its handler.
#include "window/commandtable.h"

#include <algorithm>
#include <type_traits>

#include "core/commands.h"
#include "core/memblock.h"
#include "core/messagebox.h"
#include "document/calc.h"
#include "document/datatype.h"
#include "document/extrema.h"
#include "document/modes.h"
#include "document/resampling.h"
#include "document/scaling.h"
#include "document/smoothing.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/calc.h"
#include "process/checks.h"
#include "process/resample.h"
#include "resources/scalebox.h"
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

// Sends WM_CLOSE to the main window, so the exit command takes the same way out as closing the
// window itself and whatever the window procedure does on WM_CLOSE is done here too. The send is
// synchronous: the handler returns only after the close has been dealt with, and it returns 0
// whatever the window answered.
LRESULT exitCommand(Program& prog) {
  windowing().sendMessage(prog.hwnd, WM_CLOSE, 0, 0);
  return 0;
}

// A handler is given what it asks for: nothing, the command, or the command
// and lParam.
template <auto handler>
LRESULT Run(Program& prog, WPARAM command, LPARAM lParam) {
  // The handler's own signature picks the call at compile time, and the branches not chosen are
  // never compiled for it. The test also accepts implicit conversions, so a handler whose second
  // parameter is a flag or an axis would pass it and be given the command number instead. Such
  // handlers need a lambda in the table, as openroutine(prog, 1) has.
  if constexpr (std::is_invocable_v<decltype(handler), Program&>) return handler(prog);
  else if constexpr (std::is_invocable_v<decltype(handler), Program&, WPARAM>) return handler(prog, command);
  else return handler(prog, command, lParam);
}

using Values = std::vector<std::string>;

// A resample step: its one value typed into the dialog's field.
template <int field>
Outcome ResampleStep(Document& document, const Values& values) {
  // The field is a template argument, so each instance is a plain function whose address fits
  // ToolStep::operate, which could not point to a capturing lambda. The three resample steps
  // differ only in this number. A missing value becomes an empty text, and values after the first
  // are not read.
  return ResampleTyped(document, field, values.empty() ? std::string() : values.front());
}

// An extremum step, in Edit mode first as its command puts the graph.
template <const ExtremumSearch& search>
Outcome Searched(Document& document, const Values&) {
  // The search is a reference template argument, which ties it to an object of static storage such
  // as kGlobalMax and again leaves a plain function pointer for operate. These steps take no
  // values, so the list is ignored.
  return SelectExtremumInEditMode(document, search);
}

// The "Scale To..." dialog's fields: x min, x max, y min, y max, z min, z max.
const std::vector<int> kScaleToFields = {kScaleFirstField,     kScaleFirstField + 1, kScaleFirstField + 2,
                                        kScaleFirstField + 3, kScaleFirstField + 4, kScaleFirstField + 5};

}  // namespace

// Built once, at the first call, and shared by reference afterwards, so callers may keep pointers
// to its rows. That first call has to come after this file's constants are initialised: the
// scale-to row copies kScaleToFields, and a call from another file's static initialiser might copy
// it while it is still empty.
const std::vector<CommandRow>& CommandTable() {
  // A row is the command number, the window's handler and the tool's steps, if any. The two work
  // apart: the handler gets the Program, operate only a Document, so a change of meaning has to be
  // made in both, as with kX for IDM_FLIPX. Numbers must be unique, because the lookup stops at
  // the first match and a second row would never run. Commands that share one handler, such as the
  // cursor keys, go through Run so that it can tell them apart by the number. A step may leave
  // operate null, as "generate" does, so test it before calling.
  static const std::vector<CommandRow> table = {
      {IDM_NEW, Run<newroutine>},
      {IDM_OPEN, [](Program& prog, WPARAM, LPARAM) { return openroutine(prog, 1); }},
      {IDM_SAVE, Run<saveroutine>},
      {IDM_PLAYSOUND, Run<playroutine>},
      {IDM_EXIT, Run<exitCommand>},
      {IDM_DELETEKEY, Run<deleteroutine>},
      {IDM_CLEAR, Run<deleteroutine>},
      {IDM_UNDO, Run<undoCommand>},
      {IDM_REDO, Run<redoCommand>},
      {IDM_MOUSE, Run<mouseCommand>},
      {IDM_SAVEAS, Run<saveasroutine>},
      {IDM_CONTEXTHELP, Run<contextHelpCommand>},
      {IDM_HELPCONTENTS, [](Program& prog, WPARAM, LPARAM) { return helpCommand(prog, HELP_CONTENTS); }},
      {IDM_HELPSEARCH, [](Program& prog, WPARAM, LPARAM) { return helpCommand(prog, HELP_PARTIALKEY); }},
      {IDM_HELPONHELP, [](Program& prog, WPARAM, LPARAM) { return helpCommand(prog, HELP_HELPONHELP); }},
      {IDM_ABOUT, [](Program& prog, WPARAM, LPARAM) { return aboutCommand(prog, "AboutBox"); }},
      {IDM_TOOLBOX, [](Program& prog, WPARAM, LPARAM) { return aboutCommand(prog, "ToolBox"); }},
      {IDM_CALCBOX, [](Program& prog, WPARAM, LPARAM) { return aboutCommand(prog, "CalcBox"); }},
      {IDM_XLESS, [](Program& prog, WPARAM, LPARAM) { return orderingSearchCommand(prog, lessroutine); }},
      {IDM_XEQUAL, [](Program& prog, WPARAM, LPARAM) { return orderingSearchCommand(prog, equalroutine); }},
      {IDM_DUPLICATES, [](Program& prog, WPARAM, LPARAM) { return orderingSearchCommand(prog, duproutine); }},
      {IDM_INSERTMODE, Run<modeCommand>},
      {IDM_EDITMODE, Run<modeCommand>},
      {IDM_LINEMODE, Run<modeCommand>},
      {IDM_ZOOMBOX, Run<zoomBoxCommand>},
      {IDM_POSBOX, Run<posBoxCommand>},
      {IDM_SAVESETTINGS, Run<saveSettingsCommand>},
      {IDM_RECTPLOT, Run<plotTypeCommand>},
      {IDM_POLARPLOT, Run<plotTypeCommand>},
      {IDM_RESCALE, Run<rescaleCommand>},
      {IDM_COLORS, Run<colorsCommand>},
      {IDM_SOUNDDEVICE, Run<soundDeviceCommand>},
      {IDM_POINTSIZE1, Run<pointSizeCommand>},
      {IDM_POINTSIZE3, Run<pointSizeCommand>},
      {IDM_POINTSIZE5, Run<pointSizeCommand>},
      {IDM_POINTSIZE7, Run<pointSizeCommand>},
      {IDM_LINEWIDTH1, Run<lineWidthCommand>},
      {IDM_LINEWIDTH2, Run<lineWidthCommand>},
      {IDM_LINEWIDTH3, Run<lineWidthCommand>},
      {IDM_LINEWIDTH4, Run<lineWidthCommand>},
      {IDM_LARGEDATA, Run<largeDataCommand>},
      {IDM_COPYBITMAP, Run<copyBitmapCommand>},
      {IDM_COPYWAVE, Run<copyWaveCommand>},
      {IDM_COPYMETAFILE, Run<copyMetafileCommand>},
      {IDM_EXPORTPLOT, Run<exportCommand>},
      {IDM_COPYTEXTTAB, [](Program& prog, WPARAM, LPARAM) { return copyTextCommand(prog, '\t'); }},
      {IDM_COPYTEXTCOMMA, [](Program& prog, WPARAM, LPARAM) { return copyTextCommand(prog, ','); }},
      {IDM_COPYTEXTSPACE, [](Program& prog, WPARAM, LPARAM) { return copyTextCommand(prog, ' '); }},
      {IDM_CUT, Run<cutCommand>},
      {IDM_COPY, Run<copyCommand>},
      {IDM_PASTE, Run<pasteroutine>},
      {IDM_CURSORNEXT, Run<cursorroutine>},
      {IDM_CURSORPREV, Run<cursorroutine>},
      {IDM_CURSORHOME, Run<cursorroutine>},
      {IDM_CURSOREND, Run<cursorroutine>},
      {IDM_CURSORPAGEUP, Run<cursorroutine>},
      {IDM_CURSORPAGEDOWN, Run<cursorroutine>},
      {IDM_EXTENDNEXT, Run<cursorroutine>},
      {IDM_EXTENDPREV, Run<cursorroutine>},
      {IDM_EXTENDHOME, Run<cursorroutine>},
      {IDM_EXTENDEND, Run<cursorroutine>},
      {IDM_EXTENDPAGEUP, Run<cursorroutine>},
      {IDM_EXTENDPAGEDOWN, Run<cursorroutine>},
      {IDM_CTRLNEXT, Run<cursorroutine>},
      {IDM_CTRLPREV, Run<cursorroutine>},
      {IDM_CTRLHOME, Run<cursorroutine>},
      {IDM_CTRLEND, Run<cursorroutine>},
      {IDM_CTRLPAGEUP, Run<cursorroutine>},
      {IDM_CTRLPAGEDOWN, Run<cursorroutine>},
      {IDM_LABELXMIN, Run<labelClickCommand>},
      {IDM_LABELXMAX, Run<labelClickCommand>},
      {IDM_LABELYMIN, Run<labelClickCommand>},
      {IDM_LABELYMAX, Run<labelClickCommand>},
      {IDM_EDITXMIN, Run<labelEditCommand>},
      {IDM_EDITXMAX, Run<labelEditCommand>},
      {IDM_EDITYMIN, Run<labelEditCommand>},
      {IDM_EDITYMAX, Run<labelEditCommand>},
      {IDM_COM1, Run<commPortCommand>},
      {IDM_COM2, Run<commPortCommand>},
      {IDM_COM3, Run<commPortCommand>},
      {IDM_COM4, Run<commPortCommand>},
      {IDM_FUNCTBOX, Run<functBoxCommand>,
       {{.name = "generate", .help = "", .byOption = true}}},
      // The commands the tool takes by their words, in the order of its --help.
      {IDM_AUTOSORT, Run<autosortCommand>,
       {{.name = "sort", .help = "Autosort on: sort by x now and after every later change", .toggle = &Program::bAutoSort,
         .operate = [](Document& d, const Values&) { return d.bAutoSort ? Outcome{} : SetAutoSort(d, true); }}}},
      {IDM_RESAMPLEMIN, Run<resampleDeltaMinCommand>,
       {{.name = "resample-min", .help = "resample at the smallest x step",
         .operate = [](Document& d, const Values&) { return ResampleAtSmallestStep(d); }}}},
      {IDM_RESAMPLEDELTA, Run<resampleDeltaCommand>,
       {{.name = "resample-step", .help = "resample with the step STEP (Units/Sample)", .dialog = "ResampBox", .fields = {kResampUnitsPerSample}, .values = "STEP", .button = IDOK,
         .operate = ResampleStep<kResampUnitsPerSample>},
        {.name = "resample-rate", .help = "resample at RATE samples per unit", .dialog = "ResampBox", .fields = {kResampSamplesPerUnit}, .values = "RATE", .button = IDOK,
         .operate = ResampleStep<kResampSamplesPerUnit>},
        {.name = "resample-points", .help = "resample to the step that gives N points", .dialog = "ResampBox", .fields = {kResampNewNumPoints}, .values = "N", .button = IDOK,
         .operate = ResampleStep<kResampNewNumPoints>}}},
      {IDM_SMOOTH, Run<smoothroutine>,
       {{.name = "smooth", .help = "insert a spline point between every two points",
         .operate = [](Document& d, const Values&) { return Smooth(d); }}}},
      {IDM_UNSMOOTH, Run<unsmoothroutine>,
       {{.name = "unsmooth", .help = "delete every second point", .operate = [](Document& d, const Values&) { return Unsmooth(d); }}}},
      {IDM_FLIPX, [](Program& prog, WPARAM, LPARAM) { return flipCommand(prog, kX); },
       {{.name = "flip-x", .help = "mirror x within its range", .operate = [](Document& d, const Values&) { return Flip(d, kX); }}}},
      {IDM_FLIPY, [](Program& prog, WPARAM, LPARAM) { return flipCommand(prog, kY); },
       {{.name = "flip-y", .help = "mirror y within its range", .operate = [](Document& d, const Values&) { return Flip(d, kY); }}}},
      {IDM_FLIPZ, [](Program& prog, WPARAM, LPARAM) { return flipCommand(prog, kZ); },
       {{.name = "flip-z", .help = "mirror z within its range", .operate = [](Document& d, const Values&) { return Flip(d, kZ); }}}},
      {IDM_SWAPXY, [](Program& prog, WPARAM, LPARAM) { return swapCommand(prog, kSwapXY); },
       {{.name = "swap-xy", .help = "swap x and y", .operate = [](Document& d, const Values&) { return Swap(d, kSwapXY); }}}},
      {IDM_SWAPXZ, [](Program& prog, WPARAM, LPARAM) { return swapCommand(prog, kSwapXZ); },
       {{.name = "swap-xz", .help = "swap x and z", .operate = [](Document& d, const Values&) { return Swap(d, kSwapXZ); }}}},
      {IDM_SWAPYZ, [](Program& prog, WPARAM, LPARAM) { return swapCommand(prog, kSwapYZ); },
       {{.name = "swap-yz", .help = "swap y and z", .operate = [](Document& d, const Values&) { return Swap(d, kSwapYZ); }}}},
      {IDM_RECT2POLAR, [](Program& prog, WPARAM, LPARAM) { return polarConversionCommand(prog, ConvertToPolar, IDM_POLARDATA); },
       {{.name = "rect-to-polar", .help = "convert rectangular data to polar (angle in x)",
         .operate = [](Document& d, const Values&) { return ConvertToPolar(d); }}}},
      {IDM_POLAR2RECT, [](Program& prog, WPARAM, LPARAM) { return polarConversionCommand(prog, ConvertToRect, IDM_RECTDATA); },
       {{.name = "polar-to-rect", .help = "convert polar data to rectangular",
         .operate = [](Document& d, const Values&) { return ConvertToRect(d); }}}},
      {IDM_POLARDATA, Run<dataTypeCommand>,
       {{.name = "polar-data", .help = "take the data as polar (angle in x, radius in y)",
         .operate = [](Document& d, const Values&) { return SetDataType(d, kPolarData); }}}},
      {IDM_RECTDATA, Run<dataTypeCommand>,
       {{.name = "rect-data", .help = "take the data as rectangular",
         .operate = [](Document& d, const Values&) { return SetDataType(d, kRectData); }}}},
      {IDM_DEGREES, Run<angleUnitCommand>,
       {{.name = "degrees", .help = "read the angles of polar data as degrees",
         .operate = [](Document& d, const Values&) { return SetAngleUnit(d, IDM_DEGREES); }}}},
      {IDM_RADIANS, Run<angleUnitCommand>,
       {{.name = "radians", .help = "read the angles of polar data as radians",
         .operate = [](Document& d, const Values&) { return SetAngleUnit(d, IDM_RADIANS); }}}},
      {IDM_RAD2DEG, [](Program& prog, WPARAM, LPARAM) { return deg2radroutine(prog, kRadiansToDegrees, IDM_DEGREES); },
       {{.name = "rad-to-deg", .help = "convert the angles of polar data from radians to degrees",
         .operate = [](Document& d, const Values&) { return ConvertAngleUnit(d, kRadiansToDegrees, IDM_DEGREES); }}}},
      {IDM_DEG2RAD, [](Program& prog, WPARAM, LPARAM) { return deg2radroutine(prog, kDegreesToRadians, IDM_RADIANS); },
       {{.name = "deg-to-rad", .help = "convert the angles of polar data from degrees to radians",
         .operate = [](Document& d, const Values&) { return ConvertAngleUnit(d, kDegreesToRadians, IDM_RADIANS); }}}},
      {IDM_SCALETO, Run<scaleToCommand>,
       {{.name = "scale-to", .help = "map the data onto new limits; an empty limit stays", .dialog = "ScaleBox",
         .fields = kScaleToFields, .values = "XMIN,XMAX,YMIN,YMAX,ZMIN,ZMAX", .button = IDOK, .operate = ScaleToTyped}}},
      {IDM_GLOBALMAX, [](Program& prog, WPARAM, LPARAM) { return extremaSearchCommand(prog, gmaxroutine); },
       {{.name = "global-max", .help = "make the point of largest y current", .operate = Searched<kGlobalMax>}}},
      {IDM_GLOBALMIN, [](Program& prog, WPARAM, LPARAM) { return extremaSearchCommand(prog, gminroutine); },
       {{.name = "global-min", .help = "make the point of smallest y current", .operate = Searched<kGlobalMin>}}},
      {IDM_NEXTMAX, [](Program& prog, WPARAM, LPARAM) { return extremaSearchCommand(prog, lmaxroutine); },
       {{.name = "next-max", .help = "make the next local maximum current", .operate = Searched<kNextLocalMax>}}},
      {IDM_NEXTMIN, [](Program& prog, WPARAM, LPARAM) { return extremaSearchCommand(prog, lminroutine); },
       {{.name = "next-min", .help = "make the next local minimum current", .operate = Searched<kNextLocalMin>}}},
  };
  return table;
}

namespace {

// Whatever a command changes of the data is one step. A repeated File Open
// reads the file chosen before instead of asking for it again.
LRESULT RunStep(Program& prog, WPARAM command, LPARAM lParam, bool repeat) {
  // The object must have a name: it then lives until the return, after the handler is done,
  // whereas an unnamed temporary would end before the handler started. It stands above the branch
  // so that the repeated File Open is covered as well.
  const UndoStep step(prog, command);
  // The 0 here takes the place of the 1 in the table's row for IDM_OPEN. Other commands have no
  // such short form and run through their row again just as the first time, including a dialog
  // they open.
  if (repeat && command == IDM_OPEN) return openroutine(prog, 0);
  const std::vector<CommandRow>& table = CommandTable();
  // A linear search for the exact number; the order of the rows does not matter to it.
  const auto row = std::find_if(table.begin(), table.end(), [command](const CommandRow& r) { return r.command == command; });
  // A number without a row does nothing and gives 0, so the caller cannot tell it from a handler
  // that returned 0. The UndoStep above has been made in that case too.
  return row == table.end() ? 0 : row->handler(prog, command, lParam);
}

// Once a command, however often it told of the limit, and only for the
// command the user gave, not for those it sent on its way.
bool TurnOnLargeDataAsked(Program& prog) {
  // The order of the tests matters. The notice is taken first, and so is used up even when Large
  // Data is already on and no question follows; otherwise it would still be there for a later
  // check. The message box comes last because it is the only part the user sees, and any answer
  // but Yes leaves the setting alone.
  return TakeLiftableLimitShown() && !LargeDataOn() &&
         MessageBoxBeep(prog.hwnd, "Turn on Large Data and try again?", szAppName, MB_ICONQUESTION | MB_YESNO) == IDYES;
}

}  // namespace

// Runs one command and, if it met a limit that Large Data lifts, offers to turn that on and run it
// again. commandDepth tells the user's command from those sent while it runs: the first finds 0
// and raises it to 1, and a command sent by its handler finds 1 and takes the short way out. There
// is no loop, so a command is repeated at most once, and a limit met in the repeat raises no
// second question.
LRESULT DoCommand(Program& prog, WPARAM command, LPARAM lParam) {
  // A nested command neither clears the notice nor asks about it. A limit told inside it therefore
  // stays noted until the outer command's check below, which asks once for the whole chain. This
  // test has to stay ahead of the clearing call, or a nested command would wipe out what the outer
  // one had already met.
  if (prog.commandDepth > 0) return RunStep(prog, command, lParam, false);
  TakeLiftableLimitShown();  // a limit told before this command is not this command's
  // Paired with the decrement at the end. A return added in between would have to lower the count
  // too, or each later command would be taken for a nested one and the Large Data question would
  // no longer appear.
  ++prog.commandDepth;
  LRESULT result = RunStep(prog, command, lParam, false);
  // Asked while the depth is still 1, so a command that arrives while the message box is open
  // counts as nested and cannot put up a second question.
  if (TurnOnLargeDataAsked(prog)) {
    // Must come before the repeat, which would otherwise meet the same limit again. It is called
    // directly and not through RunStep, so no UndoStep is opened here for the change of setting.
    setLargeDataCommand(prog, true);
    // The repeat makes an UndoStep of its own, apart from the first run's. Its result replaces the
    // first one, so the caller gets the answer of the run that counted.
    result = RunStep(prog, command, lParam, true);
  }
  // Lowered only after the question and the repeat, so that both still run as part of the user's
  // command.
  --prog.commandDepth;
  return result;
}
