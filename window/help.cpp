// The Help menu and the three small boxes that only say something and close.
#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "window/wndproc.h"

namespace {

constexpr unsigned long kContextHelpTopic = 461;

// Closes on OK or Cancel alone; other commands and messages are reported as not handled.
BOOL AboutDlgProc(HWND dialog, UINT message, WPARAM wParam) {
  if (message == WM_INITDIALOG) return 1;
  if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
    dialogs().endDialog(dialog, 0);
    return 1;
  }
  return 0;
}

}  // namespace

LRESULT contextHelpCommand(Program& prog) {
  helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, kContextHelpTopic);
  return 0;
}

// The topic number passed is 0, so `how` has to be a help command that needs none.
LRESULT helpCommand(Program& prog, UINT how) {
  helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, how, 0);
  return 0;
}

LRESULT aboutCommand(Program& prog, const char* templateName) {
  // The same procedure serves whichever template is named, and the dialog's result is not used.
  dialogs().dialogBox(prog.hwnd, templateName, [](HWND h, UINT m, WPARAM w, LPARAM) { return AboutDlgProc(h, m, w); });
  return 0;
}
