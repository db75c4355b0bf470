// The keyboard cursor in the main window: the keys' work is the
// interaction room's; the window repaints and tells the boxes.
#include <optional>

#include "core/commands.h"
#include "interact/cursorkeys.h"
#include "platform/drawing.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "window/interaction.h"
#include "window/refresh.h"

namespace {

// The Shift keys that walk to the ends or a page away may mark many points.
bool IsLongWalk(WPARAM command) { return command >= IDM_EXTENDHOME && command <= IDM_EXTENDPAGEDOWN; }

}  // namespace

LRESULT cursorroutine(Program& prog, WPARAM command) {
  std::optional<Hourglass> wait;
  if (IsLongWalk(command)) wait.emplace(prog);
  CursorOutcome outcome;
  {
    std::unique_ptr<DeviceContext> dc = drawing().getDC(prog.hwnd);
    outcome = cursorStep(prog.graph, dc.get(), prog.plotView(), command);
  }
  if (outcome.resend) {
    windowing().sendMessage(prog.hwnd, WM_COMMAND, static_cast<WPARAM>(outcome.resend), 0);
    return 0;
  }
  if (outcome.repaint) RepaintNow(prog);
  if (!outcome.notify) return 0;
  if (prog.bPosBox) windowing().sendMessage(prog.hDlgPosBox, WM_COMMAND, BOX_NEWCURRENT, 0);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  return 0;
}
