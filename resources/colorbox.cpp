// The Edit Colors dialog: the seven objects on the left, the nine colour
// choices on the right, the RGB field with its list below the objects.
#include "resources/colorbox.h"

#include "resources/dialogs.h"

namespace {

// Rows are 12 units apart from y = 16, so the seventh object (row 6) starts at 88 and ends at 98,
// level with the bottom of its group box.
ControlTemplate Radio(int id, const char* text, int x, int row, bool first) {
  ControlTemplate c{ControlKind::RadioButton, id, text, x, 16 + 12 * row, 90, 10};
  // Set on the first button of each column only, so that objects and colours form two separate
  // groups.
  c.group = first;
  return c;
}

}  // namespace

DialogTemplate ColorBoxTemplate() {
  DialogTemplate d{"ColorBox", "Edit Colors", 40, 30, 216, 160, {}};
  // The order must follow the button numbers, as each id is kFirstObjectButton plus the index:
  // "Grid Color" at index 4 gets 185.
  const char* objects[] = {"Background Color", "Edit Point Color", "Insert Point Color", "Selection Color",
                           "Grid Color",       "Funct. Gen. Color", "Line Color"};
  // Index plus kBlackCode is the colour's code, so "RGB" at index 7 must stay at 198.
  const char* colours[] = {"Black", "Red", "Green", "Blue", "Yellow", "Cyan", "Magenta", "RGB", "White"};
  d.controls.push_back({ControlKind::GroupBox, -1, "Object", 6, 4, 102, 94});
  for (int i = 0; i < 7; ++i) d.controls.push_back(Radio(kFirstObjectButton + i, objects[i], 12, i, i == 0));
  d.controls.push_back({ControlKind::GroupBox, -1, "Color", 114, 4, 96, 118});
  for (int i = 0; i < 9; ++i) d.controls.push_back(Radio(kBlackCode + i, colours[i], 120, i, i == 0));
  d.controls.push_back({ControlKind::Static, -1, "RGB:  R G B  name", 6, 102, 102, 10});
  d.controls.push_back({ControlKind::ComboBox, kRGBField, "", 6, 112, 102, 12});
  d.controls.push_back({ControlKind::DefButton, IDOK, "OK", 6, 138, 60, 14});
  d.controls.push_back({ControlKind::Button, IDCANCEL, "Cancel", 78, 138, 60, 14});
  d.controls.push_back({ControlKind::Button, kColorHelp, "Help", 150, 138, 60, 14});
  return d;
}
