// The two key tables. Only "MenuAccelerators" translates keys; the boxes'
// table is kept for the modeless boxes that want the same Alt and help keys.
#include "platform/messages.h"
#include "resources/resources.h"

namespace {

const AcceleratorTable& MenuAccelerators() {
  static const AcceleratorTable table{"MenuAccelerators", {
      {'X', ACCEL_CONTROL, 17}, {VK_DELETE, ACCEL_SHIFT, 17},
      {'C', ACCEL_CONTROL, 18}, {VK_INSERT, ACCEL_CONTROL, 18},
      {'V', ACCEL_CONTROL, 19}, {VK_INSERT, ACCEL_SHIFT, 19},
      {VK_DELETE, ACCEL_NONE, 20},
      {VK_F1, ACCEL_NONE, 14}, {VK_HELP, ACCEL_NONE, 14},
      {VK_F1, ACCEL_SHIFT, 78},
      {'I', ACCEL_ALT, 24}, {'E', ACCEL_ALT, 25}, {'L', ACCEL_ALT, 26},
      {'Z', ACCEL_ALT, 40}, {'P', ACCEL_ALT, 41}, {'A', ACCEL_ALT, 43},
      {'S', ACCEL_ALT, 69}, {'U', ACCEL_ALT, 71}, {'X', ACCEL_ALT, 163},
      {'N', ACCEL_ALT, 164}, {'F', ACCEL_ALT, 72},
      {VK_RIGHT, ACCEL_NONE, 61}, {VK_UP, ACCEL_NONE, 61},
      {VK_LEFT, ACCEL_NONE, 62}, {VK_DOWN, ACCEL_NONE, 62},
      {VK_HOME, ACCEL_NONE, 63}, {VK_END, ACCEL_NONE, 64},
      {VK_PRIOR, ACCEL_NONE, 65}, {VK_NEXT, ACCEL_NONE, 66},
      {VK_RIGHT, ACCEL_CONTROL, 251}, {VK_UP, ACCEL_CONTROL, 251},
      {VK_LEFT, ACCEL_CONTROL, 252}, {VK_DOWN, ACCEL_CONTROL, 252},
      {VK_HOME, ACCEL_CONTROL, 253}, {VK_END, ACCEL_CONTROL, 254},
      {VK_PRIOR, ACCEL_CONTROL, 255}, {VK_NEXT, ACCEL_CONTROL, 256},
      {VK_RIGHT, ACCEL_SHIFT, 241}, {VK_UP, ACCEL_SHIFT, 241},
      {VK_LEFT, ACCEL_SHIFT, 242}, {VK_DOWN, ACCEL_SHIFT, 242},
      {VK_HOME, ACCEL_SHIFT, 243}, {VK_END, ACCEL_SHIFT, 244},
      {VK_PRIOR, ACCEL_SHIFT, 245}, {VK_NEXT, ACCEL_SHIFT, 246},
  }};
  return table;
}

// The help keys and the Alt keys of the menu table, nothing else.
AcceleratorTable MakeBoxAccelerators() {
  AcceleratorTable table{"BoxAccelerators", {}};
  for (const Accelerator& key : MenuAccelerators().keys)
    if (key.key == VK_F1 || key.key == VK_HELP || key.modifiers == ACCEL_ALT) table.keys.push_back(key);
  return table;
}

}  // namespace

const AcceleratorTable* FindAccelerators(const std::string& name) {
  static const AcceleratorTable boxes = MakeBoxAccelerators();
  if (name == MenuAccelerators().name) return &MenuAccelerators();
  if (name == boxes.name) return &boxes;
  return nullptr;
}
