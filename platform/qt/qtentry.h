// What the Qt platform keeps for each handle it gives out: the widget behind
// it, its procedure, and for dialogs and main windows their controls and
// menu items. Shared by the platform's source files, seen by no one else.
#pragma once
#include <QAction>
#include <QPointer>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "platform/qt/qtplatform.h"

struct QtPlatform::Entry {
  enum Kind { Main, Popup, Child, Dialog, Control } kind = Child;
  QPointer<QWidget> widget;  // the client area, the control or the dialog
  QPointer<QWidget> frame;   // the top-level window that carries title and menu
  WNDPROC proc;
  DLGPROC dlgproc;
  HWND parent = 0;
  int id = 0;
  std::string templateName;
  std::map<int, HWND> controls;      // a dialog's controls by number
  std::map<int, QAction*> actions;   // a main window's menu items by command
  std::vector<MenuItem> contextMenu; // a popup window's right-click menu
  bool ended = false;
  int result = 0;
};
