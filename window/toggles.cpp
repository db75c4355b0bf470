// The toggles of the Utility, Setup and Source menus: the boxes, Autosort,
// Large Data and mouse input.
#include "core/commands.h"
#include "core/messagebox.h"
#include "platform/cursor.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "document/modes.h"
#include "window/generatordialog.h"
#include "window/interaction.h"
#include "window/refresh.h"
#include "window/wndproc.h"

namespace {

LRESULT Checked(Program& prog, int id, int on) {
  menus().checkMenuItem(prog.hwnd, id, on != 0);
  return 0;
}

// The zoom window is a window that closes itself when asked; the two boxes
// are dialogs the main window destroys.
enum class CloseBy { Message, Destroying };

struct Box {
  int Program::*flag;
  HWND Program::*handle;
  int menuId;
  CloseBy close;
  void (*record)(Inis&, int);
  HWND (*open)(Program&) = nullptr;  // makes the box when it is turned on
};

// Flag and handle of a box stay equal; the setting follows the flag.
LRESULT ToggleBox(Program& prog, const Box& box) {
  int& on = prog.*box.flag;
  on = !on;
  HWND& handle = prog.*box.handle;
  if (on && box.open && !(handle = box.open(prog))) on = 0;
  if (!on && handle) {
    if (box.close == CloseBy::Message) windowing().sendMessage(handle, WM_CLOSE, 0, 0);
    else windowing().destroyWindow(handle);
  }
  if (!on) handle = 0;
  box.record(prog.ini, on);
  return Checked(prog, box.menuId, on);
}

}  // namespace

LRESULT zoomBoxCommand(Program& prog) {
  return ToggleBox(prog, {&Program::bZoomBox, &Program::hwndZoom, IDM_ZOOMBOX, CloseBy::Message,
                          [](Inis& ini, int on) { ini.setzoombox(on); }, OpenZoomBox});
}

LRESULT posBoxCommand(Program& prog) {
  return ToggleBox(prog, {&Program::bPosBox, &Program::hDlgPosBox, IDM_POSBOX, CloseBy::Destroying,
                          [](Inis& ini, int on) { ini.setposbox(on); }, OpenPositionBox});
}

LRESULT functBoxCommand(Program& prog) {
  return ToggleBox(prog, {&Program::bFunctBox, &Program::hDlgFunctBox, IDM_FUNCTBOX, CloseBy::Destroying,
                          [](Inis& ini, int on) { ini.setfunctgen(on); }, OpenFunctBox});
}

LRESULT autosortCommand(Program& prog) {
  const bool on = !prog.bAutoSort;
  Checked(prog, IDM_AUTOSORT, on);
  if (on) {
    {
      const Hourglass wait(prog);
      ShowOutcome(prog.hwnd, SetAutoSort(prog, on));
    }
    RepaintNow(prog);
  } else {
    ShowOutcome(prog.hwnd, SetAutoSort(prog, on));
  }
  ZoomUpdate(prog, BOX_SHOWAGAIN);
  return 0;
}

LRESULT setLargeDataCommand(Program& prog, bool on) {
  SetLargeData(prog, on);
  return Checked(prog, IDM_LARGEDATA, on);
}

LRESULT largeDataCommand(Program& prog) { return setLargeDataCommand(prog, !prog.ini.getlarge()); }

LRESULT mouseCommand(Program& prog) {
  prog.bMouse = !prog.bMouse;
  if (prog.bMouse) prog.bMouse = cursors().mousePresent();
  Checked(prog, IDM_MOUSE, prog.bMouse);
  windowing().invalidate(prog.hwnd, true);
  return 0;
}
