/*
 * Keeps one pointer to the platform in effect and hands it out as each service interface, every
 * accessor converting os() to the base class it returns. setPlatform must come before the first of
 * them, or os() aborts.
 */
#include "platform/platform.h"

#include <cstdlib>

namespace {
Platform* current = nullptr;
}

Platform& os() {
  if (!current) std::abort();  // a program that draws or asks before it has a platform is broken
  return *current;
}

// Stores the pointer alone, so the caller keeps the platform alive.
void setPlatform(Platform* platform) { current = platform; }

MessageBoxService& messageBoxes() { return os(); }
CursorService& cursors() { return os(); }
WindowService& windowing() { return os(); }
MenuService& menus() { return os(); }
DialogService& dialogs() { return os(); }
TimerService& timers() { return os(); }
HelpService& helpEngine() { return os(); }
FileChooserService& fileChooser() { return os(); }
DrawingService& drawing() { return os(); }
ClipboardService& clipboard() { return os(); }
WaveOutService& waveOut() { return os(); }
SerialService& serialPorts() { return os(); }
PictureService& pictures() { return os(); }
