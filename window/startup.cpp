// Start-up: the tools, the main window, the settings replayed as commands,
// and the message loop.
#include "core/commands.h"
#include "core/messagebox.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "platform/windows.h"
#include "resources/resources.h"
#include "window/filecommands.h"
#include "window/settingscommands.h"
#include "window/wndproc.h"

namespace {

LRESULT Send(Program& prog, WPARAM command) { return windowing().sendMessage(prog.hwnd, WM_COMMAND, command, 0); }

// The settings, sent to the window as the commands that set them; the box
// and Autosort commands toggle, so they go only when the setting is on;
// Large Data is set as the file has it, for a run before may have left it on.
void ReplaySettings(Program& prog) {
  const Inis& ini = prog.ini;
  Send(prog, IDM_NEW);
  Send(prog, static_cast<WPARAM>(ini.getmode()));
  if (ini.getposbox()) Send(prog, IDM_POSBOX);
  if (ini.getzoombox()) Send(prog, IDM_ZOOMBOX);
  if (ini.getsort()) Send(prog, IDM_AUTOSORT);
  if (ini.getfunctgen()) Send(prog, IDM_FUNCTBOX);
  setLargeDataCommand(prog, ini.getlarge());
  Send(prog, static_cast<WPARAM>(ini.getplot()));
  Send(prog, static_cast<WPARAM>(ini.getdata()));
  Send(prog, static_cast<WPARAM>(ini.getline()));
  Send(prog, static_cast<WPARAM>(ini.getpoint()));
  Send(prog, static_cast<WPARAM>(ini.getdeg()));
}

// The four axis-limit labels, in the order they are made.
void ShowLabels(Program& prog) {
  prog.button[0].show(prog.hwnd, IDM_LABELXMIN, "0");
  prog.button[2].show(prog.hwnd, IDM_LABELYMIN, "0");
  prog.button[1].show(prog.hwnd, IDM_LABELXMAX, "1");
  prog.button[3].show(prog.hwnd, IDM_LABELYMAX, "1");
}

}  // namespace

LRESULT OnCreate(Program& prog) {
  menus().checkMenuItem(prog.hwnd, IDM_MOUSE, prog.bMouse);
  ShowLabels(prog);
  prog.axisrect = Rects(0, 1, 0, 1);
  prog.bNeedSave = 0;
  loadSettings(prog);
  ReplaySettings(prog);
  applySettingsColors(prog);
  if (!prog.lpGszCmdLine.empty()) OpenNamedFile(prog, prog.lpGszCmdLine);
  return 0;
}

HWND CreateMainWindow(Program& prog, const std::string& commandLine) {
  os().setResources(ProgramResources());
  prog.tools.create();
  prog.lpGszCmdLine = commandLine;
  const HWND hwnd = windowing().createMainWindow(szAppName, "Quorda",
                                          [&prog](HWND h, UINT m, WPARAM w, LPARAM l) { return WndProc(prog, h, m, w, l); });
  DoCaption(hwnd, prog.doc.szRealFileName.c_str());
  windowing().showWindow(hwnd);
  windowing().updateWindow(hwnd);
  menus().setAccelerators(hwnd, "MenuAccelerators", prog.AccelStatus == 1);
  return hwnd;
}

void DisableAccelerator(Program& prog) {
  prog.AccelStatus = 0;
  menus().setAccelerators(prog.hwnd, "MenuAccelerators", false);
}

void EnableAccelerator(Program& prog) {
  prog.AccelStatus = 1;
  menus().setAccelerators(prog.hwnd, "MenuAccelerators", true);
}

int WinMain(Program& prog, const std::string& commandLine) {
  CreateMainWindow(prog, commandLine);
  return windowing().messageLoop();
}
