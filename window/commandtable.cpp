// The command table: every command number of the menu, the keys, the label
// buttons and the program itself, routed to its handler.
#include "window/commandtable.h"

#include <algorithm>
#include <type_traits>

#include "core/commands.h"
#include "core/messagebox.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/calc.h"
#include "process/checks.h"
#include "process/resample.h"
#include "process/scale.h"
#include "process/smooth.h"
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

LRESULT exitCommand(Program& prog) {
  windowing().sendMessage(prog.hwnd, WM_CLOSE, 0, 0);
  return 0;
}

// A handler is given what it asks for: nothing, the command, or the command
// and lParam.
template <auto handler>
LRESULT Run(Program& prog, WPARAM command, LPARAM lParam) {
  if constexpr (std::is_invocable_v<decltype(handler), Program&>) return handler(prog);
  else if constexpr (std::is_invocable_v<decltype(handler), Program&, WPARAM>) return handler(prog, command);
  else return handler(prog, command, lParam);
}

// The "Scale To..." dialog's fields: x min, x max, y min, y max, z min, z max.
const std::vector<int> kScaleToFields = {kScaleFirstField,     kScaleFirstField + 1, kScaleFirstField + 2,
                                        kScaleFirstField + 3, kScaleFirstField + 4, kScaleFirstField + 5};

}  // namespace

const std::vector<CommandRow>& CommandTable() {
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
       {{"generate", "", "FunctBox", {}, "", IDOK, &Program::bFunctBox, true, true}}},
      // The commands the tool takes by their words, in the order of its --help.
      {IDM_AUTOSORT, Run<autosortCommand>,
       {{"sort", "Autosort on: sort by x now and after every later change", nullptr, {}, "", 0, &Program::bAutoSort}}},
      {IDM_RESAMPLEMIN, Run<resampleDeltaMinCommand>, {{"resample-min", "resample at the smallest x step"}}},
      {IDM_RESAMPLEDELTA, Run<resampleDeltaCommand>,
       {{"resample-step", "resample with the step STEP (Units/Sample)", "ResampBox", {kResampUnitsPerSample}, "STEP", IDOK},
        {"resample-rate", "resample at RATE samples per unit", "ResampBox", {kResampSamplesPerUnit}, "RATE", IDOK},
        {"resample-points", "resample to the step that gives N points", "ResampBox", {kResampNewNumPoints}, "N", IDOK}}},
      {IDM_SMOOTH, Run<smoothroutine>,
       {{.name = "smooth", .help = "insert a spline point between every two points", .operate = [](Document& d, const std::vector<std::string>&) {
           Outcome smoothed = SmoothGraph(d.graph);
           if (smoothed) d.bNeedSave = 1;
           return smoothed;
         }}}},
      {IDM_UNSMOOTH, Run<unsmoothroutine>, {{"unsmooth", "delete every second point"}}},
      {IDM_FLIPX, [](Program& prog, WPARAM, LPARAM) { return flipCommand(prog, kX); },
       {{.name = "flip-x", .help = "mirror x within its range", .operate = [](Document& d, const std::vector<std::string>&) {
           Outcome told;
           if (FlipValues(d.graph, kX, d.bAutoSort, told)) d.bNeedSave = 1;
           return told;
         }}}},
      {IDM_FLIPY, [](Program& prog, WPARAM, LPARAM) { return flipCommand(prog, kY); }, {{"flip-y", "mirror y within its range"}}},
      {IDM_FLIPZ, [](Program& prog, WPARAM, LPARAM) { return flipCommand(prog, kZ); }, {{"flip-z", "mirror z within its range"}}},
      {IDM_SWAPXY, [](Program& prog, WPARAM, LPARAM) { return swapCommand(prog, kSwapXY); },
       {{.name = "swap-xy", .help = "swap x and y", .operate = [](Document& d, const std::vector<std::string>&) {
           Outcome told;
           if (SwapAxes(d.graph, kSwapXY, d.bAutoSort, told)) d.bNeedSave = 1;
           return told;
         }}}},
      {IDM_SWAPXZ, [](Program& prog, WPARAM, LPARAM) { return swapCommand(prog, kSwapXZ); }, {{"swap-xz", "swap x and z"}}},
      {IDM_SWAPYZ, [](Program& prog, WPARAM, LPARAM) { return swapCommand(prog, kSwapYZ); }, {{"swap-yz", "swap y and z"}}},
      {IDM_RECT2POLAR, [](Program& prog, WPARAM, LPARAM) { return polarConversionCommand(prog, RectToPolar, IDM_POLARDATA); },
       {{"rect-to-polar", "convert rectangular data to polar (angle in x)"}}},
      {IDM_POLAR2RECT, [](Program& prog, WPARAM, LPARAM) { return polarConversionCommand(prog, PolarToRect, IDM_RECTDATA); },
       {{"polar-to-rect", "convert polar data to rectangular"}}},
      {IDM_POLARDATA, Run<dataTypeCommand>, {{"polar-data", "take the data as polar (angle in x, radius in y)"}}},
      {IDM_RECTDATA, Run<dataTypeCommand>, {{"rect-data", "take the data as rectangular"}}},
      {IDM_DEGREES, [](Program& prog, WPARAM command, LPARAM lParam) { return angleUnitCommand(prog, command, kDegree, lParam); },
       {{"degrees", "read the angles of polar data as degrees"}}},
      {IDM_RADIANS, [](Program& prog, WPARAM command, LPARAM lParam) { return angleUnitCommand(prog, command, 1.0f, lParam); },
       {{"radians", "read the angles of polar data as radians"}}},
      {IDM_RAD2DEG, [](Program& prog, WPARAM, LPARAM) { return deg2radroutine(prog, kRadiansToDegrees, IDM_DEGREES); },
       {{"rad-to-deg", "convert the angles of polar data from radians to degrees"}}},
      {IDM_DEG2RAD, [](Program& prog, WPARAM, LPARAM) { return deg2radroutine(prog, kDegreesToRadians, IDM_RADIANS); },
       {{"deg-to-rad", "convert the angles of polar data from degrees to radians"}}},
      {IDM_SCALETO, Run<scaleToCommand>,
       {{"scale-to", "map the data onto new limits; an empty limit stays", "ScaleBox", kScaleToFields,
         "XMIN,XMAX,YMIN,YMAX,ZMIN,ZMAX", IDOK}}},
      {IDM_GLOBALMAX, [](Program& prog, WPARAM, LPARAM) { return extremaSearchCommand(prog, gmaxroutine); },
       {{"global-max", "make the point of largest y current"}}},
      {IDM_GLOBALMIN, [](Program& prog, WPARAM, LPARAM) { return extremaSearchCommand(prog, gminroutine); },
       {{"global-min", "make the point of smallest y current"}}},
      {IDM_NEXTMAX, [](Program& prog, WPARAM, LPARAM) { return extremaSearchCommand(prog, lmaxroutine); },
       {{"next-max", "make the next local maximum current"}}},
      {IDM_NEXTMIN, [](Program& prog, WPARAM, LPARAM) { return extremaSearchCommand(prog, lminroutine); },
       {{"next-min", "make the next local minimum current"}}},
  };
  return table;
}

// Whatever a command changes of the data is one step.
LRESULT DoCommand(Program& prog, WPARAM command, LPARAM lParam) {
  const UndoStep step(prog, command);
  const std::vector<CommandRow>& table = CommandTable();
  const auto row = std::find_if(table.begin(), table.end(), [command](const CommandRow& r) { return r.command == command; });
  return row == table.end() ? 0 : row->handler(prog, command, lParam);
}
