// The real platform, on Qt 6 Widgets. Windows with a procedure are widgets
// that translate Qt's events into the procedure's messages; dialogs are
// QDialogs built from the templates of resources/; the client area of a
// window is a backing image that drawing goes into, in or out of painting.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <set>

#include "platform/platform.h"

// Names alone are enough here because the class only uses pointers and references to these types.
// HelpViewer and QtWaveOut are also held by unique_ptr, so code that destroys or resets those
// members needs their full definitions.
class QAction;
class QSerialPort;
class QTimer;
class HelpViewer;
class ProcWidget;
class QtWaveOut;

// Each window, control or dialog is known to callers by an HWND, a plain number that serves as key
// into the windows map, while the Qt objects stay behind it. QObject has to remain the first base,
// since Qt's moc requires that order under multiple inheritance.
class QtPlatform : public QObject, public Platform {
  Q_OBJECT
 public:
  QtPlatform();
  // Must be defined where Entry, HelpViewer and QtWaveOut are complete types: the unique_ptr
  // members delete them, and an inline default here would not compile for code that sees only this
  // header.
  ~QtPlatform() override;

  int messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) override;
  void messageBeep(unsigned type) override;
  HCURSOR setCursor(HCURSOR cursor) override;
  // A constant answer: the hardware is not asked, so callers take the path for a present mouse on
  // every machine.
  bool mousePresent() const override { return true; }
  void showCursor(bool show) override;
  bool isKeyDown(int virtualKey) const override;

  HWND createMainWindow(const std::string& title, const std::string& menuName, WNDPROC proc) override;
  HWND createPopupWindow(HWND owner, const std::string& title, int x, int y, int cx, int cy, WNDPROC proc) override;
  HWND createChild(HWND parent, const std::string& className, const std::string& text, int id, int x, int y, int cx, int cy) override;
  HWND createEdit(HWND parent, const std::string& text, int id, int x, int y, int cx, int cy, unsigned style) override;
  void setControlColors(HWND control, COLORREF text, COLORREF textBackground, COLORREF background) override;
  void destroyWindow(HWND window) override;
  bool isWindow(HWND window) const override;
  void showWindow(HWND window) override;
  void moveWindow(HWND window, int x, int y, int cx, int cy, bool repaint) override;
  void setWindowText(HWND window, const std::string& text) override;
  std::string getWindowText(HWND window) const override;
  void setFocus(HWND window) override;
  // Hands back an LRESULT, so the caller has an answer to use at once; postMessage() returns
  // nothing, and its callers cannot depend on a result.
  LRESULT sendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
  void postMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) override;
  void postQuitMessage(int exitCode) override;
  void invalidate(HWND window, bool erase) override;
  void updateWindow(HWND window) override;
  void clientSize(HWND window, int& cx, int& cy) const override;
  TextMetrics systemFontMetrics() const override;
  int messageLoop() override;

  // The caller owns the returned context through the unique_ptr, and endPaint() takes only the
  // window, not the context. getDC() passes on ownership in the same way but has no matching
  // release call, so letting the pointer go is all its caller does.
  std::unique_ptr<DeviceContext> beginPaint(HWND window) override;
  void endPaint(HWND window) override;
  std::unique_ptr<DeviceContext> getDC(HWND window) override;
  void setBackground(HWND window, COLORREF color) override;
  void stretchCopy(HWND from, const RECT& source, HWND to, const RECT& target) override;

  void checkMenuItem(HWND window, int id, bool checked) override;
  void enableMenuItem(HWND window, int id, bool enabled) override;
  bool isMenuItemChecked(HWND window, int id) const override;
  bool isMenuItemEnabled(HWND window, int id) const override;
  void setMenuItemText(HWND window, int id, const std::string& text) override;
  std::string menuItemText(HWND window, int id) const override;
  void setAccelerators(HWND window, const std::string& tableName, bool translate) override;
  void setContextMenu(HWND window, const std::vector<MenuItem>& items) override;

  int dialogBox(HWND owner, const std::string& templateName, DLGPROC proc) override;
  HWND createDialog(HWND owner, const std::string& templateName, DLGPROC proc) override;
  void endDialog(HWND dialog, int result) override;
  HWND getDlgItem(HWND dialog, int id) const override;
  void setDlgItemText(HWND dialog, int id, const std::string& text) override;
  std::string getDlgItemText(HWND dialog, int id) const override;
  void limitDlgItemText(HWND dialog, int id, int characters) override;
  void checkDlgButton(HWND dialog, int id, bool checked) override;
  bool isDlgButtonChecked(HWND dialog, int id) const override;
  void checkRadioButton(HWND dialog, int firstId, int lastId, int checkId) override;
  void enableDlgItem(HWND dialog, int id, bool enabled) override;
  bool isDlgItemEnabled(HWND dialog, int id) const override;
  void setDlgItemFocus(HWND dialog, int id) override;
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

  bool setTimer(HWND window, int id, int milliseconds) override;
  void killTimer(HWND window, int id) override;
  bool winHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data) override;
  FileDialogResult fileDialog(HWND owner, const FileDialogRequest& request) override;  // platform/qt/filedialog.cpp
  void showFilter(HWND extras, int filter) override;

  // platform/qt/qtclipboard.cpp
  bool setClipboardData(ClipFormat format, std::span<const unsigned char> bytes) override;
  bool setClipboardBitmap(HWND window) override;
  bool isClipboardFormatAvailable(ClipFormat format) const override;
  // An empty optional is a different answer from a ClipBytes that holds no bytes, so callers test
  // the optional before they look at the contents.
  std::optional<ClipBytes> getClipboardData(ClipFormat format) const override;

  // platform/qt/qtwaveout.cpp
  unsigned waveOutGetNumDevs() override;
  MMRESULT waveOutGetDevCaps(unsigned device, WaveOutCaps& caps) override;
  MMRESULT waveOutOpen(HWAVEOUT* handle, unsigned device, const PcmWaveFormat& format, HWND callback, unsigned flags) override;
  // The header is taken by non-const reference here and in the write and unprepare calls. By the
  // Windows convention it is prepared, written and then unprepared, and the caller keeps it and
  // its sample buffer alive and in place until the device has finished with it.
  MMRESULT waveOutPrepareHeader(HWAVEOUT device, WaveHdr& header) override;
  MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WaveHdr& header) override;
  MMRESULT waveOutWrite(HWAVEOUT device, WaveHdr& header) override;
  MMRESULT waveOutReset(HWAVEOUT device) override;
  MMRESULT waveOutClose(HWAVEOUT device) override;

  // The serial ports, on Qt SerialPort (platform/qt/qtserial.cpp).
  int openComm(const std::string& name, int inQueue, int outQueue) override;
  int setCommState(int id, const CommSettings& settings) override;
  int flushComm(int id, int queue) override;
  int transmitCommChar(int id, char byte) override;
  int writeComm(int id, const void* bytes, int count) override;
  int readComm(int id, void* bytes, int count) override;
  int closeComm(int id) override;
  // platform/qt/qtpicture.cpp
  std::optional<PictureBytes> pngPicture(int cx, int cy, int scale, const std::function<void(DeviceContext&)>& draw) override;
  // Works from a list of recorded drawing operations, where pngPicture() is given a callback that
  // draws into a context.
  std::optional<PictureBytes> pdfPicture(const std::vector<MetaRecord>& records, int cx, int cy) override;

  // For tests and the application: the widgets behind handles.
  QWidget* widget(HWND window) const;
  QWidget* topLevel(HWND window) const;  // the main window's frame, a dialog, a popup
  QWidget* mainFrame() const;            // the main window's frame, or none
  QAction* menuAction(HWND window, int id) const;
  // Ownership stays with the platform, so callers must not delete the result. It is null as long
  // as no viewer has been made.
  HelpViewer* helpViewer() const { return help.get(); }
  // The handle of the dialog made last from this template, or 0.
  HWND findDialog(const std::string& templateName) const;
  // The main window's client area as the user sees it.
  QImage clientImage(HWND window) const;

 protected:
  // Qt calls this before a watched object sees the event, for objects that had this one installed
  // as their filter. Returning true stops the event there; returning false lets it go on to the
  // widget.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Lets the widget reach the private lookup functions and the state below directly.
  friend class ProcWidget;
  struct Entry;
  HWND add(Entry entry);
  // A window with a procedure: the main window, or a popup owned by another.
  HWND addChild(QWidget* child, HWND parent, int id, const QRect& place);
  HWND addWindow(bool main, QWidget* client, QWidget* frame, WNDPROC proc, HWND owner);
  // Entries live on the heap behind unique_ptr, so a pointer from here stays good while other
  // windows are added, but dangles once its own entry is erased. Don't keep one across a call that
  // may destroy the window.
  Entry* entry(HWND window);
  const Entry* entry(HWND window) const;
  QWidget* control(HWND dialog, int id) const;
  void notify(HWND dialog, int id, int code);
  // A handle can also stand in the keys of timers and in acceleratorWindow; erasing an element of
  // windows does not clear those by itself.
  void forget(HWND window);
  void buildMenu(HWND window, const std::string& menuName);
  bool translateAccelerator(QKeyEvent* key, bool execute);
  bool helpKeyInMenu(QKeyEvent* key);
  bool menuBarKey(QKeyEvent* key);
  HWND buildDialog(HWND owner, const std::string& templateName, DLGPROC proc, bool modal);
  QtWaveOut& waveOutput();  // made at the first call, so that start-up lists no devices
  ProcWidget* procWidget(HWND window) const;
  void showContextMenu(HWND window, const QPoint& at);
  QSerialPort* port(int id) const;

  // Owns the entries: erasing an element deletes its Entry. Members are destroyed in reverse
  // order, so sound and help go before this map does.
  std::map<HWND, std::unique_ptr<Entry>> windows;
  // Starts at 1 because 0 means no window, as in the result of findDialog().
  HWND nextHandle = 1;
  // 0 while no window has accelerators. Together with acceleratorTable this has room for one
  // window and one table at a time.
  HWND acceleratorWindow = 0;
  std::string acceleratorTable;
  // As a set it holds a key once however often it is inserted, so after repeated presses a single
  // erase is enough to remove it.
  std::set<int> keysDown;
  bool altAlone = false;
  std::unique_ptr<HelpViewer> help;
  // Keyed by window and timer id together, so timer 1 of window 3 and timer 1 of window 4 are
  // separate entries. The pointers are plain: erasing an element neither stops nor deletes the
  // QTimer.
  std::map<std::pair<HWND, int>, QTimer*> timers;
  // Null until waveOutput() is first called, so go through that function instead of using this
  // pointer directly.
  std::unique_ptr<QtWaveOut> sound;
  // These identifiers are the int ids of the comm calls and have nothing to do with window
  // handles. The map does not own the ports, so removing an element leaves the QSerialPort itself
  // as it was.
  std::map<int, QSerialPort*> ports;  // open ports by identifier
};
