// The position box: the current point's two coordinates, with Assign
// (the default button), Restore, Cancel and Help.
#include "resources/dialogs.h"

DialogTemplate PosBoxTemplate() {
  DialogTemplate d{"PosBox", "Position Box", 20, 20, 124, 80, {}};
  d.controls = {
      {ControlKind::Static, 146, "X:", 6, 8, 14, 10},
      {ControlKind::Edit, 144, "", 22, 6, 96, 12},
      {ControlKind::Static, 147, "Y:", 6, 24, 14, 10},
      {ControlKind::Edit, 145, "", 22, 22, 96, 12},
      {ControlKind::DefButton, 142, "Assign", 6, 42, 54, 14},
      {ControlKind::Button, 143, "Restore", 64, 42, 54, 14},
      {ControlKind::Button, 2, "Cancel", 6, 60, 54, 14},
      {ControlKind::Button, 14, "Help", 64, 60, 54, 14},
  };
  return d;
}
