// The Find Alpha and Beta box: a rise and a decay time in, the rates of the
// double-exponential pulse out.
#include "resources/dialogs.h"

DialogTemplate FindBoxTemplate() {
  DialogTemplate d{"FindBox", "Find Alpha and Beta", 40, 30, 200, 96, {}};
  d.controls = {
      {ControlKind::Static, -1, "Enter rise and decay times then press 'Find' then press 'OK'", 6, 4, 188, 18},
      {ControlKind::Static, -1, "rise time", 6, 26, 50, 10},
      {ControlKind::Edit, 358, "", 60, 24, 60, 12},
      {ControlKind::Static, -1, "decay time", 6, 42, 50, 10},
      {ControlKind::Edit, 359, "", 60, 40, 60, 12},
      {ControlKind::Static, -1, "alpha =", 6, 58, 40, 10},
      {ControlKind::Static, 398, "", 48, 58, 88, 10},
      {ControlKind::Static, -1, "beta =", 6, 70, 40, 10},
      {ControlKind::Static, 399, "", 48, 70, 88, 10},
      {ControlKind::DefButton, 397, "Find", 140, 24, 54, 14},
      {ControlKind::Button, 1, "OK", 140, 42, 54, 14},
      {ControlKind::Button, 2, "Cancel", 140, 60, 54, 14},
  };
  return d;
}
