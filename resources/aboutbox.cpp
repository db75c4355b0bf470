// The About box, and the two placeholder boxes shaped like it.
#include "platform/messages.h"
#include "resources/dialogs.h"

namespace {

// Lays out the shared box: icon on the left, two lines of text beside it, OK below. The button
// must stay the last control, because AboutBoxTemplate counts back from the end to find its place.
DialogTemplate MessageBoxLike(const char* name, const char* caption, const char* line1, const char* line2) {
  DialogTemplate d{name, caption, 40, 30, 160, 84, {}};
  d.controls = {
      {ControlKind::Icon, -1, "Quorda", 10, 10, 20, 20},
      {ControlKind::Static, -1, line1, 40, 10, 110, 10},
      {ControlKind::Static, -1, line2, 40, 24, 110, 30},
      {ControlKind::DefButton, IDOK, "OK", 60, 62, 40, 14},
  };
  return d;
}

}  // namespace

DialogTemplate AboutBoxTemplate() {
  DialogTemplate d = MessageBoxLike("AboutBox", "About Quorda", "Quorda",
                                    "Captures, edits, analyses, synthesises and plays graphs of numeric data");
  // Inserting at end() - 1 puts the version line before the OK button, so the button remains last
  // in the control order.
  d.controls.insert(d.controls.end() - 1, ControlTemplate{ControlKind::Static, -1, "Version 3.0", 40, 50, 110, 10});
  return d;
}

DialogTemplate ToolBoxTemplate() {
  return MessageBoxLike("ToolBox", "Tool Belt", "Quorda", "The Tool Belt is Under Construction");
}

DialogTemplate CalcBoxTemplate() {
  return MessageBoxLike("CalcBox", "Calculator", "Quorda", "The Calculator is Under Construction");
}
