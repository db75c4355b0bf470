// The three editing modes, chosen from the menu or the keys, or cycled with
// the right mouse button.
#include "core/commands.h"
#include "core/messagebox.h"
#include "document/modes.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "process/sort.h"
#include "window/refresh.h"
#include "window/wndproc.h"

namespace {

bool IsEditingMode(unsigned mode) { return mode >= kInsertMode && mode <= kLineMode; }

void UncheckAllModes(Program& prog) {
  for (int id = kInsertMode; id <= static_cast<int>(kLineMode); ++id) menus().checkMenuItem(prog.hwnd, id, false);
}

// Edit and line mode need the points in order when Autosort is on; the
// right button sorts only once the position box has been told.
void SortForMode(Program& prog) {
  if (prog.bAutoSort && prog.wMode != kInsertMode) ShowOutcome(prog.hwnd, sortpoints(prog.graph));
}

void ApplyMode(Program& prog) {
  prog.graph.setmode(prog.wMode);
  menus().checkMenuItem(prog.hwnd, prog.wMode, true);
}

}  // namespace

LRESULT modeCommand(Program& prog, WPARAM command) {
  prog.wMode = static_cast<std::uint16_t>(prog.graph.mode());
  if (IsEditingMode(prog.wMode)) {
    menus().checkMenuItem(prog.hwnd, prog.wMode, false);
    if (prog.wMode != command) {
      prog.oldwMode = prog.wMode;
      prog.wMode = command;
    }
  } else {
    UncheckAllModes(prog);
    prog.wMode = prog.oldwMode = command;
  }
  menus().checkMenuItem(prog.hwnd, prog.wMode, true);
  ShowOutcome(prog.hwnd, SetEditingMode(prog, prog.wMode));
  StandardRefresh(prog);
  return 0;
}

// Flips between the last two modes; with only one mode used so far it
// steps on to the next.
LRESULT OnRightButton(Program& prog, LPARAM lParam) {
  if (!prog.bMouse) return 0;
  prog.wMode = static_cast<std::uint16_t>(prog.graph.mode());
  if (IsEditingMode(prog.wMode)) {
    menus().checkMenuItem(prog.hwnd, prog.wMode, false);
    std::swap(prog.wMode, prog.oldwMode);
    if (prog.wMode == prog.oldwMode) prog.wMode = prog.wMode == kLineMode ? kInsertMode : prog.wMode + 1;
  } else {
    prog.wMode = prog.oldwMode = kInsertMode;
    UncheckAllModes(prog);
  }
  ApplyMode(prog);
  PositionBoxUpdate(prog);
  SortForMode(prog);
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN, lParam);
  return 0;
}
