#include "window/calccommands.h"

#include "core/commands.h"
#include "core/messagebox.h"

#include "platform/messages.h"
#include "platform/windows.h"
#include "process/calc.h"
#include "window/refresh.h"

namespace {

using PointOperation = int (*)(Graph&, const Points&, bool, Outcome&);

// The plotted range stays as it was, so the points are drawn anew in it;
// the current point may have moved, the position box shows it again.
LRESULT pointCommand(Program& prog, PointOperation operation, const Points& direction) {
  prog.wMode = static_cast<std::uint16_t>(prog.graph.mode());
  int changed;
  {
    Hourglass wait(prog);
    Outcome told;
    changed = operation(prog.graph, direction, prog.bAutoSort, told);
    ShowOutcome(prog.hwnd, told);
  }
  if (changed) prog.bNeedSave = 1;
  RepaintNow(prog);
  ZoomUpdate(prog, BOX_SHOWAGAIN);
  PositionBoxNotice(prog, BOX_SHOWAGAIN);
  return 0;
}

}  // namespace

LRESULT flipCommand(Program& prog, const Points& axis) { return pointCommand(prog, FlipValues, axis); }

LRESULT swapCommand(Program& prog, const Points& pair) { return pointCommand(prog, SwapAxes, pair); }

// The new data type relabels the position box and fits the axes to the
// converted data.
LRESULT polarConversionCommand(Program& prog, PolarConversion convert, WPARAM dataType) {
  int changed;
  {
    Hourglass wait(prog);
    Outcome told;
    changed = convert(prog.graph, prog.degree, prog.bAutoSort, told);
    ShowOutcome(prog.hwnd, told);
  }
  if (changed) prog.bNeedSave = 1;
  windowing().sendMessage(prog.hwnd, WM_COMMAND, dataType, 0);
  StandardRefresh(prog);
  return 0;
}
