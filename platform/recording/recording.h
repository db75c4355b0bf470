// A platform that shows nothing: it keeps windows, menus and dialogs as
// plain records, answers message boxes from a queue and remembers every box,
// beep, cursor change, timer and help request, so that unit tests can drive
// the program's message flow and read back what a user would have seen.
#pragma once
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

struct RecordedDraw {
  std::string op;  // "pixel", "line", "ellipse", "rectangle"
  int a = 0, b = 0, c = 0, d = 0;
  COLORREF color = 0;  // the pixel's colour, or the pen's
  int width = 0;       // the pen's width (0 for a null pen)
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
  // A user's pick from a list or a combo box's list: the entry becomes
  // current, a combo box shows it, and the procedure hears of the change.
  void chooseListEntry(HWND dialog, int id, int index);

  int messageBox(HWND owner, const std::string& text, const std::string& caption, unsigned style) override;
  void messageBeep(unsigned type) override { beeps.push_back(type); }
  HCURSOR setCursor(HCURSOR c) override;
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
  TextMetrics systemFontMetrics() const override { return TextMetrics{8, 16}; }
  int messageLoop() override;

  std::unique_ptr<DeviceContext> beginPaint(HWND window) override;
  void endPaint(HWND window) override;
  std::unique_ptr<DeviceContext> getDC(HWND window) override;
  void setBackground(HWND window, COLORREF color) override;

  void checkMenuItem(HWND window, int id, bool checked) override;
  void enableMenuItem(HWND window, int id, bool enabled) override;
  bool isMenuItemChecked(HWND window, int id) const override;
  bool isMenuItemEnabled(HWND window, int id) const override;
  void setAccelerators(HWND window, const std::string& tableName, bool translate) override;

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
  void clickDlgItem(HWND dialog, int id) override;
  void listResetContent(HWND dialog, int id) override;
  int listAddString(HWND dialog, int id, const std::string& text) override;
  int listGetCount(HWND dialog, int id) const override;
  int listGetCurSel(HWND dialog, int id) const override;
  void listSetCurSel(HWND dialog, int id, int index) override;
  std::string listGetText(HWND dialog, int id, int index) const override;

  void setTimer(HWND, int id, int milliseconds) override { timers[id] = milliseconds; }
  void killTimer(HWND, int id) override { timers.erase(id); }
  bool winHelp(HWND window, const std::string& helpFile, unsigned command, unsigned long data) override;
  // Without a fileDialogScript the chooser is cancelled.
  FileDialogResult fileDialog(HWND owner, const FileDialogRequest& request) override;

  // Wave output: the devices a test sets up, and what the program did with them.
  struct WaveDevice {
    WaveOutCaps caps;
    MMRESULT capsResult = MMSYSERR_NOERROR;  // what reading the capabilities gives
  };
  std::vector<WaveDevice> waveDevices;
  int waveDeviceQueries = 0;             // calls that read the device list
  std::deque<MMRESULT> waveOpenResults;  // taken in order by the open calls (queries too); 0 lets the device answer
  MMRESULT prepareResult = MMSYSERR_NOERROR, writeResult = MMSYSERR_NOERROR, unprepareResult = MMSYSERR_NOERROR;
  struct WaveOpen {
    unsigned device = 0;
    PcmWaveFormat format;
    HWND callback = 0;
    unsigned flags = 0;
    MMRESULT result = MMSYSERR_NOERROR;
  };
  std::vector<WaveOpen> waveOpens;
  struct WaveWrite {
    HWAVEOUT device = 0;
    std::vector<unsigned char> bytes;       // the buffer as written
    std::vector<unsigned char> bytesAtEnd;  // the buffer as the device last read it
    std::uint32_t flags = 0, loops = 0;
  };
  std::vector<WaveWrite> waveWrites;
  std::vector<HWAVEOUT> waveCloses;
  struct OpenWave {
    unsigned device = 0;
    HWND callback = 0;
    WaveHdr* playing = nullptr;
    std::size_t write = 0;  // its entry in waveWrites
  };
  std::map<HWAVEOUT, OpenWave> openWaves;
  // The device has played the buffer `reps` times: it posts the done notice
  // (dispatchPosted delivers it).
  void finishWavePlayback(HWAVEOUT device);

  unsigned waveOutGetNumDevs() override;
  MMRESULT waveOutGetDevCaps(unsigned device, WaveOutCaps& caps) override;
  MMRESULT waveOutOpen(HWAVEOUT* handle, unsigned device, const PcmWaveFormat& format, HWND callback, unsigned flags) override;
  MMRESULT waveOutPrepareHeader(HWAVEOUT device, WaveHdr& header) override;
  MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WaveHdr& header) override;
  MMRESULT waveOutWrite(HWAVEOUT device, WaveHdr& header) override;
  MMRESULT waveOutReset(HWAVEOUT device) override;
  MMRESULT waveOutClose(HWAVEOUT device) override;

  // Records kept for tests to read.
  struct Control {
    ControlKind kind = ControlKind::Static;
    int id = -1;
    std::string text;
    bool checked = false;
    bool enabled = true;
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
    std::string accelerators;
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
  HWAVEOUT nextWave = 1;
  std::deque<Posted> posted;
  void stopWave(OpenWave& open);
  HWND makeDialog(HWND owner, const std::string& templateName, DLGPROC proc);
  void notify(HWND parent, int id, HWND control, int code);
  void raiseEditNotices(HWND parent, int id, HWND edit);
};
