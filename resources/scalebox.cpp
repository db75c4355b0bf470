// The Scale To dialog: the smallest and largest value of each axis in a row
// of its own, the labels named again by the data type when it opens.
#include "resources/dialogs.h"

DialogTemplate ScaleBoxTemplate() {
  DialogTemplate d{"ScaleBox", "Scale To...", 40, 30, 212, 96, {}};
  const char* labels[] = {"Xmin:", "Xmax:", "Ymin:", "Ymax:", "Zmin:", "Zmax:"};
  for (int k = 0; k < 6; ++k) {
    const int x = k % 2 == 0 ? 8 : 108;
    const int y = 10 + 16 * (k / 2);
    d.controls.push_back({ControlKind::Static, 601 + k, labels[k], x, y + 2, 24, 10});
    d.controls.push_back({ControlKind::Edit, 611 + k, "", x + 26, y, 70, 12});
  }
  d.controls.push_back({ControlKind::DefButton, 621, "OK && Auto", 8, 72, 52, 14});
  d.controls.push_back({ControlKind::Button, 1, "OK", 64, 72, 44, 14});
  d.controls.push_back({ControlKind::Button, 2, "Cancel", 112, 72, 44, 14});
  d.controls.push_back({ControlKind::Button, 14, "Help", 160, 72, 44, 14});
  return d;
}
