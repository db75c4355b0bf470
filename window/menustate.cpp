// Graying and checking the menu each time it opens.
#include "platform/menus.h"
#include "window/wndproc.h"

namespace {

void Enable(Program& prog, int id, bool on) { menus().enableMenuItem(prog.hwnd, id, on); }
void Check(Program& prog, int id, bool on) { menus().checkMenuItem(prog.hwnd, id, on); }

void ModeItems(Program& prog) {
  for (int id = kInsertMode; id <= static_cast<int>(kLineMode); ++id) Check(prog, id, id == prog.wMode);
}

void DataItems(Program& prog, long n) {
  for (int id : {21, 22, 23}) Enable(prog, id, n > 1);
  for (int id : {161, 162, 163, 164, 3, 12}) Enable(prog, id, n > 0);
  for (int id : {75, 76, 77}) Enable(prog, id, n > 0);
  Enable(prog, 33, n > 1);
}

void ToggleItems(Program& prog) {
  Check(prog, 10, prog.bMouse);
  Check(prog, 43, prog.bAutoSort);
  Check(prog, 41, prog.bPosBox);
  Check(prog, 40, prog.bZoomBox);
  Check(prog, 72, prog.bFunctBox);
}

void AngleItems(Program& prog) {
  const bool polar = prog.wData == 57;
  const bool radians = prog.degree == 1.0f;
  Enable(prog, 44, polar);
  Enable(prog, 46, polar);
  Check(prog, 44, polar && !radians);
  Check(prog, 46, polar && radians);
  Enable(prog, 52, polar && radians);
  Enable(prog, 53, polar && !radians);
}

void TypeItems(Program& prog) {
  Check(prog, 54, prog.wPlot == 54);
  Check(prog, 55, prog.wPlot == 55);
  Check(prog, 56, prog.wData == 56);
  Check(prog, 57, prog.wData == 57);
  Enable(prog, 50, prog.wData == 56);
  Enable(prog, 49, prog.wData == 57);
}

// Paste needs something pasteable on the clipboard, Play a sound device;
// until the program can ask for either, both stay gray.
void DeviceItems(Program& prog) {
  Enable(prog, 19, false);
  Enable(prog, 4, false);
  Enable(prog, 170, true);
}

void SizeItems(Program& prog) {
  for (int id = 176; id <= 179; ++id) Check(prog, id, id == prog.tools.wLineSize);
  for (int id = 172; id <= 175; ++id) Check(prog, id, id == 171 + prog.tools.wPointSize);
}

}  // namespace

void OnInitMenu(Program& prog) {
  const long n = prog.graph.numelements();
  prog.wMode = static_cast<std::uint16_t>(prog.graph.mode());
  ModeItems(prog);
  DataItems(prog, n);
  ToggleItems(prog);
  AngleItems(prog);
  TypeItems(prog);
  DeviceItems(prog);
  SizeItems(prog);
}
