/*
 * Sends boxes, beeps and the window title to the platform interfaces. ShowOutcome's boxes,
 * ExclamationBox and AskConfirmation go through MessageBoxBeep, which sounds before it shows.
 * ShowOutcome also notes a liftable limit, which TakeLiftableLimitShown reads and clears.
 */
#include "core/messagebox.h"

#include <cstdio>
#include <utility>

#include "core/outcome.h"
#include "platform/boxes.h"
#include "platform/messages.h"
#include "platform/windows.h"

int MessageBoxBeep(HWND owner, const std::string& text, const std::string& caption, unsigned style) {
  const unsigned icon = style & MB_ICONMASK;
  // Only the icon bits count here; a style without one of these four icons shows its box with no
  // beep from this function.
  if (icon == MB_ICONHAND || icon == MB_ICONEXCLAMATION || icon == MB_ICONQUESTION || icon == MB_ICONASTERISK)
    messageBoxes().messageBeep(icon);
  return messageBoxes().messageBox(owner, text, caption, style);
}

namespace {

bool liftableLimitShown = false;

}  // namespace

void ShowOutcome(HWND owner, const Outcome& outcome) {
  // Set but not cleared here, so a later outcome without such a limit cannot hide an earlier one.
  if (HoldsLiftableLimit(outcome)) liftableLimitShown = true;
  for (const Message& m : outcome.messages) {
    if (m.beepOnly) messageBoxes().messageBeep(0);
    else MessageBoxBeep(m.ownerless ? 0 : owner, m.text, m.caption, m.style);
  }
}

bool TakeLiftableLimitShown() { return std::exchange(liftableLimitShown, false); }

std::string NamedMessage(const char* format, const std::string& name) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, name.c_str());
  return buffer;
}

int OkMessageBox(HWND owner, const char* format, const char* text) { return ExclamationBox(owner, NamedMessage(format, text)); }

int AskConfirmation(HWND owner) {
  return MessageBoxBeep(owner, "Discard unsaved data?", szAppName, MB_ICONQUESTION | MB_YESNO);
}

void DoCaption(HWND window, const char* fileName) {
  char buffer[512];
  // A null name is tested before it is read and counts as untitled, like an empty one.
  std::snprintf(buffer, sizeof buffer, "%s - %s", szAppName, (fileName && *fileName) ? fileName : "(untitled)");
  windowing().setWindowText(window, buffer);
}

int ExclamationBox(HWND owner, const std::string& text) {
  return MessageBoxBeep(owner, text, szAppName, MB_ICONEXCLAMATION);
}
