// The note table ("TableBox"): a note, an octave and a scale give a
// frequency, which OK pastes into the generator's frequency field typed
// into last.
#include <string>

#include "core/messagebox.h"
#include "core/numtext.h"
#include "generator/notes.h"
#include "platform/boxes.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "window/generatordialog.h"

namespace {

constexpr std::size_t kMaxText = 512;

HWND Generator(const FunctGenState& s) { return s.host.hDlg; }

// The text is kept in s.freqText as well as shown, because Paste later sends that same string to
// the generator. Call this after any change of note, octave or scale, or the old frequency would
// be pasted.
void ShowFrequency(FunctGenState& s, HWND hDlg) {
  ftoaF2(FindFreq(s.tablePitch, s.octive, s.note), s.freqText, kMaxText);
  dialogs().setDlgItemText(hDlg, kTableFrequency, s.freqText);
}

// The ids of a group must be consecutive, as the choice is stored as an offset from the first: id
// first + 3 stores 3. choice refers to a field of s, so it has to be set before ShowFrequency
// reads it.
void Choose(FunctGenState& s, HWND hDlg, int first, int count, int id, int& choice) {
  dialogs().checkRadioButton(hDlg, first, first + count - 1, id);
  choice = id - first;
  ShowFrequency(s, hDlg);
}

// Only "frequency" can be meant when no frequency field was typed into
// and it is the one the function uses.
int TargetField(const FunctGenState& s) {
  // A frequency field typed into wins, even if others are enabled. A result of 0 tells Paste that
  // there is no target.
  const int typed = s.model.links().wFreqField();
  if (typed == kFieldFreq || typed == kFieldFStart || typed == kFieldFStop) return typed;
  const HWND g = Generator(s);
  if (dialogs().isDlgItemEnabled(g, kFieldFreq) && !dialogs().isDlgItemEnabled(g, kFieldFStart) &&
      !dialogs().isDlgItemEnabled(g, kFieldFStop))
    return kFieldFreq;
  return 0;
}

void Paste(FunctGenState& s, HWND hDlg) {
  const int target = TargetField(s);
  if (target == 0) {
    MessageBoxBeep(hDlg,
                   "Note:\tselecting OK will paste the frequency into the frequency\n\tfield of the function generator "
                   "but a frequency field has\n\tto have been edited recently so that we know which\n\tfrequency field "
                   "to use.",
                   szAppName, MB_ICONINFORMATION);
    // The table stays open with its choices, so the user can edit a frequency field and press OK
    // again.
    return;
  }
  // Also records kFieldFreq when TargetField fell back on it without any typing.
  s.model.links().setFreqField(target);
  dialogs().setDlgItemText(Generator(s), target, s.freqText);
  dialogs().endDialog(hDlg, 0);
}

BOOL TableCommand(FunctGenState& s, HWND hDlg, int id) {
  if (id == kTableNote) ShowFrequency(s, hDlg);
  else if (id >= kFirstOctave && id < kFirstOctave + kNumOctaves) Choose(s, hDlg, kFirstOctave, kNumOctaves, id, s.octive);
  else if (id >= kFirstNote && id < kFirstNote + kNumNotes) Choose(s, hDlg, kFirstNote, kNumNotes, id, s.note);
  else if (id >= kFirstScale && id < kFirstScale + kNumScales) {
    Choose(s, hDlg, kFirstScale, kNumScales, id, s.tablePitch);
    // The scale is shared with the generator, which hears of it at once and not only on OK. Cancel
    // does not take it back. Choose must come first, since it updates the tablePitch sent here.
    windowing().sendMessage(Generator(s), WM_COMMAND, kFunctPitch, s.tablePitch);
  } else if (id == IDOK) Paste(s, hDlg);
  else if (id == IDCANCEL) dialogs().endDialog(hDlg, 0);
  else if (id != kTableFrequency) return 0;  // what is typed there is not pasted
  return 1;
}

}  // namespace

BOOL TableDlgProc(FunctGenState& s, HWND hDlg, UINT message, WPARAM wParam) {
  if (message == WM_INITDIALOG) {
    // The buttons are set from s, so the table opens on the choices held there.
    dialogs().checkRadioButton(hDlg, kFirstOctave, kFirstOctave + kNumOctaves - 1, kFirstOctave + s.octive);
    dialogs().checkRadioButton(hDlg, kFirstScale, kFirstScale + kNumScales - 1, kFirstScale + s.tablePitch);
    dialogs().checkRadioButton(hDlg, kFirstNote, kFirstNote + kNumNotes - 1, kFirstNote + s.note);
    // Checking the buttons computes nothing; this command makes TableCommand work out and show the
    // first frequency, so freqText is filled before OK can paste it.
    windowing().sendMessage(hDlg, WM_COMMAND, kTableNote, 0);
    return 1;
  }
  if (message == WM_CLOSE) {
    dialogs().endDialog(hDlg, 0);
    return 1;
  }
  if (message == WM_COMMAND) return TableCommand(s, hDlg, static_cast<int>(wParam));
  return 0;
}
