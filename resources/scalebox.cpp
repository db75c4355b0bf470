// The Scale To dialog: the smallest and largest value of each axis in a row
// of its own, the labels named again by the data type when it opens.
#include "resources/scalebox.h"

#include "resources/dialogs.h"

DialogTemplate ScaleBoxTemplate() {
  DialogTemplate d{"ScaleBox", "Scale To...", 40, 30, 212, 96, {}};
  const char* labels[kScaleFields] = {"Xmin:", "Xmax:", "Ymin:", "Ymax:", "Zmin:", "Zmax:"};
  for (int k = 0; k < kScaleFields; ++k) {
    const int x = k % 2 == 0 ? 8 : 108;
    const int y = 10 + 16 * (k / 2);
    d.controls.push_back({ControlKind::Static, kScaleFirstLabel + k, labels[k], x, y + 2, 24, 10});
    d.controls.push_back({ControlKind::Edit, kScaleFirstField + k, "", x + 26, y, 70, 12});
  }
  d.controls.push_back({ControlKind::DefButton, kScaleOkAuto, "OK && Auto", 8, 72, 52, 14});
  d.controls.push_back({ControlKind::Button, IDOK, "OK", 64, 72, 44, 14});
  d.controls.push_back({ControlKind::Button, IDCANCEL, "Cancel", 112, 72, 44, 14});
  d.controls.push_back({ControlKind::Button, kScaleHelp, "Help", 160, 72, 44, 14});
  return d;
}
