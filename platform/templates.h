// The shapes of the program's resources: the menu, the key tables and the
// dialog templates. resources/ fills them in; the platform builds real menus,
// shortcuts and dialogs from them.
#pragma once
#include <string>
#include <vector>

struct MenuItem {
  std::string text;              // "&" marks the mnemonic, "\t" starts the key hint
  int id = 0;                    // command number; 0 for a popup or a separator
  bool checked = false;
  bool grayed = false;
  bool separator = false;
  std::vector<MenuItem> items;   // a popup's items
  bool radio = false;            // one of an exclusive choice: radio items next to each other form one
  bool isPopup() const { return !items.empty(); }
};

struct MenuTemplate {
  std::string name;
  std::vector<MenuItem> popups;  // the menu bar; a title starting "\b" sits at the right end
};

enum AccelModifier : unsigned { ACCEL_NONE = 0, ACCEL_SHIFT = 1, ACCEL_CONTROL = 2, ACCEL_ALT = 4 };

struct Accelerator {
  int key = 0;                   // a virtual key code, or an upper-case letter
  unsigned modifiers = ACCEL_NONE;
  int command = 0;
};

struct AcceleratorTable {
  std::string name;
  std::vector<Accelerator> keys;
};

enum class ControlKind {
  Static,        // a label; a text of "&" marks the mnemonic
  Icon,          // the program's icon
  Edit,
  Button,
  DefButton,
  CheckBox,
  RadioButton,
  GroupBox,
  ListBox,
  ComboBox,
};

struct ControlTemplate {
  ControlKind kind = ControlKind::Static;
  int id = -1;                   // -1 for controls nobody addresses
  std::string text;
  int x = 0, y = 0, cx = 0, cy = 0;  // in dialog units: x/4 and y/8 of the font's character cell
  bool group = false;            // starts a group of radio buttons
  bool disabled = false;
  bool multiline = false;
  bool readOnly = false;
  bool sorted = false;           // list boxes: keep entries sorted
};

struct DialogTemplate {
  std::string name;              // looked up without regard to case
  std::string caption;
  int x = 0, y = 0, cx = 0, cy = 0;
  std::vector<ControlTemplate> controls;
};

// Where the platform finds the program's resources by name; each gives
// nullptr for a name it does not know.
struct Resources {
  const MenuTemplate* (*menu)(const std::string& name) = nullptr;
  const AcceleratorTable* (*accelerators)(const std::string& name) = nullptr;
  const DialogTemplate* (*dialog)(const std::string& name) = nullptr;
};
