// The graphics tablet on the recording platform's serial ports: the
// configuration exchange, the open failures, the calibration and the
// digitizing, ticked by hand.
#include <gtest/gtest.h>

#include "core/commands.h"
#include "platform/serial.h"
#include "tablet/tablet.h"
#include "tests/support/program_fixture.h"

namespace {

constexpr const char* kReady = "Ready to configure Comm Port";
// This text is also a trigger: the box script fills the port's input when a box with it appears,
// which is after the program has announced the configuration and before it reads the reply.
constexpr const char* kConfiguring = "Configuring Comm Port";

class TabletTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // A queued answer is used up by one question. With the queue empty a question gets Yes and a
    // plain box gets OK. The reply goes to port 1 only, so a test of another port needs a script
    // of its own.
    rec.messageBoxScript = [this](const MessageBoxRequest& r) {
      if (r.text == kConfiguring) for (char c : reply) port(1).input.push_back(static_cast<std::uint8_t>(c));
      if (!answers.empty() && r.style & MB_YESNOCANCEL) {
        const int a = answers.front();
        answers.pop_front();
        return a;
      }
      return r.style & MB_YESNOCANCEL ? IDYES : IDOK;
    };
  }
  // Ports are numbered from 1 as in the commands, while the platform's array starts at 0.
  RecordedPort& port(int number) { return rec.ports[static_cast<std::size_t>(number - 1)]; }
  void report(int number, int x, int y) {
    // 2000 is sent as 80 and 15, since 15 * 128 + 80 = 2000. Up to 16383 no coordinate byte
    // reaches 0x80, so the first byte stays the only one with the high bit.
    for (int b : {0x80, x % 128, x / 128, y % 128, y / 128}) port(number).input.push_back(static_cast<std::uint8_t>(b));
  }
  // The message is sent directly, so no real time passes and a test decides exactly when the port
  // is read.
  void tick(int timer) { os().sendMessage(hwnd, WM_TIMER, static_cast<WPARAM>(timer), 0); }
  // The one timer running, or 0.
  int runningTimer() const { return rec.timers.size() == 1 ? rec.timers.begin()->first : 0; }
  std::string prompt() const { return prog.hDlgAxesBox ? rec.getDlgItemText(prog.hDlgAxesBox, kAxesPromptField) : ""; }
  // Presses the pen at the tablet position and lets the running timer tick.
  void press(int x, int y) {
    // The running timer is looked up at each press, because it changes from one calibration step
    // to the next.
    report(1, x, y);
    tick(runningTimer());
  }
  // The tablet must be connected first, as the presses need a running timer. The result is a range
  // of 1000 to 9000 in x and 1000 to 7000 in y.
  void calibrate() {
    press(1000, 1000);
    press(9000, 1000);
    press(1000, 1000);
    press(1000, 7000);
  }

  // The leading letters show that bytes before "#B9E8" do not spoil the reply.
  std::string reply = "xyz#B9E8";
  std::deque<int> answers;
};

TEST_F(TabletTest, ConfiguresTheTabletAndAsksForTheFirstAxisEnd) {
  command(IDM_COM1);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{kReady, kConfiguring}));
  for (const auto& b : rec.boxes) EXPECT_EQ(b.style, MB_OK);
  EXPECT_TRUE(rec.beeps.empty());
  // The explicit length keeps the leading NUL in the comparison.
  EXPECT_EQ(port(1).sent, std::string("\0B\rx\r", 5));
  EXPECT_EQ(port(1).settings.baudRate, 9600);
  EXPECT_EQ(port(1).settings.parity, 'N');
  EXPECT_EQ(port(1).settings.byteSize, 8);
  EXPECT_EQ(port(1).settings.stopBits, 1);
  EXPECT_EQ(prog.bTab, 1);
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_COM1));
  EXPECT_EQ(rec.timers, (std::map<int, int>{{1, 100}}));
  EXPECT_EQ(prompt(), "Use the Graphics Tablet to select the MINIMUM value ON the X Axis");
}

// A wrong or cut reply counts as an access error, while an empty one and one of NULs alone both
// count as no response. Each refusal must leave the port closed and no timer running, as the next
// case connects again in the same window.
TEST_F(TabletTest, RepliesOtherThanTheTabletsAreRefused) {
  struct Case {
    std::string reply;
    std::string message;
  } cases[] = {
      {"#B9E7", "Error accessing Graphics Tablet"},
      {"#B9", "Error accessing Graphics Tablet"},
      {"", "Graphics Tablet not responding"},
      {std::string(3, '\0'), "Graphics Tablet not responding"},
  };
  for (const Case& c : cases) {
    rec.boxes.clear();
    reply = c.reply;
    command(IDM_COM1);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kReady, kConfiguring, c.message})) << c.reply;
    EXPECT_FALSE(port(1).open);
    EXPECT_EQ(prog.bTab, 0);
    EXPECT_TRUE(rec.timers.empty());
  }
}

// The last case is an error code without a message: no box appears, but the single beep is still
// expected.
TEST_F(TabletTest, OpenFailuresSayWhy) {
  struct Case {
    int error;
    std::vector<std::string> messages;
  } cases[] = {
      {IE_HARDWARE, {"Error: Hardware not present for that Comm Port"}},
      {IE_NOPEN, {"System Error: could not open Comm Port"}},
      {IE_BADID, {"Internal Error: invalid comm port ID"}},
      {IE_MEMORY, {"System Error: cannot allocate enough memory for comm port queues"}},
      {IE_BAUDRATE, {"Internal Error: invalid comm port baud rate"}},
      {-7, {}},
  };
  for (const Case& c : cases) {
    rec.boxes.clear();
    rec.beeps.clear();
    port(3).openError = c.error;
    command(IDM_COM3);
    EXPECT_EQ(boxTexts(), c.messages) << c.error;
    EXPECT_EQ(rec.beeps.size(), 1u) << c.error;
    EXPECT_EQ(prog.bTab, 0);
  }
}

// No ends the attempt after one box. Yes tries once more, and since the port is still held a
// second box follows. In the last run the port opens but refuses its settings, and it must be
// closed again.
TEST_F(TabletTest, APortHeldElsewhereIsTriedAgainOnYes) {
  port(2).openError = IE_OPEN;
  answers = {IDNO};
  command(IDM_COM2);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Error: Comm Port already open or used by another application"});
  EXPECT_EQ(rec.boxes[0].style, MB_ICONEXCLAMATION | MB_YESNOCANCEL);
  rec.boxes.clear();
  answers = {IDYES};
  command(IDM_COM2);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{"Error: Comm Port already open or used by another application",
                                                  "Error: Unable to take the Comm Port"}));
  rec.boxes.clear();
  port(2).openError = 0;
  port(2).refusesSettings = true;
  command(IDM_COM2);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Internal Error: bad call to SetCommState"});
  EXPECT_FALSE(port(2).open);
}

TEST_F(TabletTest, CalibratesThenDigitizesOntoTheRangeShown) {
  command(IDM_COM1);
  press(1000, 1000);
  EXPECT_EQ(prompt(), "Use the Graphics Tablet to select the MAXIMUM value ON the X Axis");
  // The first press moves the calibration from timer 1 to timer 2.
  EXPECT_EQ(runningTimer(), 2);
  press(9000, 1000);
  EXPECT_EQ(prompt(), "Use the Graphics Tablet to select the MINIMUM value ON the Y Axis");
  press(1000, 1000);
  EXPECT_EQ(prompt(), "Use the Graphics Tablet to select the MAXIMUM value ON the Y Axis");
  press(1000, 7000);
  EXPECT_EQ(prog.hDlgAxesBox, 0);
  EXPECT_EQ(runningTimer(), kDigitizeTimer);
  EXPECT_EQ(rec.boxes.back().text, "Set the axes values accordingly then use\nthe graphics tablet to digitize the waveform");
  EXPECT_EQ(rec.boxes.back().style, MB_ICONINFORMATION);
  EXPECT_EQ(std::make_tuple(prog.tabletrect.left, prog.tabletrect.right, prog.tabletrect.bottom, prog.tabletrect.top),
            std::make_tuple(1000, 9000, 1000, 7000));
  // The calibration presses must not end up as data points.
  EXPECT_EQ(prog.graph.numelements(), 0);

  prog.axisrect = Rects(0, 10, 0, 5);
  // Edit mode is chosen on purpose: the first digitized point has to switch the graph to insert
  // mode.
  command(kEditMode);
  rec.beeps.clear();
  // Halfway along both axes gives (5, 2.5). The next press is at the left end of x and the top of
  // y, so it gives (0, 5).
  press(5000, 4000);
  press(1000, 7000);
  ASSERT_EQ(prog.graph.numelements(), 2);
  EXPECT_EQ(prog.graph.mode(), kInsertMode);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(0).x, 5);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(0).y, 2.5f);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(1).x, 0);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(1).y, 5);
  EXPECT_EQ(prog.bNeedSave, 1);
  // There is one beep for each digitized point.
  EXPECT_EQ(rec.beeps, (std::vector<unsigned>{0, 0}));
  EXPECT_FALSE(prog.graph.isselected(0));
}

TEST_F(TabletTest, ATickTakesOneReportAndSkipsStrayOrCutBytes) {
  command(IDM_COM1);
  calibrate();
  // With the range equal to the tablet's own, data values equal tablet positions and can be
  // compared directly.
  prog.axisrect = Rects(1000, 9000, 1000, 7000);
  // 0x05 lacks the high bit and so cannot start a report. 0x81 can, but only two of the four bytes
  // that should follow are there, so neither tick may add a point.
  port(1).input = {0x05, 0x81, 10, 20};  // a stray byte, then a report cut short
  tick(kDigitizeTimer);
  tick(kDigitizeTimer);
  EXPECT_EQ(prog.graph.numelements(), 0);
  report(1, 2000, 3000);
  report(1, 4000, 5000);
  tick(kDigitizeTimer);
  EXPECT_EQ(prog.graph.numelements(), 1);
  // One tick takes one report, so the five bytes of the second are still in the input.
  EXPECT_EQ(port(1).input.size(), 5u);  // the second waits for the next tick
  tick(kDigitizeTimer);
  ASSERT_EQ(prog.graph.numelements(), 2);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(1).x, 4000);
  EXPECT_FLOAT_EQ(prog.graph.getpoint(1).y, 5000);
}

// In the first case both axes run along (8000, 0), so they do not span a plane. In the second both
// X ends are (1000, 1000), which leaves that axis without length.
TEST_F(TabletTest, ParallelOrFlatCalibrationsStartAgain) {
  struct Case {
    int x[4], y[4];
    std::string message;
  } cases[] = {
      {{1000, 9000, 1000, 9000}, {1000, 1000, 2000, 2000},
       "Error: the X and Y axes picked on the Graphics Tablet are nearly parallel.\nPick the four axis points again."},
      {{1000, 1000, 1000, 1000}, {1000, 1000, 1000, 7000},
       "Error: both ends of an axis were picked at the same place on the Graphics Tablet.\nPick the four axis points again."},
  };
  for (const Case& c : cases) {
    command(IDM_COM1);
    // The boxes are cleared after connecting, so that only the calibration's own message is
    // compared.
    rec.boxes.clear();
    for (int i = 0; i < 4; ++i) press(c.x[i], c.y[i]);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{c.message});
    // The calibration begins again at its first step, but the connection is kept.
    EXPECT_EQ(runningTimer(), 1);
    EXPECT_EQ(prompt(), "Use the Graphics Tablet to select the MINIMUM value ON the X Axis");
    EXPECT_EQ(prog.bTab, 1);
  }
}

// A timer that cannot be made leaves no tablet half connected.
TEST_F(TabletTest, WithoutATimerTheTabletIsDisconnected) {
  command(IDM_COM1);
  // Timer 2 is the one the first press asks for. It is refused only now, so that connecting with
  // timer 1 still succeeds.
  rec.timersUnavailable = {2};
  press(1000, 1000);
  EXPECT_EQ(rec.boxes.back().text, "System Error: Too many clocks or timers active");
  EXPECT_EQ(prog.bTab, 0);
  EXPECT_FALSE(rec.isMenuItemChecked(hwnd, IDM_COM1));
  EXPECT_FALSE(port(1).open);
  EXPECT_EQ(prog.hDlgAxesBox, 0);
  EXPECT_TRUE(rec.timers.empty());
}

TEST_F(TabletTest, AnotherPortClosesTheFirst) {
  command(IDM_COM1);
  reply = "#B9E8";
  // The fixture's script feeds port 1, so it is replaced by one that answers on port 2.
  rec.messageBoxScript = [this](const MessageBoxRequest& r) {
    if (r.text == kConfiguring) for (char c : reply) port(2).input.push_back(static_cast<std::uint8_t>(c));
    return IDOK;
  };
  command(IDM_COM2);
  EXPECT_FALSE(port(1).open);
  EXPECT_TRUE(port(2).open);
  EXPECT_FALSE(rec.isMenuItemChecked(hwnd, IDM_COM1));
  EXPECT_TRUE(rec.isMenuItemChecked(hwnd, IDM_COM2));
}

TEST_F(TabletTest, AnUnpluggedTabletKeepsTheGraphAndSaysSo) {
  command(IDM_COM1);
  calibrate();
  press(5000, 4000);
  // The port fails after a point has been digitized, and that point must survive the disconnection
  // found by the next tick.
  port(1).failed = true;
  tick(kDigitizeTimer);
  EXPECT_EQ(prog.graph.numelements(), 1);
  EXPECT_EQ(rec.boxes.back().text, "Error: the Graphics Tablet no longer answers on its Comm Port");
  EXPECT_EQ(prog.bTab, 0);
  EXPECT_TRUE(rec.timers.empty());
  EXPECT_FALSE(port(1).open);
}

// Closing happens in the middle of a calibration, with a timer running and the port open.
TEST_F(TabletTest, ClosingTheProgramStopsTheTimersAndClosesThePort) {
  command(IDM_COM1);
  os().sendMessage(hwnd, WM_CLOSE, 0, 0);
  EXPECT_TRUE(rec.timers.empty());
  EXPECT_FALSE(port(1).open);
}

}  // namespace
