// Graying and checking the menu each time it opens.
#include "core/commands.h"
#include "document/availability.h"
#include "platform/menus.h"
#include "platform/waveout.h"
#include "window/clipboardcommands.h"
#include "window/undocommands.h"
#include "window/wndproc.h"

namespace {

void Enable(Program& prog, int id, bool on) { menus().enableMenuItem(prog.hwnd, id, on); }
void Check(Program& prog, int id, bool on) { menus().checkMenuItem(prog.hwnd, id, on); }

void ModeItems(Program& prog) {
  // The mode values double as menu command ids. Each pass sets or clears one mark, so the previous
  // mode's mark goes without being remembered; a wMode outside the range leaves all of them
  // unchecked.
  for (int id = kInsertMode; id <= static_cast<int>(kLineMode); ++id) Check(prog, id, id == prog.wMode);
}

// What the data allows, by the rule the command-line tool checks too.
void DataItems(Program& prog) {
  for (int id : DataDependentCommands()) Enable(prog, id, CommandAvailable(prog, static_cast<WPARAM>(id)));
}

void ToggleItems(Program& prog) {
  Check(prog, IDM_MOUSE, prog.bMouse);
  Check(prog, IDM_AUTOSORT, prog.bAutoSort);
  Check(prog, IDM_POSBOX, prog.bPosBox);
  Check(prog, IDM_ZOOMBOX, prog.bZoomBox);
  Check(prog, IDM_FUNCTBOX, prog.bFunctBox);
  Check(prog, IDM_LARGEDATA, prog.ini.getlarge());
}

void AngleChecks(Program& prog) {
  const bool polar = prog.wData == kPolarData;
  // Radians means a degree of exactly 1.0f; any other value counts as degrees. With rectangular
  // data both marks are cleared, since neither unit applies.
  const bool radians = prog.degree == 1.0f;
  Check(prog, IDM_DEGREES, polar && !radians);
  Check(prog, IDM_RADIANS, polar && radians);
}

void TypeChecks(Program& prog) {
  Check(prog, IDM_RECTPLOT, prog.wPlot == kRectPlot);
  Check(prog, IDM_POLARPLOT, prog.wPlot == kPolarPlot);
  Check(prog, IDM_RECTDATA, prog.wData == kRectData);
  Check(prog, IDM_POLARDATA, prog.wData == kPolarData);
}

// Paste needs something pasteable on the clipboard, Play a sound device.
void DeviceItems(Program& prog) {
  Enable(prog, IDM_PASTE, ClipboardPasteable());
  Enable(prog, IDM_PLAYSOUND, waveOut().waveOutGetNumDevs() > 0);
  Enable(prog, IDM_SOUNDDEVICE, true);
}

void SizeItems(Program& prog) {
  for (int id = IDM_LINEWIDTH1; id <= IDM_LINEWIDTH4; ++id) Check(prog, id, id == prog.tools.wLineSize);
  // The line width is compared as a command id, but the point size is not: PointSizeIndex has to
  // turn the id into the form that wPointSize holds.
  for (int id = IDM_POINTSIZE1; id <= IDM_POINTSIZE7; ++id) Check(prog, id, PointSizeIndex(id) == prog.tools.wPointSize);
}

}  // namespace

void OnInitMenu(Program& prog) {
  // The graph's own mode is the one that counts. wMode is refreshed from it first because
  // ModeItems reads wMode, which would otherwise check a stale mode.
  prog.wMode = static_cast<std::uint16_t>(prog.graph.mode());
  ModeItems(prog);
  DataItems(prog);
  ToggleItems(prog);
  AngleChecks(prog);
  TypeChecks(prog);
  DeviceItems(prog);
  SizeItems(prog);
  UndoMenuItems(prog);
}
