// The settings tests that need the program: a recording platform with a
// stand-in main window that counts its paint requests.
#pragma once
#include "resources/resources.h"
#include "settings/settings_fixture.h"
#include "window/program.h"

class SettingsTest : public SettingsFileTest {
 protected:
  void SetUp() override {
    SettingsFileTest::SetUp();
    rec.setResources(ProgramResources());
    prog.hwnd = rec.createMainWindow("Quorda", "Quorda", [this](HWND, UINT m, WPARAM, LPARAM) {
      if (m == WM_PAINT) ++paintMessages;
      return 0;
    });
  }

  Program prog;
  int paintMessages = 0;
};
