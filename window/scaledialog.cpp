/*
 * Shows the present extent of the data in six fields and maps the data onto the extent typed
 * there. Opening fills s.g from the graph and copies it to s.l; after that a notice of a field
 * rereads that field alone into s.l, and both OK buttons work from s.g and s.l without reading the
 * fields. The state belongs to one opening and is gone when scaleToCommand returns.
 */
#include "window/scaledialog.h"

#include "core/commands.h"
#include "core/messagebox.h"
#include "core/numtext.h"
#include "document/scaling.h"

#include "platform/dialogs.h"
#include "platform/help.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "window/program.h"
#include "window/refresh.h"

namespace {

const char* const kRectLabels[kScaleFields] = {"Xmin:", "Xmax:", "Ymin:", "Ymax:", "Zmin:", "Zmax:"};
const char* const kPolarLabels[kScaleFields] = {"Tmin:", "Tmax:", "Rmin:", "Rmax:", "Pmin:", "Pmax:"};

// The field ids must be consecutive and in the order of the labels, for an id less
// kScaleFirstField is the index into the extent: the first id plus 3 is Ymax, or Rmax with polar
// data.
bool isField(WPARAM id) { return id >= kScaleFirstField && id < kScaleFirstField + kScaleFields; }

// The fields' own notices at opening read their texts back; the extent is
// taken as it is afterwards, so that OK at once maps each axis onto itself.
void initialise(Program& prog, ScaleDlgState& s, HWND hDlg) {
  const char* const* labels = prog.wData == kPolarData ? kPolarLabels : kRectLabels;
  for (int k = 0; k < kScaleFields; ++k) dialogs().setDlgItemText(hDlg, kScaleFirstLabel + k, labels[k]);
  s.g = GraphExtent(prog.graph);
  for (int k = 0; k < kScaleFields; ++k) {
    dialogs().setDlgItemText(hDlg, kScaleFirstField + k, ftoa(s.g[k]));
    s.l[k] = s.g[k];
  }
}

void scale(Program& prog, const ScaleDlgState& s, HWND hDlg, bool fitAxes) {
  {
    // The inner block ends the hourglass before the rescale command is sent or the dialog ended.
    Hourglass wait(prog);
    ShowOutcome(prog.hwnd, ScaleTo(prog, s.l, s.g));
  }
  if (fitAxes) windowing().sendMessage(prog.hwnd, WM_COMMAND, IDM_RESCALE, 0);
  dialogs().endDialog(hDlg, 0);
}

BOOL command(Program& prog, ScaleDlgState& s, HWND hDlg, WPARAM id) {
  if (isField(id)) {
    s.l[id - kScaleFirstField] = TypedLimit(dialogs().getDlgItemText(hDlg, static_cast<int>(id)));
    return 0;
  }
  switch (id) {
    case IDOK: scale(prog, s, hDlg, false); return 1;
    case kScaleOkAuto: scale(prog, s, hDlg, true); return 1;
    case IDCANCEL: dialogs().endDialog(hDlg, 0); return 1;
    case kScaleHelp: helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, IDM_SCALETO); return 0;
    default: return 0;
  }
}

}  // namespace

BOOL ScaleDlgProc(Program& prog, ScaleDlgState& state, HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    initialise(prog, state, hDlg);
    return 1;
  }
  if (message == WM_COMMAND) return command(prog, state, hDlg, wParam);
  // Closing the box takes the Cancel path, so the data stay as they are.
  if (message == WM_CLOSE) command(prog, state, hDlg, IDCANCEL);
  return 0;
}

LRESULT scaleToCommand(Program& prog) {
  ScaleDlgState state;
  dialogs().dialogBox(prog.hwnd, "ScaleBox", [&](HWND h, UINT m, WPARAM w, LPARAM l) {
    return ScaleDlgProc(prog, state, h, m, w, l);
  });
  StandardRefresh(prog);
  return 0;
}
