#include "window/generatordialog.h"

#include <algorithm>
#include <vector>

#include "core/commands.h"
#include "core/messagebox.h"
#include "core/numtext.h"
#include "generator/grids.h"
#include "generator/shapes.h"
#include "generator/waveform.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/help.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/windows.h"
#include "process/align.h"
#include "process/calc.h"
#include "process/sort.h"
#include "view/draw.h"
#include "window/program.h"
#include "window/refresh.h"
#include "window/undocommands.h"

namespace {

constexpr std::size_t kMaxText = 80;

// The option buttons per function row: their texts, the state every column
// starts with, and whether the user may switch them.
struct OptionRow {
  const char* label[2];
  bool set[2];
  bool changeable[2];
};

OptionRow OptionsOf(int row) {
  switch (row) {
    case kSquareRow:
    case kTriangleRow: return {{"pos., duty cycle", "pos/neg"}, {false, true}, {true, true}};
    case kExpRow: return {{"   decay time", "not used"}, {true, false}, {false, false}};
    case kDoubleExpRow: return {{"     alpha", "     beta"}, {true, true}, {false, false}};
    default: return {{"not used", "not used"}, {false, false}, {false, false}};
  }
}

std::size_t at(int column) { return static_cast<std::size_t>(column - 1); }
int ColumnOf(int button) { return (button - kFirstFunctionButton) / 10 + 1; }
int RowOf(const FunctGenState& s, int column) { return s.ColFnc[at(column)] - FirstButtonOf(column); }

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

// Column 1 always produces a waveform; columns 2 and 3 unless they are "none".
bool IsActive(const FunctGenState& s, int column) { return column == 1 || s.ColMode[at(column)] != NoneOf(column); }

const FieldValues& ValuesOf(const FunctGenState& s, int column) {
  return column == s.column ? s.links.values() : s.field[at(column)];
}

void Send(HWND hDlg, int id) { windowing().sendMessage(hDlg, WM_COMMAND, static_cast<WPARAM>(id), 0); }

std::string StartText(float x) {
  std::string text;
  ftoaS(x, text, kMaxText);
  return text;
}

void CheckFGRadioButton(HWND hDlg, int first, int last, int id) {
  for (int b = first; b <= last; ++b) dialogs().setDlgButtonPushed(hDlg, b, b == id);
}

void ShowOptions(FunctGenState& s, HWND hDlg) {
  const auto& set = s.RBisset[at(s.column)][static_cast<std::size_t>(s.fnc)];
  dialogs().checkDlgButton(hDlg, kOption1Button, set[0]);
  dialogs().checkDlgButton(hDlg, kOption2Button, set[1]);
  s.links.setOptionChecks(set[0], set[1]);
}

void ShowLock(FunctGenState& s, HWND hDlg, int k) {
  const bool on = s.bBoxState[at(s.column)][static_cast<std::size_t>(k)];
  dialogs().checkDlgButton(hDlg, kFirstLockBox + k, on);
  s.links.setLocked(kFieldStart + k, on);
}

// The fields show another column: its locks, then its values, each text
// followed by the links as it arrives.
void ShowColumn(FunctGenState& s, HWND hDlg, int column) {
  s.field[at(s.column)] = s.links.values();
  s.column = column;
  for (int k = 0; k < kNumLocks; ++k) ShowLock(s, hDlg, k);
  s.links.setValues(s.field[at(column)]);
  for (int k = 0; k < kNumFields; ++k)
    dialogs().setDlgItemText(hDlg, kFieldStart + k, StartText(s.field[at(column)][static_cast<std::size_t>(k)]));
}

void EnableFields(const FunctGenState& s, HWND hDlg) {
  for (int k = 0; k < kNumLocks; ++k) {
    const bool used = validfields(s.fnc, k) != 0;
    for (int id : {kFirstFieldLabel + k, kFieldStart + k, kFirstLockBox + k}) dialogs().enableDlgItem(hDlg, id, used);
  }
  const OptionRow options = OptionsOf(s.fnc);
  for (int r = 0; r < 2; ++r) {
    const bool used = validfields(s.fnc, kNumLocks + r) != 0;
    dialogs().enableDlgItem(hDlg, kOption1Button + r, used);
    dialogs().enableDlgItem(hDlg, kFieldOption1 + r, used);
    dialogs().setDlgItemText(hDlg, kOption1Button + r, used ? options.label[r] : "not used");
  }
}

void FunctionButton(FunctGenState& s, HWND hDlg, int b) {
  dialogs().setDlgItemText(hDlg, s.fncstart + s.fnc, " ");
  s.links.setFreqField(0);
  const int column = ColumnOf(b);
  if (column != s.column) ShowColumn(s, hDlg, column);
  s.fncstart = FirstButtonOf(column);
  s.ColFnc[at(column)] = b;
  s.fnc = b - s.fncstart;
  if (column > 1 && s.ColMode[at(column)] == NoneOf(column)) Send(hDlg, NoneOf(column) + 1);
  CheckFGRadioButton(hDlg, s.fncstart, s.fncstart + kNumRows - 1, b);
  s.links.setFunction(s.fnc, IsActive(s, column));
  EnableFields(s, hDlg);
  ShowOptions(s, hDlg);
  dialogs().setDlgItemText(hDlg, b, "o");
  const bool doubleExp = s.fnc == kDoubleExpRow;
  dialogs().enableDlgItem(hDlg, kFunctFind, doubleExp);
  if (!doubleExp) dialogs().enableDlgItem(hDlg, kFieldOption2, false);
}

// "none" releases the column's function buttons; the other modes push its
// function again.
void ColumnMode(FunctGenState& s, HWND hDlg, int id) {
  const int column = id < kCol3None ? 2 : 3;
  const int none = NoneOf(column);
  dialogs().checkRadioButton(hDlg, none, none + 2, id);
  const int first = FirstButtonOf(column);
  CheckFGRadioButton(hDlg, first, first + kNumRows - 1, id == none ? 0 : s.ColFnc[at(column)]);
  s.ColMode[at(column)] = id;
  if (column == s.column) s.links.setFunction(s.fnc, IsActive(s, column));
}

void OptionButton(FunctGenState& s, HWND hDlg, int button) {
  const std::size_t r = static_cast<std::size_t>(button - kOption1Button);
  const OptionRow options = OptionsOf(s.fnc);
  auto& set = s.RBisset[at(s.column)][static_cast<std::size_t>(s.fnc)];
  if (options.changeable[r]) {
    set[r] = true;
    if (options.changeable[1 - r]) set[1 - r] = false;
  }
  ShowOptions(s, hDlg);
  // The FWHM follows the new duty.
  if (s.setup) dialogs().setDlgItemText(hDlg, kFieldFreq, dialogs().getDlgItemText(hDlg, kFieldFreq));
}

// Period and frequency lock together.
void LockBox(FunctGenState& s, HWND hDlg, int id) {
  const int k = id - kFirstLockBox;
  auto& locks = s.bBoxState[at(s.column)];
  const bool on = !locks[static_cast<std::size_t>(k)];
  locks[static_cast<std::size_t>(k)] = on;
  const int period = kFieldPeriod - kFieldStart, frequency = kFieldFreq - kFieldStart;
  if (k == period || k == frequency) locks[period] = locks[frequency] = on;
  for (int j : {k, period, frequency}) ShowLock(s, hDlg, j);
}

void FieldChanged(FunctGenState& s, HWND hDlg, int id) {
  s.links.setFocus(dialogs().getDlgItemFocus(hDlg));
  s.links.changed(id, dialogs().getDlgItemText(hDlg, id));
}

void FirstSetup(FunctGenState& s, HWND hDlg) {
  for (int c = 1; c <= kNumColumns; ++c) {
    for (int row = 0; row < kNumRows; ++row) {
      const OptionRow options = OptionsOf(row);
      s.RBisset[at(c)][static_cast<std::size_t>(row)] = {options.set[0], options.set[1]};
    }
    s.field[at(c)] = StartFieldValues();
    s.bBoxState[at(c)] = {};
  }
  for (int k = 0; k < kNumFields; ++k) dialogs().setDlgItemText(hDlg, kFieldStart + k, StartText(StartFieldValues()[static_cast<std::size_t>(k)]));
  s.links.setFreqField(0);
}

// The columns replayed through the box's own commands; pressing a
// function of a column that is "none" switches it on, so the mode is
// restored and sent after.
void ReplayColumns(FunctGenState& s, HWND hDlg) {
  for (int column : {3, 2}) {
    const int mode = s.ColMode[at(column)];
    Send(hDlg, s.ColFnc[at(column)]);
    s.ColMode[at(column)] = mode;
    Send(hDlg, mode);
  }
  Send(hDlg, s.ColFnc[0]);
  Send(hDlg, s.PasteMode);
}

BOOL InitDialog(FunctGenState& s, HWND hDlg) {
  s.host.hDlg = hDlg;
  if (!s.setup) FirstSetup(s, hDlg);
  ReplayColumns(s, hDlg);
  s.tmpgraph.empty();
  dialogs().checkRadioButton(hDlg, kPasteAdditive, kPasteInterdigitate, s.PasteMode);
  ShowOptions(s, hDlg);
  s.setup = 1;
  return 1;
}

WaveParams ParamsOf(const FunctGenState& s, int column) {
  const FieldValues& v = ValuesOf(s, column);
  const auto& options = s.RBisset[at(column)][static_cast<std::size_t>(RowOf(s, column))];
  const auto value = [&](int id) { return v[static_cast<std::size_t>(id - kFieldStart)]; };
  WaveParams w;
  w.start = value(kFieldStart);
  w.stop = value(kFieldStop);
  w.peak = value(kFieldPeak);
  w.amp = value(kFieldAmplitude);
  w.base = value(kFieldBaseline);
  w.rate = value(kFieldRate);
  w.numpoints = trunc32(value(kFieldNumPts));
  w.freq = value(kFieldFreq);
  w.fstart = value(kFieldFStart);
  w.fstop = value(kFieldFStop);
  w.fwhm = value(kFieldFwhm);
  w.field1 = options[0] ? value(kFieldOption1) : 0;
  w.field2 = options[1] ? value(kFieldOption2) : 0;
  return w;
}

// Every active column's grid: all columns sample the union of them.
std::vector<float> RangeOf(const FunctGenState& s) {
  std::vector<float> range;
  for (int column = 1; column <= kNumColumns; ++column) {
    if (!IsActive(s, column)) continue;
    const FieldValues& v = ValuesOf(s, column);
    for (int id : {kFieldStart, kFieldRate, kFieldNumPts}) range.push_back(v[static_cast<std::size_t>(id - kFieldStart)]);
  }
  return range;
}

// The column's waveform appended to g; what it tells has no owner.
bool Synthesise(Graph& g, const FunctGenState& s, int column, const std::vector<float>& range) {
  const Outcome made = waveform(g, kSine + RowOf(s, column), ParamsOf(s, column), range);
  ShowOutcome(0, made);
  return made.ok;
}

// A column past the memory limit has said so once: the others are not
// tried, and nothing half-made is kept.
bool Generate(FunctGenState& s, float degree) {
  const std::vector<float> range = RangeOf(s);
  if (!Synthesise(s.tmpgraph, s, 1, range)) return false;
  for (int column : {2, 3}) {
    if (!IsActive(s, column)) continue;
    s.tmpgraph2.empty();
    const bool made = Synthesise(s.tmpgraph2, s, column, range);
    const std::int32_t n = s.tmpgraph2.numelements();
    if (made && n > 0) {
      const char* how = s.ColMode[at(column)] == NoneOf(column) + 1 ? "ADD" : "ENVELOPE";
      Outcome told;
      calc(how, s.tmpgraph, s.tmpgraph2, s.tmpgraph2.getpoint(0).x, s.tmpgraph2.getpoint(n - 1).x, 0, kX, degree, told);
      ShowOutcome(0, told);
    }
    s.tmpgraph2.empty();
    if (!made) return false;
  }
  return true;
}

void DrawPreview(Program& prog, const Graph& g, const ColorRefs& color) {
  if (g.numelements() == 0) return;
  if (std::unique_ptr<DeviceContext> dc = drawing().getDC(prog.hwnd)) drawgraph(*dc, g, prog.plotView(), 0, color);
}

// The previous preview is drawn over in the background colour first.
BOOL View(Program& prog, FunctGenState& s) {
  const Hourglass wait(prog);
  DrawPreview(prog, s.tmpgraph, prog.tools.RGBBckgrnd);
  s.tmpgraph.empty();
  s.tmpgraph.setmode(kLineMode);
  if (!Generate(s, prog.degree)) s.tmpgraph.empty();
  DrawPreview(prog, s.tmpgraph, prog.tools.RGBFunct);
  return 1;
}

float XOf(const Graph& g, std::int32_t i) { return g.getpoint(i).x; }

// The waveform merged into the graph, what there is to tell in `told`;
// false for a paste mode that is none of the four. Deleting and shifting
// take ranges of a graph sorted by x.
bool Merge(Graph& graph, Graph& tmp, int mode, float degree, Outcome& told) {
  if (mode < kPasteAdditive || mode > kPasteInterdigitate) return false;
  if (tmp.numelements() == 0) return true;
  const float pmin = XOf(tmp, tmp.GMin(kX)), pmax = XOf(tmp, tmp.GMax(kX));
  switch (mode) {
    case kPasteAdditive:
      told.append(Alignment(graph, tmp));
      calc("ADD", graph, tmp, XOf(tmp, 0), XOf(tmp, tmp.numelements() - 1), 0, kX, degree, told);
      return true;
    case kPasteReplace:
      told.append(sortpoints(graph));
      calc("DELETE", graph, tmp, pmin, pmax, 0, kX, degree, told);
      break;
    case kPasteInsert:
      told.append(sortpoints(graph));
      if (graph.numelements() > 0)
        calc("SHIFT", graph, tmp, pmin, XOf(graph, graph.GMax(kX)), pmax - pmin, kX, degree, told);
      break;
    default: break;
  }
  graph += tmp;
  return true;
}

void Close(HWND hDlg) { windowing().sendMessage(hDlg, WM_CLOSE, 0, 0); }

BOOL Ok(Program& prog, FunctGenState& s, HWND hDlg) {
  const UndoStep step(prog, IDM_FUNCTBOX);
  Send(hDlg, kFunctView);
  {
    const Hourglass wait(prog);
    if (!s.tmpgraph.issorted(kX)) ShowOutcome(0, Sort(s.tmpgraph));
    const bool added = s.tmpgraph.numelements() > 0;
    Outcome told;
    const bool merged = Merge(prog.graph, s.tmpgraph, s.PasteMode, prog.degree, told);
    ShowOutcome(0, told);
    if (!merged) {
      MessageBoxBeep(0, "Internal error: Paste mode not selected correctly in Quorda:FunctDlgProc()", szAppName, MB_ICONEXCLAMATION);
      Close(hDlg);
      return 0;
    }
    if (added) prog.bNeedSave = 1;
    s.tmpgraph.empty();
    if (prog.bAutoSort) ShowOutcome(0, Sort(prog.graph));
  }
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
  s.tmpgraph.empty();
  windowing().destroyWindow(hDlg);
  return 1;
}

BOOL OpenModal(FunctGenState& s, HWND hDlg, const char* templateName, BOOL (*proc)(FunctGenState&, HWND, UINT, WPARAM)) {
  dialogs().dialogBox(hDlg, templateName, [&s, proc](HWND h, UINT m, WPARAM w, LPARAM) { return proc(s, h, m, w); });
  return 1;
}

BOOL BoxCommand(Program& prog, FunctGenState& s, HWND hDlg, int id, LPARAM lParam) {
  if (IsForwarded(id)) {
    windowing().sendMessage(prog.hwnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
    return 1;
  }
  if (IsFunctionButton(id)) FunctionButton(s, hDlg, id);
  else if (IsColumnMode(id)) ColumnMode(s, hDlg, id);
  else if (id >= kPasteAdditive && id <= kPasteInterdigitate) {
    s.PasteMode = id;
    dialogs().checkRadioButton(hDlg, kPasteAdditive, kPasteInterdigitate, id);
  } else if (id == kOption1Button || id == kOption2Button) OptionButton(s, hDlg, id);
  else if (id >= kFirstLockBox && id < kFirstLockBox + kNumLocks) LockBox(s, hDlg, id);
  else if (id >= kFieldStart && id <= kFieldOption2) {
    if (HIWORD(lParam) == EN_UPDATE && s.setup && !s.host.writing) FieldChanged(s, hDlg, id);
  } else if (id == kFunctView) return View(prog, s);
  else if (id == IDOK) return Ok(prog, s, hDlg);
  else if (id == IDCANCEL) {
    s.tmpgraph.empty();
    Close(hDlg);
  } else if (id == kFunctHelp) helpEngine().winHelp(prog.hwnd, prog.szHelpFileName, HELP_CONTEXT, IDM_FUNCTBOX);
  else if (id == kFunctTable) return OpenModal(s, hDlg, "TableBox", TableDlgProc);
  else if (id == kFunctFind) return OpenModal(s, hDlg, "FindBox", FindDlgProc);
  else if (id == kFunctPitch) s.links.setPitch(std::clamp(LOWORD(lParam), 0, 2));
  else return 0;
  return 1;
}

}  // namespace

void FunctBoxHost::showText(int id, const std::string& text) {
  const bool before = writing;
  writing = true;
  dialogs().setDlgItemText(hDlg, id, text);
  writing = before;
}

void FunctBoxHost::showOptionChecks(bool option1, bool option2) {
  dialogs().checkDlgButton(hDlg, kOption1Button, option1);
  dialogs().checkDlgButton(hDlg, kOption2Button, option2);
}

void FunctBoxHost::pressOption(int button) { OptionButton(state, hDlg, button); }

void FunctBoxHost::tell(const Outcome& told) { ShowOutcome(hDlg, told); }

FunctGenState& GenState(Program& prog) {
  if (!prog.functGen) prog.functGen = std::make_shared<FunctGenState>();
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
  return dialogs().createDialog(prog.hwnd, "FunctBox", [&prog](HWND h, UINT m, WPARAM w, LPARAM l) { return FunctDlgProc(prog, h, m, w, l); });
}
