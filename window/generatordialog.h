// The Function Generator box ("FunctBox", modeless) with the two boxes it
// opens: the note table ("TableBox") and the alpha/beta finder ("FindBox").
// Their state lives for the whole run: closing and reopening the box brings
// back every column's values, locks, options, functions and modes.
#pragma once
#include <array>
#include <string>

#include "core/graph.h"
#include "generator/fieldlinks.h"
#include "platform/types.h"
#include "resources/findbox.h"
#include "resources/functbox.h"
#include "resources/tablebox.h"

struct Program;

constexpr int kFunctPitch = 552;  // private: the note table's scale in the low word of lParam
constexpr int kTableNote = 141;   // private: show the frequency of the note chosen

// The first function button of a column (1 ... 3), and the "none" button of
// column 2 or 3, whose "add" and "envelope" follow it.
inline int FirstButtonOf(int column) { return kFirstFunctionButton + 10 * (column - 1); }
inline int NoneOf(int column) { return column == 2 ? kCol2None : kCol3None; }

struct FunctGenState;

// The box as the field links see it: texts shown without being followed
// again, option checks, option presses, and their messages, owned by the box.
class FunctBoxHost : public FieldLinksHost {
 public:
  explicit FunctBoxHost(FunctGenState& state) : state(state) {}
  void showText(int id, const std::string& text) override;
  void showOptionChecks(bool option1, bool option2) override;
  void pressOption(int button) override;
  void tell(const Outcome& told) override;

  HWND hDlg = 0;
  bool writing = false;  // the links are setting a text they follow themselves

 private:
  FunctGenState& state;
};

constexpr int kNumColumns = 3;
constexpr int kNumRows = 9;
constexpr int kNumLocks = 13;

struct FunctGenState {
  FunctGenState() : host(*this), links(host) {}
  FunctGenState(const FunctGenState&) = delete;
  FunctGenState& operator=(const FunctGenState&) = delete;

  // Per column (index column - 1). The current column's values are those
  // of the links; the others wait here.
  std::array<FieldValues, kNumColumns> field{};
  std::array<std::array<bool, kNumLocks>, kNumColumns> bBoxState{};
  std::array<std::array<std::array<bool, 2>, kNumRows>, kNumColumns> RBisset{};
  std::array<int, kNumColumns> ColFnc{FirstButtonOf(1), FirstButtonOf(2), FirstButtonOf(3)};
  std::array<int, kNumColumns> ColMode{0, kCol2None, kCol3None};  // column 1 always produces
  int PasteMode = kPasteInterdigitate;
  int column = 1;
  int fnc = 0;         // row of the current column's function
  int fncstart = kFirstFunctionButton;  // first function button of the current column
  int setup = 0;       // 1 once the box was first set up; field notices wait for it
  Graph tmpgraph, tmpgraph2;  // the waveform previewed, and one column's before mixing

  // The note table.
  int note = 0, octive = 4, tablePitch = 0;
  std::string freqText;
  // The alpha/beta finder.
  float rise = 0, decay = 0, alpha = 0, beta = 0;

  FunctBoxHost host;
  FieldLinks links;
};

// The generator's state, made on first use.
FunctGenState& GenState(Program& prog);

// Creates the modeless box; returns its handle (0 when it cannot be made).
HWND OpenFunctBox(Program& prog);
BOOL FunctDlgProc(Program& prog, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// The modal boxes, owned by the generator box.
BOOL TableDlgProc(FunctGenState& state, HWND hDlg, UINT message, WPARAM wParam);
BOOL FindDlgProc(FunctGenState& state, HWND hDlg, UINT message, WPARAM wParam);
