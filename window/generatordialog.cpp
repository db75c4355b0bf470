/*
 * Connects the box's controls with the generator model. BoxCommand sorts control ids into model
 * calls, and the model answers through FunctBoxHost, which writes to the controls. The two share
 * the host's writing flag, which keeps texts set by the model from coming back as typed ones. The
 * state outlives the window: opening attaches the host to the model and closing detaches it. View
 * and OK both draw in the main window through the same kind of painter.
 */
#include "window/generatordialog.h"

#include <algorithm>

#include "core/commands.h"
#include "core/messagebox.h"
#include "document/generating.h"
#include "generator/shapes.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/help.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "view/draw.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/undocommands.h"

namespace {

// The ids form three blocks of ten, of which only the first kNumRows are buttons. Offset 12, for
// example, is place 2 of the second block, and offset 30 is already outside.
bool IsFunctionButton(int id) {
  return id >= kFirstFunctionButton && id < kFirstFunctionButton + 30 && (id - kFirstFunctionButton) % 10 < kNumRows;
}
bool IsColumnMode(int id) { return (id >= kCol2None && id <= kCol2Envelope) || (id >= kCol3None && id <= kCol3Envelope); }
bool IsForwarded(int id) {
  switch (id) {
    case IDM_INSERTMODE: case IDM_EDITMODE: case IDM_LINEMODE: case IDM_ZOOMBOX: case IDM_POSBOX: case IDM_AUTOSORT:
    case IDM_SMOOTH: case IDM_UNSMOOTH: case IDM_FUNCTBOX: case IDM_NEXTMAX: case IDM_NEXTMIN: return true;
    default: return false;
  }
}

// An id outside the range, such as the 0 that showMode passes, releases the whole group.
void CheckFGRadioButton(HWND hDlg, int first, int last, int id) {
  for (int b = first; b <= last; ++b) dialogs().setDlgButtonPushed(hDlg, b, b == id);
}

// The model, told first where the keyboard focus is, as its links follow by it.
GeneratorModel& Focused(FunctGenState& s, HWND hDlg) {
  s.model.setFocus(dialogs().getDlgItemFocus(hDlg));
  return s.model;
}

BOOL InitDialog(FunctGenState& s, HWND hDlg) {
  // The handle comes first, because the host's methods write to it once the model is attached and
  // opened.
  s.host.hDlg = hDlg;
  s.model.attach(&s.host);
  Focused(s, hDlg).open();
  return 1;
}

void DrawPreview(Program& prog, const Graph& g, const ColorRefs& color) {
  if (g.numelements() == 0) return;
  if (std::unique_ptr<DeviceContext> dc = drawing().getDC(prog.hwnd)) drawgraph(*dc, g, prog.plotView(), 0, color);
}

// Erasing means drawing the given graph again in the background colour; no repaint is involved.
// The painter keeps a reference to prog.
PreviewPainter Painter(Program& prog) {
  return [&prog](const Graph& g, bool erase) { DrawPreview(prog, g, erase ? prog.tools.RGBBckgrnd : prog.tools.RGBFunct); };
}

// What the making tells has no owner.
BOOL View(Program& prog, FunctGenState& s) {
  const Hourglass wait(prog);
  ShowOutcome(0, Preview(s.model, prog.degree, Painter(prog)));
  return 1;
}

void Close(HWND hDlg) { windowing().sendMessage(hDlg, WM_CLOSE, 0, 0); }

BOOL Ok(Program& prog, FunctGenState& s, HWND hDlg) {
  // Constructed before Generate and alive until the function returns, so the step spans the whole
  // change.
  const UndoStep step(prog, IDM_FUNCTBOX);
  {
    const Hourglass wait(prog);
    ShowOutcome(0, Generate(prog, s.model, Painter(prog)));
  }
  // The close message is handled before this returns, so the box has been taken down by the time
  // the main window is repainted. This happens whatever Generate reported.
  Close(hDlg);
  windowing().invalidate(prog.hwnd, true);
  windowing().updateWindow(prog.hwnd);
  return 0;
}

// Closing clears the box's flag and its setting, so that Save Settings
// does not store it as open.
BOOL OnCloseBox(Program& prog, FunctGenState& s, HWND hDlg) {
  prog.bFunctBox = 0;
  prog.hDlgFunctBox = 0;
  prog.ini.setfunctgen(0);
  menus().checkMenuItem(prog.hwnd, IDM_FUNCTBOX, false);
  s.model.preview().empty();
  // Detached before the window is destroyed, so that the model no longer shows anything through a
  // dead handle.
  s.model.attach(nullptr);
  windowing().destroyWindow(hDlg);
  return 1;
}

// The dialog is modal, so the references held by the lambda last as long as it needs them. The
// lambda adds the state and drops lParam, which these procedures do not take.
BOOL OpenModal(FunctGenState& s, HWND hDlg, const char* templateName, BOOL (*proc)(FunctGenState&, HWND, UINT, WPARAM)) {
  dialogs().dialogBox(hDlg, templateName, [&s, proc](HWND h, UINT m, WPARAM w, LPARAM) { return proc(s, h, m, w); });
  return 1;
}

// Gives 0 for an id that no branch knows. The pitch taken from lParam is held to 0 to 2, so 5
// becomes 2.
BOOL BoxCommand(Program& prog, FunctGenState& s, HWND hDlg, int id, LPARAM lParam) {
  if (IsForwarded(id)) {
    windowing().sendMessage(prog.hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
    return 1;
  }
  if (IsFunctionButton(id)) Focused(s, hDlg).chooseFunction(id);
  else if (IsColumnMode(id)) Focused(s, hDlg).chooseMode(id);
  else if (id >= kPasteAdditive && id <= kPasteInterdigitate) s.model.choosePaste(id);
  else if (id == kOption1Button || id == kOption2Button) Focused(s, hDlg).pressOption(id);
  else if (id >= kFirstLockBox && id < kFirstLockBox + kNumLocks) Focused(s, hDlg).toggleLock(id);
  else if (id >= kFieldStart && id <= kFieldOption2) {
    // Text set by showText arrives here with writing on and is ignored. The finder writes the
    // option fields directly, without the flag, so its values are followed as if typed.
    if (HIWORD(lParam) == EN_UPDATE && !s.host.writing) Focused(s, hDlg).changeText(id, dialogs().getDlgItemText(hDlg, id));
  } else if (id == kFunctView) return View(prog, s);
  else if (id == IDOK) return Ok(prog, s, hDlg);
  else if (id == IDCANCEL) {
    s.model.preview().empty();
    Close(hDlg);
  } else if (id == kFunctHelp) helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, IDM_FUNCTBOX);
  else if (id == kFunctTable) return OpenModal(s, hDlg, "TableBox", TableDlgProc);
  else if (id == kFunctFind) return OpenModal(s, hDlg, "FindBox", FindDlgProc);
  else if (id == kFunctPitch) s.model.setPitch(std::clamp(LOWORD(lParam), 0, 2));
  else return 0;
  return 1;
}

}  // namespace

void FunctBoxHost::showText(int id, const std::string& text) {
  // The earlier value is restored instead of false, so a nested call leaves the flag on until the
  // outer one has finished.
  const bool before = writing;
  writing = true;
  dialogs().setDlgItemText(hDlg, id, text);
  writing = before;
}

void FunctBoxHost::showOptionChecks(bool option1, bool option2) {
  dialogs().checkDlgButton(hDlg, kOption1Button, option1);
  dialogs().checkDlgButton(hDlg, kOption2Button, option2);
}

void FunctBoxHost::showLock(int k, bool on) { dialogs().checkDlgButton(hDlg, kFirstLockBox + k, on); }

void FunctBoxHost::enableFields() {
  for (int k = 0; k < kNumLocks; ++k) {
    const bool used = model.offersLock(k);
    // Label, field and lock box number k lie at the same offset in three parallel runs of ids.
    for (int id : {kFirstFieldLabel + k, kFieldStart + k, kFirstLockBox + k}) dialogs().enableDlgItem(hDlg, id, used);
  }
  for (int button : {kOption1Button, kOption2Button}) {
    const bool used = model.offersOption(button);
    dialogs().enableDlgItem(hDlg, button, used);
    // The field is found by the button's distance from the first one, so option buttons and option
    // fields must be numbered with the same spacing.
    dialogs().enableDlgItem(hDlg, kFieldOption1 + button - kOption1Button, used);
    dialogs().setDlgItemText(hDlg, button, model.optionLabel(button));
  }
}

// The function's button shows "o"; the fields it uses are offered, and the
// finder only for the double exponential.
void FunctBoxHost::showFunction(int previous, int button) {
  // Blanked before the new mark is set, so that choosing the same button again still ends with its
  // "o".
  dialogs().setDlgItemText(hDlg, previous, " ");
  const int first = FirstButtonOf(model.column());
  CheckFGRadioButton(hDlg, first, first + kNumRows - 1, button);
  enableFields();
  dialogs().setDlgItemText(hDlg, button, "o");
  const bool doubleExp = model.row() == kDoubleExpRow;
  dialogs().enableDlgItem(hDlg, kFunctFind, doubleExp);
  // Must follow enableFields, which may have just enabled this field. For the double exponential
  // its decision stands.
  if (!doubleExp) dialogs().enableDlgItem(hDlg, kFieldOption2, false);
}

// "none" releases the column's function buttons; the other modes push its
// function again.
void FunctBoxHost::showMode(int column) {
  const int none = NoneOf(column), mode = model.modeOf(column);
  // The three modes of a column have consecutive ids, beginning with "none".
  dialogs().checkRadioButton(hDlg, none, none + 2, mode);
  const int first = FirstButtonOf(column);
  CheckFGRadioButton(hDlg, first, first + kNumRows - 1, mode == none ? 0 : model.functionOf(column));
}

void FunctBoxHost::showPaste(int button) { dialogs().checkRadioButton(hDlg, kPasteAdditive, kPasteInterdigitate, button); }

void FunctBoxHost::tell(const Outcome& told) { ShowOutcome(hDlg, told); }

FunctGenState& GenState(Program& prog) {
  if (!prog.functGen) prog.functGen = std::make_shared<FunctGenState>(prog.generator);
  return *prog.functGen;
}

BOOL FunctDlgProc(Program& prog, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
  FunctGenState& s = GenState(prog);
  if (message == WM_INITDIALOG) return InitDialog(s, hDlg);
  if (message == WM_CLOSE) return OnCloseBox(prog, s, hDlg);
  if (message == WM_COMMAND) return BoxCommand(prog, s, hDlg, static_cast<int>(wParam), lParam);
  return 0;
}

HWND OpenFunctBox(Program& prog) {
  // The box is modeless and its lambda refers to prog after this function has returned, so prog
  // must outlive the box.
  return dialogs().createDialog(prog.hwnd, "FunctBox", [&prog](HWND h, UINT m, WPARAM w, LPARAM l) { return FunctDlgProc(prog, h, m, w, l); });
}
