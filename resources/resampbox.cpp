// The Resample Points dialog: four statistics lines, three linked fields
// for the new step, and OK, Cancel and Help. The labels are wide enough
// for their whole texts at the usual desktop fonts.
#include "resources/resampbox.h"

#include "resources/dialogs.h"

DialogTemplate ResampBoxTemplate() {
  DialogTemplate d{"ResampBox", "Resample Points", 40, 30, 180, 140, {}};
  d.controls = {
      {ControlKind::Static, kResampNumPointsLine, "NumPoints: ", 8, 8, 164, 10},
      {ControlKind::Static, kResampStartLine, "StartVal: ", 8, 20, 164, 10},
      {ControlKind::Static, kResampStopLine, "StopVal: ", 8, 32, 164, 10},
      {ControlKind::Static, kResampRateLine, "SampleRate: ", 8, 44, 164, 10},
      {ControlKind::Static, -1, "New Number of Points:", 8, 64, 104, 10},
      {ControlKind::Edit, kResampNewNumPoints, "", 116, 62, 56, 12},
      {ControlKind::Static, -1, "Samples/Unit (Hz):", 8, 80, 104, 10},
      {ControlKind::Edit, kResampSamplesPerUnit, "", 116, 78, 56, 12},
      {ControlKind::Static, -1, "Units/Sample (sec):", 8, 96, 104, 10},
      {ControlKind::Edit, kResampUnitsPerSample, "", 116, 94, 56, 12},
      {ControlKind::DefButton, IDOK, "OK", 8, 118, 50, 14},
      {ControlKind::Button, IDCANCEL, "Cancel", 65, 118, 50, 14},
      {ControlKind::Button, kResampHelp, "Help", 122, 118, 50, 14},
  };
  return d;
}
