#include "window/anglecommands.h"

#include "core/commands.h"
#include "core/messagebox.h"
#include "core/numtext.h"
#include "document/datatype.h"

#include <string>

#include "platform/messages.h"
#include "platform/windows.h"
#include "window/refresh.h"

namespace {

// The x-limit labels show angles too.
void convertXLabels(Program& prog, float factor) {
  for (int j = 0; j < 2; ++j) {
    Button& label = prog.button[static_cast<std::size_t>(j)];
    if (!label.IsActive()) continue;
    std::string text;
    ftoaS(factor * atof2(label.gettext()), text, 512);
    label.settext(text);
  }
}

}  // namespace

// The unit command comes with lParam 1: it only updates the position box,
// for the rescale at the end repaints everything.
LRESULT deg2radroutine(Program& prog, float factor, WPARAM angleUnit) {
  ShowOutcome(prog.hwnd, ConvertAngleUnit(prog, factor, angleUnit));
  windowing().sendMessage(prog.hwnd, WM_COMMAND, angleUnit, 1);
  convertXLabels(prog, factor);
  windowing().sendMessage(prog.hwnd, WM_COMMAND, IDM_RESCALE, 0);
  ZoomUpdate(prog, BOX_NEWCURRENT);
  return 0;
}
