// The Function Generator box ("FunctBox", modeless) with the two boxes it
// opens: the note table ("TableBox") and the alpha/beta finder ("FindBox").
// Their state lives for the whole run: closing and reopening the box brings
// back every column's values, locks, options, functions and modes.
#pragma once
#include <string>

#include "generator/generatormodel.h"
#include "platform/types.h"
#include "resources/findbox.h"
#include "resources/functbox.h"
#include "resources/tablebox.h"

struct Program;

constexpr int kFunctPitch = 552;  // private: the note table's scale in the low word of lParam
constexpr int kTableNote = 141;   // private: show the frequency of the note chosen

// The box as the generator model sees it: what the model shows is put on
// screen, texts without being followed again, and what it tells is owned
// by the box.
class FunctBoxHost : public GeneratorHost {
 public:
  explicit FunctBoxHost(const GeneratorModel& model) : model(model) {}
  void showText(int id, const std::string& text) override;
  void showOptionChecks(bool option1, bool option2) override;
  void showLock(int k, bool on) override;
  void showFunction(int previous, int button) override;
  void showMode(int column) override;
  void showPaste(int button) override;
  void tell(const Outcome& told) override;

  HWND hDlg = 0;
  bool writing = false;  // the model is setting a text it follows itself

 private:
  void enableFields();
  const GeneratorModel& model;
};

// The box's state beside the generator's own, which the document keeps.
struct FunctGenState {
  explicit FunctGenState(GeneratorModel& model) : model(model), host(model) {}
  FunctGenState(const FunctGenState&) = delete;
  FunctGenState& operator=(const FunctGenState&) = delete;

  GeneratorModel& model;

  // The note table.
  int note = 0, octive = 4, tablePitch = 0;
  std::string freqText;
  // The alpha/beta finder.
  float rise = 0, decay = 0, alpha = 0, beta = 0;

  FunctBoxHost host;
};

// The box's state, made on first use.
FunctGenState& GenState(Program& prog);

// Creates the modeless box; returns its handle (0 when it cannot be made).
HWND OpenFunctBox(Program& prog);
BOOL FunctDlgProc(Program& prog, HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
// The modal boxes, owned by the generator box.
BOOL TableDlgProc(FunctGenState& state, HWND hDlg, UINT message, WPARAM wParam);
BOOL FindDlgProc(FunctGenState& state, HWND hDlg, UINT message, WPARAM wParam);
