// The alpha/beta finder ("FindBox"): a rise and a decay time in, the rates
// of the double-exponential pulse out, and OK to hand them to the
// generator's fields 394 (alpha) and 395 (beta).
#include <string>

#include "core/messagebox.h"
#include "core/numtext.h"
#include "generator/alphabeta.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "window/generatordialog.h"

namespace {

constexpr std::size_t kMaxText = 512;

float FieldValue(HWND hDlg, int id) { return atof2(std::string_view(dialogs().getDlgItemText(hDlg, id)).substr(0, kMaxText)); }

void Search(FunctGenState& s, HWND hDlg) {
  const WaitCursor wait;
  s.rise = FieldValue(hDlg, kFindRise);
  s.decay = FieldValue(hDlg, kFindDecay);
  const Outcome found = FindAlphaBeta(s.rise, s.decay, s.alpha, s.beta);
  ShowOutcome(0, found);  // the finder's messages have never had an owner
  if (!found) return;
  dialogs().setDlgItemText(hDlg, kFindAlpha, ftoa(s.alpha));
  dialogs().setDlgItemText(hDlg, kFindBeta, ftoa(s.beta));
  dialogs().enableDlgItem(hDlg, IDOK, true);
}

// Writing the generator's fields runs their links.
void Hand(const FunctGenState& s) {
  dialogs().setDlgItemText(s.host.hDlg, kFieldOption1, ftoa(s.alpha));
  dialogs().setDlgItemText(s.host.hDlg, kFieldOption2, ftoa(s.beta));
}

}  // namespace

BOOL FindDlgProc(FunctGenState& s, HWND hDlg, UINT message, WPARAM wParam) {
  if (message == WM_INITDIALOG) {
    dialogs().setDlgItemText(hDlg, kFindAlpha, " ");
    dialogs().setDlgItemText(hDlg, kFindBeta, " ");
    dialogs().enableDlgItem(hDlg, IDOK, false);
    return 1;
  }
  if (message == WM_CLOSE) {
    dialogs().endDialog(hDlg, 0);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  switch (wParam) {
    case kFindSearch: Search(s, hDlg); return 1;
    case IDOK: Hand(s); [[fallthrough]];
    case IDCANCEL: windowing().sendMessage(hDlg, WM_CLOSE, 0, 0); return 1;
    default: return 0;
  }
}
