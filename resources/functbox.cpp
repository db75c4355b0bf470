// The Function Generator box: three columns of nine function buttons, the
// modes of columns 2 and 3, the paste mode, the fifteen parameter fields
// with their labels and Lock boxes, the two options, and the actions. The
// fields come first, so that Tab runs through them in order.
#include "resources/functbox.h"

#include "resources/dialogs.h"

namespace {

// The row grid shared by the fields, function buttons, row names, labels and Lock boxes, so a
// change here moves them together. Fields are 11 units high, which leaves one unit between rows;
// the last row, k = 12, sits at 14 + 12 * 12 = 158. The modes and the two options have positions
// of their own and would not follow.
constexpr int kFieldX = 150, kFieldTop = 14, kRowStep = 12;

void AddFields(DialogTemplate& d) {
  // The numbers run on from kFieldStart, so the loop relies on the order of GenField: k = 12 gives
  // 393, kFieldFwhm.
  for (int k = 0; k < 13; ++k) d.controls.push_back({ControlKind::Edit, kFieldStart + k, "", kFieldX, kFieldTop + kRowStep * k, 60, 11});
  // The option fields start at 190 instead of 150 because their radio buttons take up 108 to 188
  // of the same rows.
  d.controls.push_back({ControlKind::Edit, kFieldOption1, "", 190, 171, 60, 11});
  d.controls.push_back({ControlKind::Edit, kFieldOption2, "", 190, 183, 60, 11});
}

void AddFunctionButtons(DialogTemplate& d) {
  const char* rows[] = {"sine", "saw tooth", "square", "triangle", "gaussian", "sinc", "exponential", "double exp.", "glissando"};
  const char* columns[] = {"1", "2", "3"};
  // Here c and r both count from 0: the glissando button of column 3 is 301 + 10 * 2 + 8 = 329.
  // Ten numbers to a column for nine rows keep the columns from sharing one.
  for (int c = 0; c < 3; ++c) {
    d.controls.push_back({ControlKind::Static, -1, columns[c], 56 + 16 * c, 3, 10, 10});
    for (int r = 0; r < 9; ++r)
      d.controls.push_back({ControlKind::Button, kFirstFunctionButton + 10 * c + r, " ", 52 + 16 * c, kFieldTop + kRowStep * r, 14, 11});
  }
  for (int r = 0; r < 9; ++r) d.controls.push_back({ControlKind::Static, -1, rows[r], 4, kFieldTop + 1 + kRowStep * r, 46, 10});
}

void AddModes(DialogTemplate& d) {
  const char* modes[] = {"none", "add(mix)", "envelope"};
  d.controls.push_back({ControlKind::GroupBox, -1, "column 2", 4, 124, 48, 46});
  // Only the first button of a set passes true, which starts a new exclusive group; without it the
  // sets of column 3 and the paste mode would run on from column 2's.
  for (int i = 0; i < 3; ++i) d.controls.push_back(RadioControl(kCol2None + i, modes[i], 8, 134 + 11 * i, 42, i == 0));
  d.controls.push_back({ControlKind::GroupBox, -1, "column 3", 56, 124, 48, 46});
  for (int i = 0; i < 3; ++i) d.controls.push_back(RadioControl(kCol3None + i, modes[i], 60, 134 + 11 * i, 42, i == 0));
  const char* pastes[] = {"additive", "replace", "insert", "interdigitate"};
  d.controls.push_back({ControlKind::GroupBox, -1, "paste mode", 4, 174, 100, 56});
  for (int i = 0; i < 4; ++i) d.controls.push_back(RadioControl(kPasteAdditive + i, pastes[i], 8, 184 + 11 * i, 90, i == 0));
}

void AddLabelsLocksOptions(DialogTemplate& d) {
  // Kept in the order of GenField, since the index alone ties a text to its field: "sample rate",
  // k = 6, becomes label 287 beside field 387 and Lock box 367.
  const char* labels[] = {"start",       "stop",    "peak",   "amplitude", "baseline",    "# cycles",  "sample rate",
                          "num pts",     "period",  "frequency", "start freq.", "stop freq.", "FWHM"};
  d.controls.push_back({ControlKind::Static, -1, "Lock", 210, 3, 20, 10});
  for (int k = 0; k < 13; ++k) {
    d.controls.push_back({ControlKind::Static, kFirstFieldLabel + k, labels[k], 108, kFieldTop + 1 + kRowStep * k, 42, 10});
    d.controls.push_back({ControlKind::CheckBox, kFirstLockBox + k, "", 214, kFieldTop + kRowStep * k, 10, 10});
  }
  // Each option is a group of its own: both may be set at once.
  d.controls.push_back(RadioControl(kOption1Button, "not used", 108, 172, 80, true));
  d.controls.push_back(RadioControl(kOption2Button, "not used", 108, 184, 80, true));
}

void AddActions(DialogTemplate& d) {
  d.controls.push_back({ControlKind::Button, kFunctView, "View", 262, 14, 60, 14});
  d.controls.push_back({ControlKind::DefButton, IDOK, "OK", 262, 34, 60, 14});
  d.controls.push_back({ControlKind::Button, IDCANCEL, "Cancel", 262, 54, 60, 14});
  d.controls.push_back({ControlKind::Button, kFunctHelp, "Help", 262, 74, 60, 14});
  d.controls.push_back({ControlKind::Button, kFunctTable, "table", 262, 110, 60, 14});
  d.controls.push_back({ControlKind::Button, kFunctFind, "Find a,b", 262, 130, 60, 14});
}

}  // namespace

DialogTemplate FunctBoxTemplate() {
  DialogTemplate d{"FunctBox", "Function Generator", 20, 20, 330, 236, {}};
  AddFields(d);
  AddFunctionButtons(d);
  AddModes(d);
  AddLabelsLocksOptions(d);
  AddActions(d);
  return d;
}
