// The services the program asks of its desktop, one narrow interface each,
// so that a room includes only the services it uses. platform/qt provides
// the real implementation of them all, platform/recording a recording one
// for tests and benchmarks. The clipboard, the serial port and the metafile
// context join here as services of their own.
#pragma once
#include "platform/boxes.h"
#include "platform/chooser.h"
#include "platform/clipboard.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/help.h"
#include "platform/menus.h"
#include "platform/serial.h"
#include "platform/picture.h"
#include "platform/templates.h"
#include "platform/timers.h"
#include "platform/waveout.h"
#include "platform/windows.h"

class Platform : public MessageBoxService,
                 public CursorService,
                 public WindowService,
                 public MenuService,
                 public DialogService,
                 public TimerService,
                 public HelpService,
                 public FileChooserService,
                 public DrawingService,
                 public ClipboardService,
                 public WaveOutService,
                 public SerialService,
                 public PictureService {
 public:
  ~Platform() override = default;

  // The menus, key tables and dialog templates the platform builds from;
  // the program hands them over before its first window.
  void setResources(const Resources& given) { resources = given; }

 protected:
  const MenuTemplate* menuTemplate(const std::string& name) const { return resources.menu ? resources.menu(name) : nullptr; }
  const AcceleratorTable* keyTable(const std::string& name) const {
    return resources.accelerators ? resources.accelerators(name) : nullptr;
  }
  const DialogTemplate* dialogTemplate(const std::string& name) const {
    return resources.dialog ? resources.dialog(name) : nullptr;
  }

 private:
  Resources resources;
};

// The platform in effect. The program installs its platform once at start;
// each test installs its own.
Platform& os();
void setPlatform(Platform* platform);
