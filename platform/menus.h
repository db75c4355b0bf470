// The main window's menu and its key table, built from the program's
// resources, with check and gray states.
#pragma once
#include <string>
#include <vector>

#include "platform/templates.h"
#include "platform/types.h"

class MenuService {
 public:
  virtual ~MenuService() = default;
  virtual void checkMenuItem(HWND window, int id, bool checked) = 0;
  virtual void enableMenuItem(HWND window, int id, bool enabled) = 0;
  virtual bool isMenuItemChecked(HWND window, int id) const = 0;
  virtual bool isMenuItemEnabled(HWND window, int id) const = 0;
  // An item's text, "&" and "\t" as in the resources; the items that name
  // what they act on (Undo, Redo) change it.
  virtual void setMenuItemText(HWND window, int id, const std::string& text) = 0;
  virtual std::string menuItemText(HWND window, int id) const = 0;
  // Keys are translated through this table while translation is on.
  virtual void setAccelerators(HWND window, const std::string& tableName, bool translate) = 0;
  virtual bool isKeyDown(int virtualKey) const = 0;
  // The menu a right click on a popup window opens; choosing an item sends
  // the window WM_SYSCOMMAND with the item's number. (X11 window managers
  // own the window menu, so a program cannot add to it.)
  virtual void setContextMenu(HWND window, const std::vector<MenuItem>& items) = 0;
};

MenuService& menus();
