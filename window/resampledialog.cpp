/*
 * Runs the resampling dialog, in which the number of points, the units per sample and the samples
 * per unit follow one another as the user types. A change notice from a field updates the shared
 * choice, and the other two fields are then rewritten from it. OK resamples with the resulting
 * step while the dialog is still open; any other answer goes through the cancel path. The window
 * is refreshed after the dialog closes in either case.
 */
#include "window/resampledialog.h"

#include "core/commands.h"
#include "core/messagebox.h"
#include "core/numtext.h"

#include <string>

#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "window/processcommands.h"
#include "window/program.h"
#include "window/refresh.h"

namespace {

// Takes its text by value because Collapse2 edits in place.
std::string collapsed(std::string text) {
  Collapse2(text);
  return text;
}

std::string exponential(float x) { return collapsed(ftoa(x)); }

std::string engineering(float x) {
  std::string text;
  ftoaS(x, text, 80);
  return collapsed(text);
}

// The dialog's own writes raise change notices too; they must not be taken
// for the user's typing.
void write(ResampDlgState& s, HWND hDlg, int id, const std::string& text) {
  // The change notice arrives while setDlgItemText is still running, so the flag has to be up
  // around the call; command checks it. Without it, each write would be taken as typing and set
  // off further writes.
  s.writing = true;
  dialogs().setDlgItemText(hDlg, id, text);
  s.writing = false;
}

void initialise(Program& prog, ResampDlgState& s, HWND hDlg) {
  // Only the ResampleChoice part is replaced; the writing flag is left alone.
  static_cast<ResampleChoice&>(s) = ResampleStart(prog.graph);
  // Counts are shown as they are: the float-noise rounding would change them.
  write(s, hDlg, kResampNumPointsLine, "Number of Points: " + itoa(static_cast<long>(s.numpoints)));
  write(s, hDlg, kResampNewNumPoints, itoa(static_cast<long>(s.newnumpoints)));
  write(s, hDlg, kResampStartLine, "Starting Value: " + exponential(s.strt));
  write(s, hDlg, kResampStopLine, "Ending Value: " + exponential(s.stp));
  write(s, hDlg, kResampRateLine, "Avg Sample Rate: " + exponential(s.rate));
  write(s, hDlg, kResampUnitsPerSample, exponential(s.rate));
  write(s, hDlg, kResampSamplesPerUnit, exponential(s.newratehz));
}

// The fields the one typed into changes, as they follow it.
void showFollowers(ResampDlgState& s, HWND hDlg, WPARAM typed) {
  // The field being typed into is left out, or its text would be reformatted under the user's
  // hands. Typing a count, for example, rewrites only the two rates.
  if (typed != kResampNewNumPoints) write(s, hDlg, kResampNewNumPoints, itoa(static_cast<long>(s.newnumpoints)));
  if (typed != kResampUnitsPerSample) write(s, hDlg, kResampUnitsPerSample, engineering(s.newrate));
  if (typed != kResampSamplesPerUnit) write(s, hDlg, kResampSamplesPerUnit, engineering(s.newratehz));
}

void fieldEdited(ResampDlgState& s, HWND hDlg, WPARAM id) {
  // The choice is updated first, since showFollowers reads the new values from s.
  ResampleFieldTyped(s, static_cast<int>(id), dialogs().getDlgItemText(hDlg, static_cast<int>(id)));
  showFollowers(s, hDlg, id);
}

bool isField(WPARAM id) { return id == kResampUnitsPerSample || id == kResampSamplesPerUnit || id == kResampNewNumPoints; }

// A choice the dialog does not take only beeps, and the dialog stays.
void ok(Program& prog, const ResampDlgState& s, HWND hDlg) {
  if (!ResampleAccepted(s)) {
    ShowOutcome(prog.hwnd, NotResampled());
    return;
  }
  {
    Hourglass wait(prog);
    // Whichever field was typed into, the step used is s.newrate.
    ShowOutcome(prog.hwnd, ResampleAtStep(prog, s.newrate));
  }
  dialogs().endDialog(hDlg, IDOK);
}

BOOL command(Program& prog, ResampDlgState& s, HWND hDlg, WPARAM id, LPARAM lParam) {
  if (id == IDOK) {
    ok(prog, s, hDlg);
  } else if (id == IDCANCEL) {
    dialogs().endDialog(hDlg, IDCANCEL);
  } else if (id == kResampHelp) {
    helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, IDM_RESAMPLEMIN);
  } else if (isField(id)) {
    // The high word of lParam carries the notice code. Other notices from these fields do nothing
    // but still count as handled.
    if (HIWORD(lParam) == EN_CHANGE && !s.writing) fieldEdited(s, hDlg, id);
  } else {
    return 0;
  }
  return 1;
}

}  // namespace

BOOL ResampDlgProc(Program& prog, ResampDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    initialise(prog, state, hDlg);
    return 1;
  }
  if (message == WM_COMMAND) return command(prog, state, hDlg, wParam, lParam);
  return 0;
}

LRESULT resampleDeltaCommand(Program& prog) {
  if (prog.graph.numelements() == 0) {
    ShowOutcome(prog.hwnd, NotResampled());
    return 0;
  }
  // Taken before the dialog opens, so that the cancel path has the point that was current
  // beforehand.
  const CurrentPoint current = CurrentPoint::Of(prog.graph);
  ResampDlgState state;
  const int answer = dialogs().dialogBox(prog.hwnd, "ResampBox", [&](HWND h, UINT m, WPARAM w, LPARAM l) {
    return ResampDlgProc(prog, state, h, m, w, l);
  });
  // Anything but IDOK counts as cancelled, not just IDCANCEL.
  if (answer != IDOK) ResampleCancelled(prog, current);
  refreshAfterResample(prog, BOX_SHOWAGAIN);
  return 0;
}
