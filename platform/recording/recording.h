// A platform that shows nothing: it keeps windows, menus and dialogs as
// plain records, answers message boxes from a queue and remembers every box,
// beep, cursor change, timer and help request, so that unit tests can drive
// the program's message flow and read back what a user would have seen.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

struct RecordedDraw {
  std::string op;  // "pixel", "line", "ellipse", "rectangle"
  int a = 0, b = 0, c = 0, d = 0;
  COLORREF color = 0;  // the pixel's colour, or the pen's
  int width = 0;       // the pen's width (0 for a null pen)
};

struct StretchCopy {
  HWND from = 0;
  RECT source;
  HWND to = 0;
  RECT target;
};

// A serial port that exists only here: the test fills its input, reads
// what the program sent, and may make it refuse to open or fail.
struct RecordedPort {
  int openError = 0;  // what openComm answers instead of opening, when set
  bool open = false;
  bool failed = false;  // reads report a failed device
  bool refusesSettings = false;
  CommSettings settings;
  std::deque<std::uint8_t> input;
  std::string sent;  // everything written or transmitted, in order
};

struct HelpRequest {
  std::string file;
  unsigned command = 0;
  unsigned long data = 0;
};

class RecordingPlatform : public Platform {
 public:
  RecordingPlatform();
  ~RecordingPlatform() override;

  // What the program showed or asked for.
  std::vector<MessageBoxRequest> boxes;
  std::vector<unsigned> beeps;
  std::vector<HelpRequest> help;
  std::vector<RecordedDraw> drawing;
  std::map<int, int> timers;  // running timers: id -> milliseconds
  std::set<int> timersUnavailable;  // ids setTimer refuses
  std::vector<StretchCopy> stretchCopies;
  std::map<HWND, std::vector<MenuItem>> contextMenus;
  std::array<RecordedPort, 4> ports;  // COM1 ... COM4
  bool cursorShown = true;
  std::vector<bool> cursorShows;  // every showCursor, in order
  std::vector<FileDialogRequest> fileDialogs;  // every file chooser asked for, in order
  HCURSOR cursor = CursorShape::Arrow;
  bool mouse = true;
  std::map<int, bool> keysDown;
  int quitCode = -1;  // set by postQuitMessage

  // Answers for message boxes, taken in order; when empty, a box is answered
  // with its first button (OK or Yes).
  std::deque<int> answers;

  // Runs the posted messages until none is left.
  void dispatchPosted();
  // A user's typing into a dialog's edit, one key at a time, at the end of its text.
  void typeKeys(HWND dialog, int id, const std::string& keys);
  // A user's typing into a child edit of a window, one key at a time.
  void typeInto(HWND edit, const std::string& keys);
  // A user's pick from a list or a combo box's list: the entry becomes
  // current, a combo box shows it, and the procedure hears of the change.
  void chooseListEntry(HWND dialog, int id, int index);

  int messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) override;
  void messageBeep(unsigned type) override { beeps.push_back(type); }
  HCURSOR setCursor(HCURSOR c) override;
  bool mousePresent() const override { return mouse; }
  void showCursor(bool show) override;
  bool isKeyDown(int virtualKey) const override;

  HWND createMainWindow(const std::string& title, const std::string& menuName, WNDPROC proc) override;
  HWND createPopupWindow(HWND owner, const std::string& title, int x, int y, int cx, int cy, WNDPROC proc) override;
  HWND createChild(HWND parent, const std::string& className, const std::string& text, int id, int x, int y, int cx, int cy) override;
  HWND createEdit(HWND parent, const std::string& text, int id, int x, int y, int cx, int cy, unsigned style) override;
  void setControlColors(HWND control, COLORREF text, COLORREF textBackground, COLORREF background) override;
  void destroyWindow(HWND window) override;
  bool isWindow(HWND window) const override { return windows.count(window) > 0; }
  void showWindow(HWND window) override;
  void moveWindow(HWND window, int x, int y, int cx, int cy, bool repaint) override;
  void setWindowText(HWND window, const std::string& text) override;
  std::string getWindowText(HWND window) const override;
  void setFocus(HWND window) override { focus = window; }
  LRESULT sendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
  void postMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
  void postQuitMessage(int exitCode) override { quitCode = exitCode; }
  void invalidate(HWND window, bool erase) override;
  void updateWindow(HWND window) override;
  void clientSize(HWND window, int& cx, int& cy) const override;
  TextMetrics systemFontMetrics() const override { return TextMetrics{8, 16}; }
  int messageLoop() override;

  std::unique_ptr<DeviceContext> beginPaint(HWND window) override;
  void endPaint(HWND window) override;
  std::unique_ptr<DeviceContext> getDC(HWND window) override;
  void setBackground(HWND window, COLORREF color) override;
  void stretchCopy(HWND from, const RECT& source, HWND to, const RECT& target) override;

  void checkMenuItem(HWND window, int id, bool checked) override;
  void enableMenuItem(HWND window, int id, bool enabled) override;
  bool isMenuItemChecked(HWND window, int id) const override;
  bool isMenuItemEnabled(HWND window, int id) const override;
  void setAccelerators(HWND window, const std::string& tableName, bool translate) override;
  void setContextMenu(HWND window, const std::vector<MenuItem>& items) override { contextMenus[window] = items; }

  int dialogBox(HWND owner, const std::string& templateName, DLGPROC proc) override;
  HWND createDialog(HWND owner, const std::string& templateName, DLGPROC proc) override;
  void endDialog(HWND dialog, int result) override;
  HWND getDlgItem(HWND dialog, int id) const override;
  void setDlgItemText(HWND dialog, int id, const std::string& text) override;
  std::string getDlgItemText(HWND dialog, int id) const override;
  void checkDlgButton(HWND dialog, int id, bool checked) override;
  bool isDlgButtonChecked(HWND dialog, int id) const override;
  void checkRadioButton(HWND dialog, int firstId, int lastId, int checkId) override;
  void enableDlgItem(HWND dialog, int id, bool enabled) override;
  bool isDlgItemEnabled(HWND dialog, int id) const override;
  void setDlgItemFocus(HWND dialog, int id) override;
  void clickDlgItem(HWND dialog, int id) override;
  void listResetContent(HWND dialog, int id) override;
  int listAddString(HWND dialog, int id, const std::string& text) override;
  int listGetCount(HWND dialog, int id) const override;
  int listGetCurSel(HWND dialog, int id) const override;
  void listSetCurSel(HWND dialog, int id, int index) override;
  std::string listGetText(HWND dialog, int id, int index) const override;

  bool setTimer(HWND, int id, int milliseconds) override;
  void killTimer(HWND, int id) override { timers.erase(id); }
  bool winHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data) override;

  int openComm(const std::string& name, int inQueue, int outQueue) override;
  int setCommState(int id, const CommSettings& settings) override;
  int flushComm(int id, int queue) override;
  int transmitCommChar(int id, char byte) override;
  int writeComm(int id, const void* bytes, int count) override;
  int readComm(int id, void* bytes, int count) override;
  int closeComm(int id) override;

  // Without a fileDialogScript the chooser is cancelled.
  FileDialogResult fileDialog(HWND owner, const FileDialogRequest& request) override;

  // Records kept for tests to read.
  struct Control {
    ControlKind kind = ControlKind::Static;
    int id = -1;
    std::string text;
    bool checked = false;
    bool enabled = true;
    std::vector<std::string> entries;
    int cursel = -1;
  };
  struct Window {
    HWND parent = 0;
    std::string className;  // "main", "popup", "dialog" or a child class such as "button"
    std::string text;
    int id = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    bool visible = false;
    bool invalid = false;
    WNDPROC proc;
    DLGPROC dlgproc;
    std::string templateName;
    std::vector<Control> controls;
    bool ended = false;
    int result = 0;
    COLORREF background = 0;
    std::map<int, bool> menuChecked, menuEnabled;
    std::string accelerators;
    unsigned style = 0;  // an edit's styles
    bool colored = false;  // setControlColors was called
    COLORREF textColor = 0, textBackground = 0, controlBackground = 0;
  };
  std::map<HWND, Window> windows;
  HWND focus = 0;
  int clientWidth = 640, clientHeight = 480;
  int paints = 0;

  const Window* window(HWND h) const;
  Control* control(HWND dialog, int id);
  const Control* control(HWND dialog, int id) const;
  // The dialog with this template most recently made, or 0.
  HWND findDialog(const std::string& templateName) const;

 private:
  struct Posted {
    HWND window;
    UINT msg;
    WPARAM wParam;
    LPARAM lParam;
  };
  HWND nextHandle = 1;
  std::deque<Posted> posted;
  HWND makeDialog(HWND owner, const std::string& templateName, DLGPROC proc);
  void notify(HWND parent, int id, HWND control, int code);
  void raiseEditNotices(HWND parent, int id, HWND edit);
  RecordedPort* openPort(int id);
};
