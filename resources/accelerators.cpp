// The two key tables. Only "MenuAccelerators" translates keys; the boxes'
// table is kept for the modeless boxes that want the same Alt and help keys.
#include "core/commands.h"
#include "platform/messages.h"
#include "resources/resources.h"

namespace {

// The table is a function-local static, built on the first call. FindAccelerators can therefore
// hand out its address, which stays valid until the program ends.
const AcceleratorTable& MenuAccelerators() {
  // An entry is told apart by key and modifiers together: Z is undo with Ctrl, redo with
  // Ctrl+Shift and the zoom box with Alt. The key hints in the menu are separate texts, so a
  // changed key has to be changed there too.
  static const AcceleratorTable table{"MenuAccelerators", {
      {'X', ACCEL_CONTROL, IDM_CUT}, {VK_DELETE, ACCEL_SHIFT, IDM_CUT},
      {'C', ACCEL_CONTROL, IDM_COPY}, {VK_INSERT, ACCEL_CONTROL, IDM_COPY},
      {'V', ACCEL_CONTROL, IDM_PASTE}, {VK_INSERT, ACCEL_SHIFT, IDM_PASTE},
      {VK_DELETE, ACCEL_NONE, IDM_CLEAR},
      {VK_BACK, ACCEL_ALT, IDM_UNDO}, {'Z', ACCEL_CONTROL, IDM_UNDO},
      {'Y', ACCEL_CONTROL, IDM_REDO}, {'Z', ACCEL_CONTROL | ACCEL_SHIFT, IDM_REDO},
      {VK_F1, ACCEL_NONE, IDM_CONTEXTHELP}, {VK_HELP, ACCEL_NONE, IDM_CONTEXTHELP},
      {VK_F1, ACCEL_SHIFT, IDM_HELPCONTENTS},
      {'I', ACCEL_ALT, IDM_INSERTMODE}, {'E', ACCEL_ALT, IDM_EDITMODE}, {'L', ACCEL_ALT, IDM_LINEMODE},
      {'Z', ACCEL_ALT, IDM_ZOOMBOX}, {'P', ACCEL_ALT, IDM_POSBOX}, {'A', ACCEL_ALT, IDM_AUTOSORT},
      {'S', ACCEL_ALT, IDM_SMOOTH}, {'U', ACCEL_ALT, IDM_UNSMOOTH}, {'X', ACCEL_ALT, IDM_NEXTMAX},
      {'N', ACCEL_ALT, IDM_NEXTMIN}, {'F', ACCEL_ALT, IDM_FUNCTBOX},
      {VK_RIGHT, ACCEL_NONE, IDM_CURSORNEXT}, {VK_UP, ACCEL_NONE, IDM_CURSORNEXT},
      {VK_LEFT, ACCEL_NONE, IDM_CURSORPREV}, {VK_DOWN, ACCEL_NONE, IDM_CURSORPREV},
      {VK_HOME, ACCEL_NONE, IDM_CURSORHOME}, {VK_END, ACCEL_NONE, IDM_CURSOREND},
      {VK_PRIOR, ACCEL_NONE, IDM_CURSORPAGEUP}, {VK_NEXT, ACCEL_NONE, IDM_CURSORPAGEDOWN},
      {VK_RIGHT, ACCEL_CONTROL, IDM_CTRLNEXT}, {VK_UP, ACCEL_CONTROL, IDM_CTRLNEXT},
      {VK_LEFT, ACCEL_CONTROL, IDM_CTRLPREV}, {VK_DOWN, ACCEL_CONTROL, IDM_CTRLPREV},
      {VK_HOME, ACCEL_CONTROL, IDM_CTRLHOME}, {VK_END, ACCEL_CONTROL, IDM_CTRLEND},
      {VK_PRIOR, ACCEL_CONTROL, IDM_CTRLPAGEUP}, {VK_NEXT, ACCEL_CONTROL, IDM_CTRLPAGEDOWN},
      {VK_RIGHT, ACCEL_SHIFT, IDM_EXTENDNEXT}, {VK_UP, ACCEL_SHIFT, IDM_EXTENDNEXT},
      {VK_LEFT, ACCEL_SHIFT, IDM_EXTENDPREV}, {VK_DOWN, ACCEL_SHIFT, IDM_EXTENDPREV},
      {VK_HOME, ACCEL_SHIFT, IDM_EXTENDHOME}, {VK_END, ACCEL_SHIFT, IDM_EXTENDEND},
      {VK_PRIOR, ACCEL_SHIFT, IDM_EXTENDPAGEUP}, {VK_NEXT, ACCEL_SHIFT, IDM_EXTENDPAGEDOWN},
  }};
  return table;
}

// The help keys and the Alt keys of the menu table, nothing else.
AcceleratorTable MakeBoxAccelerators() {
  AcceleratorTable table{"BoxAccelerators", {}};
  // The F1 and Help tests ignore the modifiers, so Shift+F1 comes along with plain F1. The Alt
  // test is an equality: Alt+Backspace passes, but a key that combined Alt with another modifier
  // would not.
  for (const Accelerator& key : MenuAccelerators().keys)
    if (key.key == VK_F1 || key.key == VK_HELP || key.modifiers == ACCEL_ALT) table.keys.push_back(key);
  return table;
}

}  // namespace

const AcceleratorTable* FindAccelerators(const std::string& name) {
  // The box table is copied from the menu table once, on the first lookup of whatever name, so
  // both hold the same commands for the keys they share.
  static const AcceleratorTable boxes = MakeBoxAccelerators();
  // Names must match exactly, case included, unlike the dialog names. An unknown name gives
  // nullptr.
  if (name == MenuAccelerators().name) return &MenuAccelerators();
  if (name == boxes.name) return &boxes;
  return nullptr;
}
