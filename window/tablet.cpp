// The graphics tablet on COM1 ... COM4: open and configure the port, lead
// the user through picking the ends of the drawing's axes, then add a point
// for every pen report, corrected for skewed axes and scaled onto the range
// shown. The port is polled on the window's 100 ms timers.
#include <string>

#include "core/commands.h"
#include "core/messagebox.h"
#include "platform/boxes.h"
#include "platform/dialogs.h"
#include "platform/drawing.h"
#include "platform/menus.h"
#include "platform/messages.h"
#include "platform/serial.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "tablet/tabletgeometry.h"
#include "tablet/tabletreader.h"
#include "view/draw.h"
#include "view/mapping.h"
#include "window/interaction.h"
#include "window/refresh.h"
#include "window/undocommands.h"

namespace {

constexpr int kQueueSize = 128;
// The bytes are sent as they stand; sizeof gives exactly four because the array has no ending
// zero.
constexpr char kConfigureTablet[] = {0x42, 0x0D, 0x78, 0x0D};

const char* const kPrompts[] = {
    "Use the Graphics Tablet to select the MINIMUM value ON the X Axis",
    "Use the Graphics Tablet to select the MAXIMUM value ON the X Axis",
    "Use the Graphics Tablet to select the MINIMUM value ON the Y Axis",
    "Use the Graphics Tablet to select the MAXIMUM value ON the Y Axis",
};

void Fail(Program& prog, const std::string& text) { ExclamationBox(prog.hwnd, text); }

// Boxes that only say what happens next: no icon, no beep.
void Tell(Program& prog, const char* text) { MessageBoxBeep(prog.hwnd, text, szAppName, MB_OK); }

// The reader keeps the port id by value, so a new one is needed once another port is opened;
// OnTabletTimer makes one at each tick.
ByteReader PortReader(int id) {
  return [id](std::uint8_t* buffer, int count) { return serialPorts().readComm(id, buffer, count); };
}

void ClosePort(Program& prog) {
  if (prog.tablet.portnum >= 0) serialPorts().closeComm(prog.tablet.portnum);
  // A portnum of -1 stands for no port, so a second call closes nothing.
  prog.tablet.portnum = -1;
}

void StopTimers(Program& prog) {
  // Stops the calibration timers and the digitizing timer alike, whichever is running; their ids
  // must form one unbroken run.
  for (int id = kFirstTabletTimer; id <= kDigitizeTimer; ++id) timers().killTimer(prog.hwnd, id);
}

void UncheckPorts(Program& prog) {
  for (int id = IDM_COM1; id <= IDM_COM4; ++id) menus().checkMenuItem(prog.hwnd, id, false);
}

void DestroyAxesBox(Program& prog) {
  if (prog.hDlgAxesBox) windowing().destroyWindow(prog.hDlgAxesBox);
  prog.hDlgAxesBox = 0;
}

// The prompt box steps through its four prompts, and after the last one
// starts at the first again.
void ShowPrompt(HWND box, int prompt) {
  dialogs().setDlgItemText(box, kAxesPromptField, kPrompts[prompt - kAxesFirstPrompt]);
}

BOOL AxesDlgProc(Program& prog, HWND box, UINT message, WPARAM wParam) {
  // The prompt to show next, one past the prompt that kAxesNextPrompt last showed. It is kept in
  // prog.tablet because each message is a separate call.
  int& stage = prog.tablet.stage;
  if (message == WM_INITDIALOG) {
    stage = kAxesFirstPrompt;
    windowing().sendMessage(box, WM_COMMAND, kAxesNextPrompt, 0);
    return 1;
  }
  if (message == WM_CLOSE || (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL))) {
    // Closing the box does not stop the calibration: the timers run on, and SendAxesBox finds no
    // box to tell.
    DestroyAxesBox(prog);
    return 1;
  }
  if (message != WM_COMMAND) return 0;
  if (wParam == kAxesNextPrompt) {
    // After the last prompt stage is kAxesLastPrompt + 1, so the next request starts at the first
    // again. FinishCalibration relies on this when it rejects the picks.
    if (stage > kAxesLastPrompt) stage = kAxesFirstPrompt;
    ShowPrompt(box, stage++);
  } else if (wParam >= kAxesFirstPrompt && wParam <= kAxesLastPrompt) {
    ShowPrompt(box, wParam);
  }
  return 1;
}

void OpenAxesBox(Program& prog) {
  DestroyAxesBox(prog);
  prog.hDlgAxesBox =
      dialogs().createDialog(prog.hwnd, "AxesBox", [&prog](HWND h, UINT m, WPARAM w, LPARAM) { return AxesDlgProc(prog, h, m, w); });
}

void SendAxesBox(Program& prog, UINT message, WPARAM wParam) {
  if (prog.hDlgAxesBox) windowing().sendMessage(prog.hDlgAxesBox, message, wParam, 0);
}

const char* OpenFailureText(int code) {
  switch (code) {
    case IE_BADID: return "Internal Error: invalid comm port ID";
    case IE_NOPEN: return "System Error: could not open Comm Port";
    case IE_MEMORY: return "System Error: cannot allocate enough memory for comm port queues";
    case IE_DEFAULT: return "Internal Error: invalid comm port default parameters";
    case IE_HARDWARE: return "Error: Hardware not present for that Comm Port";
    case IE_BYTESIZE: return "Internal Error: invalid comm port byte size";
    case IE_BAUDRATE: return "Internal Error: invalid comm port baud rate";
    default: return nullptr;
  }
}

// Another program's port cannot be taken from it here: Yes only tries again.
int OpenTabletPort(Program& prog) {
  const std::string name = "COM" + std::to_string(prog.tablet.commport);
  int id = serialPorts().openComm(name, kQueueSize, kQueueSize);
  if (id == IE_OPEN) {
    const int answer = MessageBoxBeep(prog.hwnd, "Error: Comm Port already open or used by another application", szAppName,
                                      MB_ICONEXCLAMATION | MB_YESNOCANCEL);
    if (answer != IDYES) return id;
    serialPorts().closeComm(prog.tablet.commport - 1);
    id = serialPorts().openComm(name, kQueueSize, kQueueSize);
    if (id < 0) Fail(prog, "Error: Unable to take the Comm Port");
    return id;
  }
  if (id >= 0) return id;
  // A code without a text of its own gets only a beep.
  if (const char* text = OpenFailureText(id)) Fail(prog, text);
  else messageBoxes().messageBeep(0);
  return id;
}

// The tablet answers the configuration while the second box is open.
bool ConfigureTablet(Program& prog) {
  const int id = prog.tablet.portnum;
  // Both queues are emptied, output (0) and input (1), so that old bytes are not taken for the
  // tablet's reply.
  serialPorts().flushComm(id, 0);
  serialPorts().flushComm(id, 1);
  serialPorts().transmitCommChar(id, 0);
  Tell(prog, "Ready to configure Comm Port");
  serialPorts().writeComm(id, kConfigureTablet, sizeof kConfigureTablet);
  Tell(prog, "Configuring Comm Port");
  const std::string reply = ReadTabletReply(PortReader(id));
  // Only the exact reply counts. Silence and a wrong reply get different messages, and both close
  // the port.
  if (reply == kTabletReply) return true;
  Fail(prog, reply.empty() ? "Graphics Tablet not responding" : "Error accessing Graphics Tablet");
  ClosePort(prog);
  return false;
}

// A timer that cannot be made leaves no tablet half connected.
bool StartTimer(Program& prog, int id) {
  // After false everything is already disconnected, so a caller has only to return.
  if (timers().setTimer(prog.hwnd, id, kTabletPeriod)) return true;
  Fail(prog, "System Error: Too many clocks or timers active");
  DisconnectTablet(prog);
  return false;
}

const char* CalibrationFaultText(CalibrationFault fault) {
  if (fault == CalibrationFault::Parallel)
    return "Error: the X and Y axes picked on the Graphics Tablet are nearly parallel.\nPick the four axis points again.";
  return "Error: both ends of an axis were picked at the same place on the Graphics Tablet.\nPick the four axis points again.";
}

void FinishCalibration(Program& prog) {
  const TabletState& t = prog.tablet;
  // Built before the check, which looks at this rectangle along with the two axes.
  prog.tabletrect = TabletRect(t.tabletxmin, t.tabletxmax, t.tabletymin, t.tabletymax);
  const CalibrationFault fault = CheckCalibration(t.tabletxaxis, t.tabletyaxis, prog.tabletrect);
  if (fault != CalibrationFault::None) {
    Fail(prog, CalibrationFaultText(fault));
    // The box goes back to its first prompt and the first timer starts, so all four points are
    // picked again, each overwriting the old one.
    SendAxesBox(prog, WM_COMMAND, kAxesNextPrompt);
    StartTimer(prog, kFirstTabletTimer);
    return;
  }
  SendAxesBox(prog, WM_CLOSE, 0);
  if (!StartTimer(prog, kDigitizeTimer)) return;
  MessageBoxBeep(prog.hwnd, "Set the axes values accordingly then use\nthe graphics tablet to digitize the waveform", szAppName,
                 MB_ICONINFORMATION);
}

// The timer's id is the step of the calibration: 1 and 2 take the ends of the X axis, 3 and the
// one after it those of the Y axis. On timer 2, for example, the X axis is formed from both its
// points, the prompt moves on and timer 3 starts. The last step hands over to FinishCalibration.
void Calibrate(Program& prog, int timer, const TabletBytes& report) {
  TabletState& t = prog.tablet;
  // Stopped at once, so that a later tick of the same step cannot take a second point for it.
  timers().killTimer(prog.hwnd, timer);
  messageBoxes().messageBeep(0);
  const Points at = Tablet2Point(report);
  switch (timer) {
    case 1: t.tabletxmin = at; break;
    case 2:
      t.tabletxmax = at;
      t.tabletxaxis = Rects(t.tabletxmin, t.tabletxmax);
      break;
    case 3: t.tabletymin = at; break;
    default:
      t.tabletymax = at;
      t.tabletyaxis = Rects(t.tabletymin, t.tabletymax);
      FinishCalibration(prog);
      return;
  }
  SendAxesBox(prog, WM_COMMAND, kAxesNextPrompt);
  StartTimer(prog, timer + 1);
}

// Appended as a mouse click in insert mode appends, drawn at once.
void Digitize(Program& prog, const TabletBytes& report) {
  const UndoStep step(prog);
  messageBoxes().messageBeep(0);
  if (prog.graph.mode() != kInsertMode) windowing().sendMessage(prog.hwnd, WM_COMMAND, IDM_INSERTMODE, 0);
  const TabletState& t = prog.tablet;
  const PlotView view = prog.plotView();
  // The pen position is first freed of the skew between the picked axes, then mapped from
  // tabletrect onto axisrect. Since axisrect is read at each report, axis limits changed after the
  // calibration hold for the next point without new picks.
  const Points corrected = deRhombize(Tablet2Point(report), t.tabletxaxis, t.tabletyaxis);
  const Points point = Screen2Point(corrected, prog.tabletrect, prog.axisrect, view);
  prog.graph += point;
  ShowOutcome(prog.hwnd, prog.graph.takeMemoryMessages());
  if (auto dc = drawing().getDC(prog.hwnd))
    drawpixelpoint(*dc, Point2Screen(point, view), prog.tools.wPointSize, static_cast<COLORREF>(static_cast<unsigned long>(prog.tools.RGBPoint)));
  prog.bNeedSave = 1;
  ZoomUpdate(prog, BOX_SHOWAGAIN);
}

}  // namespace

// The timers stop before the port is closed, so that no tick polls a closed port. It can be called
// in any state, for a missing port or box is passed over; StartTimer and commPortCommand count on
// that.
void DisconnectTablet(Program& prog) {
  StopTimers(prog);
  ClosePort(prog);
  prog.bTab = 0;
  UncheckPorts(prog);
  DestroyAxesBox(prog);
}

LRESULT commPortCommand(Program& prog, WPARAM command) {
  // Whatever was connected goes first, so choosing the same port again starts the calibration
  // afresh.
  DisconnectTablet(prog);
  // The four port commands must be consecutive: IDM_COM1 + 2 gives 3 and the settings text
  // COM3:9600,n,8,1, which is 9600 baud, no parity, eight data bits and one stop bit.
  prog.tablet.commport = command - IDM_COM1 + 1;
  CommSettings settings;
  BuildCommDCB("COM" + std::to_string(prog.tablet.commport) + ":9600,n,8,1", settings);
  prog.tablet.portnum = OpenTabletPort(prog);
  if (prog.tablet.portnum < 0) return 0;
  if (serialPorts().setCommState(prog.tablet.portnum, settings) < 0) {
    Fail(prog, "Internal Error: bad call to SetCommState");
    ClosePort(prog);
    return 0;
  }
  // Each of the two cleans up after its own failure, by closing the port or disconnecting, so
  // nothing is left to release here. bTab and the menu mark are set only when both succeeded.
  if (!ConfigureTablet(prog) || !StartTimer(prog, kFirstTabletTimer)) return 0;
  prog.bTab = 1;
  menus().checkMenuItem(prog.hwnd, command, true);
  OpenAxesBox(prog);
  return 0;
}

// A device that fails (unplugged) ends the tablet; the points taken stay.
LRESULT OnTabletTimer(Program& prog, WPARAM timer) {
  if (timer < kFirstTabletTimer || timer > kDigitizeTimer) return 0;
  const ReportRead tick = ReadTabletReport(PortReader(prog.tablet.portnum));
  if (tick.failed) {
    // Disconnected before the message is shown: timer messages still arrive while a message box is
    // open, and each tick would fail and report again.
    DisconnectTablet(prog);
    Fail(prog, "Error: the Graphics Tablet no longer answers on its Comm Port");
    return 0;
  }
  // A tick without a report is normal; the timer runs on and the next tick asks again.
  if (!tick.report) return 0;
  if (timer == kDigitizeTimer) Digitize(prog, *tick.report);
  else Calibrate(prog, static_cast<int>(timer), *tick.report);
  return 0;
}
