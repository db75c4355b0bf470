// The position box: the current point's two coordinates, with Assign
// (the default button), Restore, Cancel and Help.
#include "resources/posbox.h"

#include "resources/dialogs.h"

DialogTemplate PosBoxTemplate() {
  DialogTemplate d{"PosBox", "Position Box", 20, 20, 124, 80, {}};
  d.controls = {
      {ControlKind::Static, kPosXLabel, "X:", 6, 8, 14, 10},
      {ControlKind::Edit, kPosXField, "", 22, 6, 96, 12},
      {ControlKind::Static, kPosYLabel, "Y:", 6, 24, 14, 10},
      {ControlKind::Edit, kPosYField, "", 22, 22, 96, 12},
      {ControlKind::DefButton, kPosAssign, "Assign", 6, 42, 54, 14},
      {ControlKind::Button, kPosRestore, "Restore", 64, 42, 54, 14},
      {ControlKind::Button, IDCANCEL, "Cancel", 6, 60, 54, 14},
      {ControlKind::Button, kHelpButton, "Help", 64, 60, 54, 14},
  };
  return d;
}
