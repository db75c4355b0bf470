#include "batch/fallback.h"

#include "core/graph.h"
#include "files/choosers.h"
#include "platform/dialogs.h"
#include "platform/messages.h"
#include "platform/windows.h"

namespace {

// A step that told of a failure, beeped without a word, refused its
// dialog's values or never showed its dialog has failed; the tool adds a
// line of its own only where the program said nothing.
bool Succeeded(const StepTally& t, const StepRow& row, std::ostream& err) {
  if (t.failures || t.grayed) return false;
  if (t.beeps > t.iconBoxes) {
    err << row.name << ": only beeped\n";
    return false;
  }
  if (t.refused || t.strangers) {
    err << row.name << ": the dialog did not take the values\n";
    return false;
  }
  if (row.dialog && !t.dialogs) {
    err << row.name << ": no " << row.dialog << " dialog came up\n";
    return false;
  }
  return true;
}

}  // namespace

Fallback::Fallback(std::ostream& err, bool yes) : err(err), platform(err) { platform.answer = yes ? IDYES : IDNO; }

void Fallback::begin(const Step* step) { platform.begin(step); }

bool Fallback::take(Program& prog, const Step& step) {
  const StepRow& row = *step.row;
  if (!row.toggle || !(prog.*row.toggle)) windowing().sendMessage(prog.hwnd, WM_COMMAND, row.command, 0);
  platform.answerModeless();
  return Succeeded(platform.tally(), row, err);
}

DataType Fallback::chosenKind(const DataType& now, int kindButton, int separatorButton) {
  Graph holder;
  holder.setformat(now);
  SaveDlgState state;
  const HWND extras = dialogs().createDialog(0, "FileSave", [&](HWND h, UINT m, WPARAM w, LPARAM l) {
    return FileSaveDlgProc(holder, state, h, m, w, l);
  });
  platform.chooseKind(extras, kindButton, separatorButton);
  windowing().sendMessage(extras, WM_COMMAND, IDOK, 0);
  windowing().destroyWindow(extras);
  return holder.getformat();
}
