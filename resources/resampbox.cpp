// The Resample Points dialog: four statistics lines, three linked fields
// for the new step, and OK, Cancel and Help. The labels are wide enough
// for their whole texts at the usual desktop fonts.
#include "resources/dialogs.h"

DialogTemplate ResampBoxTemplate() {
  DialogTemplate d{"ResampBox", "Resample Points", 40, 30, 180, 140, {}};
  d.controls = {
      {ControlKind::Static, 221, "NumPoints: ", 8, 8, 164, 10},
      {ControlKind::Static, 222, "StartVal: ", 8, 20, 164, 10},
      {ControlKind::Static, 223, "StopVal: ", 8, 32, 164, 10},
      {ControlKind::Static, 224, "SampleRate: ", 8, 44, 164, 10},
      {ControlKind::Static, -1, "New Number of Points:", 8, 64, 104, 10},
      {ControlKind::Edit, 225, "", 116, 62, 56, 12},
      {ControlKind::Static, -1, "Samples/Unit (Hz):", 8, 80, 104, 10},
      {ControlKind::Edit, 227, "", 116, 78, 56, 12},
      {ControlKind::Static, -1, "Units/Sample (sec):", 8, 96, 104, 10},
      {ControlKind::Edit, 228, "", 116, 94, 56, 12},
      {ControlKind::DefButton, 1, "OK", 8, 118, 50, 14},
      {ControlKind::Button, 2, "Cancel", 65, 118, 50, 14},
      {ControlKind::Button, 14, "Help", 122, 118, 50, 14},
  };
  return d;
}
