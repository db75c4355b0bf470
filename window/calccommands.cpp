#include "window/calccommands.h"

#include "core/commands.h"
#include "core/messagebox.h"

#include "platform/messages.h"
#include "platform/windows.h"
#include "document/calc.h"
#include "window/refresh.h"

namespace {

// The plotted range stays as it was, so the points are drawn anew in it;
// the current point may have moved, the position box shows it again.
LRESULT pointCommand(Program& prog, Outcome (*operation)(Document&, const Points&), const Points& direction) {
  prog.wMode = static_cast<std::uint16_t>(prog.graph.mode());
  {
    Hourglass wait(prog);
    ShowOutcome(prog.hwnd, operation(prog, direction));
  }
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN);
  PositionBoxNotice(prog, BOX_SHOWAGAIN);
  return 0;
}

}  // namespace

LRESULT flipCommand(Program& prog, const Points& axis) { return pointCommand(prog, Flip, axis); }

LRESULT swapCommand(Program& prog, const Points& pair) { return pointCommand(prog, Swap, pair); }

// The new data type (already the document's) relabels the position box and
// fits the axes to the converted data.
LRESULT polarConversionCommand(Program& prog, Outcome (*convert)(Document&), WPARAM dataType) {
  {
    Hourglass wait(prog);
    ShowOutcome(prog.hwnd, convert(prog));
  }
  windowing().sendMessage(prog.hwnd, WM_COMMAND, dataType, 0);
  StandardRefresh(prog);
  return 0;
}
