// The services the program asks of its desktop, behind one narrow interface.
// The program's rooms see only this header; platform/qt provides the real
// implementation and platform/recording.h a recording one for unit tests.
//
// Messages follow one rule: a window or dialog is driven only through its
// procedure. sendMessage calls it at once and returns its answer,
// postMessage queues the call for the event loop.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/templates.h"
#include "platform/types.h"

enum class CursorShape { Arrow, Wait, Cross };
using HCURSOR = CursorShape;

struct TextMetrics {
  int aveCharWidth = 8;
  int height = 16;
};

// What a test sees when the program opens a message box, and what it answers.
struct MessageBoxRequest {
  HWND owner = 0;
  std::string text;
  std::string caption;
  unsigned style = 0;
};

// A file chooser. It returns the name the user accepted; the program applies
// its own rules (default extension, existence, creation) to it. The extras
// are further controls, built from a dialog template and driven by their
// procedure like any dialog's; accepting the chooser first sends that
// procedure the OK command, whether or not the chooser then closes.
struct FileDialogRequest {
  bool save = false;
  std::string title;
  std::string pattern;           // the names listed, e.g. "*.TXT"
  std::string defaultExtension;  // e.g. ".TXT"
  std::string directory;         // where the chooser starts; empty for the working directory
  std::string extrasTemplate;    // empty for none
  DLGPROC extrasProc;
  unsigned long helpContext = 0;  // the Help button opens this topic of helpFile
  std::string helpFile;
};

struct FileDialogResult {
  bool accepted = false;
  std::string path;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Message boxes, beeps, cursor.
  virtual int messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) = 0;
  virtual void messageBeep(unsigned type) = 0;
  virtual HCURSOR setCursor(HCURSOR cursor) = 0;
  virtual bool mousePresent() const = 0;
  virtual bool isKeyDown(int virtualKey) const = 0;

  // Windows and messages.
  virtual HWND createMainWindow(const std::string& title, const std::string& menuName, WNDPROC proc) = 0;
  virtual HWND createPopupWindow(HWND owner, const std::string& title, int x, int y, int cx, int cy, WNDPROC proc) = 0;
  virtual HWND createChild(HWND parent, const std::string& className, const std::string& text, int id, int x, int y, int cx, int cy) = 0;
  virtual void destroyWindow(HWND window) = 0;
  virtual bool isWindow(HWND window) const = 0;
  virtual void showWindow(HWND window) = 0;
  virtual void moveWindow(HWND window, int x, int y, int cx, int cy, bool repaint) = 0;
  virtual void setWindowText(HWND window, const std::string& text) = 0;
  virtual std::string getWindowText(HWND window) const = 0;
  virtual void setFocus(HWND window) = 0;
  virtual LRESULT sendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual void postMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual void postQuitMessage(int exitCode) = 0;
  // Marks the client area for repainting; updateWindow paints at once what is marked.
  virtual void invalidate(HWND window, bool erase) = 0;
  virtual void updateWindow(HWND window) = 0;
  virtual void clientSize(HWND window, int& cx, int& cy) const = 0;
  virtual TextMetrics systemFontMetrics() const = 0;
  // Runs the event loop until the quit message; returns its code.
  virtual int messageLoop() = 0;

  // Drawing: a context on the window's backing image. While painting it
  // comes from beginPaint; outside a paint request from getDC. The
  // background is erased with the brush given to setBackground.
  virtual std::unique_ptr<DeviceContext> beginPaint(HWND window) = 0;
  virtual void endPaint(HWND window) = 0;
  virtual std::unique_ptr<DeviceContext> getDC(HWND window) = 0;
  virtual void setBackground(HWND window, COLORREF color) = 0;

  // Menus and keys.
  virtual void checkMenuItem(HWND window, int id, bool checked) = 0;
  virtual void enableMenuItem(HWND window, int id, bool enabled) = 0;
  virtual bool isMenuItemChecked(HWND window, int id) const = 0;
  virtual bool isMenuItemEnabled(HWND window, int id) const = 0;
  // Keys are translated through this table while translation is on.
  virtual void setAccelerators(HWND window, const std::string& tableName, bool translate) = 0;

  // Dialogs, built from the templates of resources/.
  virtual int dialogBox(HWND owner, const std::string& templateName, DLGPROC proc) = 0;
  virtual HWND createDialog(HWND owner, const std::string& templateName, DLGPROC proc) = 0;
  virtual void endDialog(HWND dialog, int result) = 0;
  virtual HWND getDlgItem(HWND dialog, int id) const = 0;
  // Setting an edit's (or a combo box's) text raises its update notice and
  // then its change notice, changed or not, before the call returns: as each
  // key a user types into it does.
  virtual void setDlgItemText(HWND dialog, int id, const std::string& text) = 0;
  virtual std::string getDlgItemText(HWND dialog, int id) const = 0;
  virtual void checkDlgButton(HWND dialog, int id, bool checked) = 0;
  virtual bool isDlgButtonChecked(HWND dialog, int id) const = 0;
  virtual void checkRadioButton(HWND dialog, int firstId, int lastId, int checkId) = 0;
  virtual void enableDlgItem(HWND dialog, int id, bool enabled) = 0;
  virtual bool isDlgItemEnabled(HWND dialog, int id) const = 0;
  virtual void setDlgItemFocus(HWND dialog, int id) = 0;
  // Presses a dialog's button as a user would: the procedure gets its command.
  virtual void clickDlgItem(HWND dialog, int id) = 0;
  virtual void listResetContent(HWND dialog, int id) = 0;
  virtual int listAddString(HWND dialog, int id, const std::string& text) = 0;
  virtual int listGetCount(HWND dialog, int id) const = 0;
  virtual int listGetCurSel(HWND dialog, int id) const = 0;
  virtual void listSetCurSel(HWND dialog, int id, int index) = 0;
  virtual std::string listGetText(HWND dialog, int id, int index) const = 0;

  // Timers: WM_TIMER with the timer's number reaches the window's procedure.
  virtual void setTimer(HWND window, int id, int milliseconds) = 0;
  virtual void killTimer(HWND window, int id) = 0;

  // Help: the topics of the help file, by context number.
  virtual bool winHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data) = 0;

  // The file chooser, modal over the owner.
  virtual FileDialogResult fileDialog(HWND owner, const FileDialogRequest& request) = 0;

  // Scripting for tests: when set, message boxes are answered by the
  // function instead of a person, and each modal dialog, once initialised,
  // is handed to the other (which drives it through the calls above).
  std::function<int(const MessageBoxRequest&)> messageBoxScript;
  std::function<void(HWND dialog, const std::string& templateName)> dialogScript;
  // Answers the file chooser instead of a person; the extras dialog (0 when
  // the request has none) is live while it runs, so the script may click its
  // controls. An accepted answer is taken as the chooser's OK.
  std::function<FileDialogResult(const FileDialogRequest&, HWND extras)> fileDialogScript;
};

// The platform in effect. The program installs its platform once at start;
// each test installs its own.
Platform& os();
void setPlatform(Platform* platform);
