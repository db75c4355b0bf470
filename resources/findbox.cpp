// The Find Alpha and Beta box: a rise and a decay time in, the rates of the
// double-exponential pulse out.
#include "resources/findbox.h"

#include "platform/messages.h"
#include "resources/dialogs.h"

DialogTemplate FindBoxTemplate() {
  DialogTemplate d{"FindBox", "Find Alpha and Beta", 40, 30, 200, 96, {}};
  d.controls = {
      {ControlKind::Static, -1, "Enter rise and decay times then press 'Find' then press 'OK'", 6, 4, 188, 18},
      {ControlKind::Static, -1, "rise time", 6, 26, 50, 10},
      {ControlKind::Edit, kFindRise, "", 60, 24, 60, 12},
      {ControlKind::Static, -1, "decay time", 6, 42, 50, 10},
      {ControlKind::Edit, kFindDecay, "", 60, 40, 60, 12},
      {ControlKind::Static, -1, "alpha =", 6, 58, 40, 10},
      {ControlKind::Static, kFindAlpha, "", 48, 58, 88, 10},
      {ControlKind::Static, -1, "beta =", 6, 70, 40, 10},
      {ControlKind::Static, kFindBeta, "", 48, 70, 88, 10},
      {ControlKind::DefButton, kFindSearch, "Find", 140, 24, 54, 14},
      {ControlKind::Button, IDOK, "OK", 140, 42, 54, 14},
      {ControlKind::Button, IDCANCEL, "Cancel", 140, 60, 54, 14},
  };
  return d;
}
