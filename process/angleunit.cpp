/*
 * Switches the factor for reading angles and refreshes what shows them; the menu's route stores
 * the choice first, then joins the common one.
 */
#include "process/angleunit.h"

#include "core/refresh.h"
#include "platform/messages.h"

LRESULT degradroutine(Program& prog, WPARAM command, LPARAM lParam) {
  // Any other command keeps the factor but still refreshes.
  if (command == 44) prog.degree = kDegree;
  if (command == 46) prog.degree = 1.0f;
  if (prog.bPosBox) {
    const bool current = prog.graph.isselected() && prog.graph.mode() == kEditMode;
    os().sendMessage(prog.hDlgPosBox, WM_COMMAND, current ? 148 : 149, 0);
  }
  if (lParam == 0) {
    RepaintNow(prog);
    ZoomUpdate(prog, 148);
  }
  return 0;
}

LRESULT angleUnitCommand(Program& prog, WPARAM command, LPARAM lParam) {
  prog.ini.setdeg(command);
  return degradroutine(prog, command, lParam);
}
