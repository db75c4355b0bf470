// A platform without a screen: windows, menus, timers and template dialogs
// kept as plain records in memory, driven only through their procedures.
// The recording platform of the tests and the command-line tool's platform
// build on it; each decides what becomes of message boxes, beeps, help,
// drawing and the file chooser.
#pragma once
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

// The answer of a box's first button: OK, Yes, Retry or Abort.
int FirstButtonAnswer(unsigned style);

class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();
  ~HeadlessPlatform() override;

  HCURSOR cursor = CursorShape::Arrow;
  bool mouse = true;
  std::map<int, bool> keysDown;
  std::map<int, int> timers;  // running timers: id -> milliseconds
  int quitCode = -1;  // set by postQuitMessage

  // Runs the posted messages until none is left.
  void dispatchPosted();
  // A user's typing into a dialog's edit, one key at a time, at the end of
  // its text; the edit has the focus from the first key on.
  void typeKeys(HWND dialog, int id, const std::string& keys);
  // A user's pick from a list or a combo box's list: the entry becomes
  // current, a combo box shows it, and the procedure hears of the change.
  void chooseListEntry(HWND dialog, int id, int index);

  // No one sees the boxes here: they are answered by messageBoxScript, else
  // with their first button (FirstButtonAnswer).
  int messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) override;
  void messageBeep(unsigned) override {}
  HCURSOR setCursor(HCURSOR c) override;
  bool cursorShown = true;
  void showCursor(bool show) override { cursorShown = show; }
  HWND createEdit(HWND parent, const std::string& text, int id, int x, int y, int cx, int cy, unsigned style) override;
  void setControlColors(HWND control, COLORREF text, COLORREF textBackground, COLORREF background) override;
  // No screen here: there is nothing to copy.
  void stretchCopy(HWND, const RECT&, HWND, const RECT&) override {}
  std::map<HWND, std::vector<MenuItem>> contextMenus;
  void setContextMenu(HWND window, const std::vector<MenuItem>& items) override { contextMenus[window] = items; }
  // A user's typing into a child edit of a window, one key at a time.
  void typeInto(HWND edit, const std::string& keys);

  // No serial port is here.
  int openComm(const std::string&, int, int) override { return IE_HARDWARE; }
  int setCommState(int, const CommSettings&) override { return -1; }
  int flushComm(int, int) override { return -1; }
  int transmitCommChar(int, char) override { return -1; }
  int writeComm(int, const void*, int) override { return -1; }
  int readComm(int, void*, int) override { return -1; }
  int closeComm(int) override { return -1; }
  bool mousePresent() const override { return mouse; }
  bool isKeyDown(int virtualKey) const override;

  HWND createMainWindow(const std::string& title, const std::string& menuName, WNDPROC proc) override;
  HWND createPopupWindow(HWND owner, const std::string& title, int x, int y, int cx, int cy, WNDPROC proc) override;
  HWND createChild(HWND parent, const std::string& className, const std::string& text, int id, int x, int y, int cx, int cy) override;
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
  TextMetrics systemFontMetrics() const override { return TextMetrics{}; }
  int messageLoop() override;

  // There is no surface to draw on: painting only validates the window.
  std::unique_ptr<DeviceContext> beginPaint(HWND window) override;
  void endPaint(HWND) override {}
  std::unique_ptr<DeviceContext> getDC(HWND) override { return nullptr; }
  void setBackground(HWND window, COLORREF color) override;

  void checkMenuItem(HWND window, int id, bool checked) override;
  void enableMenuItem(HWND window, int id, bool enabled) override;
  bool isMenuItemChecked(HWND window, int id) const override;
  bool isMenuItemEnabled(HWND window, int id) const override;
  void setMenuItemText(HWND window, int id, const std::string& text) override { windows[window].menuText[id] = text; }
  // The text set last; an item whose text was never set has none here.
  std::string menuItemText(HWND window, int id) const override;
  void setAccelerators(HWND window, const std::string& tableName, bool translate) override;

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
  void limitDlgItemText(HWND dialog, int id, int characters) override;
  int getDlgItemFocus(HWND dialog) const override;
  void setDlgButtonPushed(HWND dialog, int id, bool pushed) override;
  bool isDlgButtonPushed(HWND dialog, int id) const override;
  void clickDlgItem(HWND dialog, int id) override;
  void listResetContent(HWND dialog, int id) override;
  int listAddString(HWND dialog, int id, const std::string& text) override;
  int listGetCount(HWND dialog, int id) const override;
  int listGetCurSel(HWND dialog, int id) const override;
  void listSetCurSel(HWND dialog, int id, int index) override;
  std::string listGetText(HWND dialog, int id, int index) const override;

  std::set<int> timersUnavailable;  // ids setTimer refuses
  bool setTimer(HWND, int id, int milliseconds) override;
  void killTimer(HWND, int id) override { timers.erase(id); }
  bool winHelp(HWND, const std::string&, unsigned, unsigned long) override { return false; }
  // The chooser is answered by fileDialogScript, with the extras dialog
  // live while it runs; without a script it is cancelled.
  FileDialogResult fileDialog(HWND owner, const FileDialogRequest& request) override;
  void showFilter(HWND, int) override {}

  // No sound device is here.
  unsigned waveOutGetNumDevs() override { return 0; }
  MMRESULT waveOutGetDevCaps(unsigned, WaveOutCaps&) override { return MMSYSERR_BADDEVICEID; }
  MMRESULT waveOutOpen(HWAVEOUT*, unsigned, const PcmWaveFormat&, HWND, unsigned) override { return MMSYSERR_BADDEVICEID; }
  MMRESULT waveOutPrepareHeader(HWAVEOUT, WaveHdr&) override { return MMSYSERR_INVALHANDLE; }
  MMRESULT waveOutUnprepareHeader(HWAVEOUT, WaveHdr&) override { return MMSYSERR_INVALHANDLE; }
  MMRESULT waveOutWrite(HWAVEOUT, WaveHdr&) override { return MMSYSERR_INVALHANDLE; }
  MMRESULT waveOutReset(HWAVEOUT) override { return MMSYSERR_INVALHANDLE; }
  MMRESULT waveOutClose(HWAVEOUT) override { return MMSYSERR_INVALHANDLE; }

  // The clipboard: the bytes of each format it holds, or the size of the
  // client area copied as a bitmap (0 x 0 for none). A busy clipboard, held
  // by another program, can be neither taken nor read.
  std::map<ClipFormat, ClipBytes> clipboardFormats;
  int clipboardBitmapWidth = 0, clipboardBitmapHeight = 0;
  bool clipboardBusy = false;
  bool setClipboardData(ClipFormat format, std::span<const unsigned char> bytes) override;
  bool setClipboardBitmap(HWND window) override;
  bool isClipboardFormatAvailable(ClipFormat format) const override;
  std::optional<ClipBytes> getClipboardData(ClipFormat format) const override;

  // Without a screen there is no drawing surface for a bitmap, nor a painter for a page.
  std::optional<PictureBytes> pngPicture(int, int, int, const std::function<void(DeviceContext&)>&) override { return std::nullopt; }
  std::optional<PictureBytes> pdfPicture(const std::vector<MetaRecord>&, int, int) override { return std::nullopt; }

  // The records of what the program made.
  struct Control {
    ControlKind kind = ControlKind::Static;
    int id = -1;
    std::string text;
    bool checked = false;
    bool enabled = true;
    bool pushed = false;
    std::vector<std::string> entries;
    int cursel = -1;
    int limit = 0;  // the most characters typing may give; 0 for no limit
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
    std::map<int, std::string> menuText;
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
};
