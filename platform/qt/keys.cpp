/*
 * Translates a Qt key event into a virtual key code, then matches that code and the held modifiers
 * against an accelerator table to find a command. Letters and digits are computed, other keys come
 * from a fixed table, and 0 means no match at both stages. Return can also be posted to an open
 * popup.
 */
#include "platform/qt/keys.h"

#include <QApplication>
#include <QWidget>
#include <array>
#include <utility>

#include "platform/messages.h"

namespace {

constexpr std::array<std::pair<int, int>, 19> kNamedKeys{{
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN}, {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Help, VK_HELP},
    {Qt::Key_F1, VK_F1}, {Qt::Key_F3, VK_F3}, {Qt::Key_Shift, VK_SHIFT},
}};

unsigned ModifiersOf(const QKeyEvent* key) {
  unsigned mods = ACCEL_NONE;
  if (key->modifiers() & Qt::ShiftModifier) mods |= ACCEL_SHIFT;
  if (key->modifiers() & Qt::ControlModifier) mods |= ACCEL_CONTROL;
  if (key->modifiers() & Qt::AltModifier) mods |= ACCEL_ALT;
  return mods;
}

}  // namespace

int VirtualKeyOf(const QKeyEvent* key) {
  const int k = key->key();
  // Both ranges are contiguous, so Key_C gives 'A' + 2, which is 'C'.
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
  for (const auto& [qtKey, vk] : kNamedKeys)
    if (qtKey == k) return vk;
  return 0;
}

int CommandForKey(const AcceleratorTable& table, const QKeyEvent* key) {
  const int vk = VirtualKeyOf(key);
  if (vk == 0) return 0;
  // The keypad's arrows carry the keypad modifier; they are the same keys.
  const unsigned mods = ModifiersOf(key);
  // Modifiers must match exactly: Ctrl+Shift+S does not run an entry bound to Ctrl+S. The first
  // match wins.
  for (const Accelerator& a : table.keys)
    if (a.key == vk && a.modifiers == mods) return a.command;
  return 0;
}

void PostKeyToActivePopup(int virtualKey) {
  QWidget* target = QApplication::activePopupWidget();
  if (!target || virtualKey != VK_RETURN) return;
  // Qt takes ownership of posted events and deletes them after delivery, so they must be on the
  // heap.
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
  QApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}
