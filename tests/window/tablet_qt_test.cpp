// The graphics tablet over a real pseudo-terminal on the Qt platform: a
// tablet simulator on the master side answers the configuration and sends
// 5-byte reports at a pen's pace; the program reads the slave side as COM1.
#include <QApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/commands.h"
#include "platform/messages.h"
#include "tests/support/program_qt.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

using namespace std::chrono_literals;

// The tablet's side of the line.
class TabletSimulator {
 public:
  // openpty() writes the slave's path into name. If it fails, device stays empty, and ready()
  // relies on that to tell whether there is a line at all.
  TabletSimulator() {
    char name[256] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) == 0) device = name;
  }
  // The worker uses master, so it is joined before the descriptor is closed. A std::thread still
  // joinable at its destruction would also end the whole test program.
  ~TabletSimulator() {
    if (worker.joinable()) worker.join();
    unplug();
    if (slave >= 0) ::close(slave);
  }
  bool ready() const { return !device.empty(); }

  // Waits for the configuration (a NUL, then "B\rx\r") and answers it.
  void answerConfiguration(const std::string& reply) {
    // The reply is captured by value because the thread goes on after this call has returned.
    worker = std::thread([this, reply] {
      std::string heard;
      const auto until = std::chrono::steady_clock::now() + 5s;
      // The search runs over all bytes heard so far, so a configuration split over several reads
      // is still found. After 5 seconds the loop gives up and the reply is sent all the same.
      while (heard.find("B\rx\r") == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd p{master, POLLIN, 0};
        // The short poll keeps a silent line from blocking the thread past its deadline.
        if (::poll(&p, 1, 50) <= 0) continue;
        char buffer[64];
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n > 0) heard.append(buffer, static_cast<std::size_t>(n));
      }
      // This is a plain string without a lock, so the test reads it only after waitAnswered() has
      // joined the worker.
      configuration = heard;
      send(reply);
      answered = true;
    });
  }
  void waitAnswered() {
    if (worker.joinable()) worker.join();
    std::this_thread::sleep_for(50ms);  // the bytes cross the line
  }
  // One pen press at a tablet position.
  void press(int x, int y) {
    // Each coordinate goes out as a low and a high part of 7 bits: 5000 becomes 8 and 39, as 39 *
    // 128 + 8 = 5000. Below 16384 only the first byte has its high bit set, which marks where a
    // report starts.
    const char report[5] = {static_cast<char>(0x80), static_cast<char>(x % 128), static_cast<char>(x / 128),
                            static_cast<char>(y % 128), static_cast<char>(y / 128)};
    send(std::string(report, 5));
  }
  // Setting master to -1 turns later sends into no-ops and keeps the destructor from closing the
  // descriptor a second time.
  void unplug() {
    if (master >= 0) ::close(master);
    master = -1;
  }

  std::string device;
  std::string configuration;
  std::atomic<bool> answered{false};

 private:
  void send(const std::string& bytes) {
    if (master >= 0 && ::write(master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) ADD_FAILURE() << "write";
  }
  // The slave end is held open until destruction, so the master sees no hang-up while the program
  // has no port open.
  int master = -1, slave = -1;
  std::thread worker;
};

class TabletPtyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tablet.ready());
    ::setenv("QUORDA_COM1", tablet.device.c_str(), 1);
    hwnd = CreateMainWindow(prog, "");
    // The script is installed after the window is created, so boxes holds nothing from start-up.
    // The "Configuring Comm Port" box does not return until the simulator has answered, so the
    // reply is already on the line when the program goes on.
    qt.messageBoxScript = [this](const MessageBoxRequest& r) {
      boxes.push_back(r.text);
      if (r.text == "Configuring Comm Port") tablet.waitAnswered();
      return (r.style & MB_TYPEMASK) == MB_YESNOCANCEL ? IDYES : IDOK;
    };
  }
  void TearDown() override { ::unsetenv("QUORDA_COM1"); }
  void command(WPARAM id) { os().sendMessage(hwnd, WM_COMMAND, id, 0); }
  // Runs the event loop (and so the tablet's timers) until the condition holds.
  template <class Condition>
  bool runUntil(Condition done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QTest::qWait(20);
    // The condition is asked once more, so one that came true during the last wait still counts.
    return done();
  }
  void pressAndWait(int x, int y) {
    tablet.press(x, y);
    QTest::qWait(250);  // a pen press every quarter second
  }
  void connectAndCalibrate() {
    // The length is given because the text starts with a NUL, at which a plain C string would end.
    tablet.answerConfiguration(std::string("\0ok#B9E8", 8));
    command(IDM_COM1);
    ASSERT_EQ(prog.bTab, 1) << (boxes.empty() ? "" : boxes.back()) << " heard " << tablet.configuration.size();
    // The four presses are the X axis minimum and maximum, then the Y axis minimum and maximum.
    // Both axes start at the same corner, hence the repeated position.
    pressAndWait(1000, 1000);
    pressAndWait(9000, 1000);
    pressAndWait(1000, 1000);
    pressAndWait(1000, 7000);
    ASSERT_TRUE(runUntil([this] { return prog.hDlgAxesBox == 0; }));
    // From here tablet x from 1000 to 9000 stands for 0 to 10, and y from 1000 to 7000 for 0 to 5.
    prog.axisrect = Rects(0, 10, 0, 5);
  }

  // Members are destroyed in reverse order, so the line outlives both the program and the platform
  // that read from it.
  TabletSimulator tablet;
  ProgramQtPlatform qt;
  Program prog;
  HWND hwnd = 0;
  std::vector<std::string> boxes;
};

TEST_F(TabletPtyTest, DigitizedPointsAppearInTheGraph) {
  connectAndCalibrate();
  EXPECT_EQ(tablet.configuration, std::string("\0B\rx\r", 5));
  pressAndWait(5000, 4000);
  pressAndWait(9000, 7000);
  pressAndWait(3000, 2500);
  ASSERT_TRUE(runUntil([this] { return prog.graph.numelements() == 3; }));
  // For the first press, (5000 - 1000) / 8000 * 10 = 5 and (4000 - 1000) / 6000 * 5 = 2.5.
  const float expected[3][2] = {{5, 2.5f}, {10, 5}, {2.5f, 1.25f}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(prog.graph.getpoint(i).x, expected[i][0]) << i;
    EXPECT_FLOAT_EQ(prog.graph.getpoint(i).y, expected[i][1]) << i;
  }
  EXPECT_EQ(prog.bNeedSave, 1);
  EXPECT_EQ(boxes.back(), "Set the axes values accordingly then use\nthe graphics tablet to digitize the waveform");
}

TEST_F(TabletPtyTest, AnUnpluggedTabletLeavesTheGraphAndSaysSo) {
  connectAndCalibrate();
  pressAndWait(5000, 4000);
  ASSERT_TRUE(runUntil([this] { return prog.graph.numelements() == 1; }));
  tablet.unplug();
  // The loss is noticed only when a tablet timer runs, so the event loop has to turn before bTab
  // drops.
  ASSERT_TRUE(runUntil([this] { return prog.bTab == 0; }));
  EXPECT_EQ(boxes.back(), "Error: the Graphics Tablet no longer answers on its Comm Port");
  EXPECT_EQ(prog.graph.numelements(), 1);
  EXPECT_FALSE(qt.isMenuItemChecked(hwnd, IDM_COM1));
}

// No worker is started here, so the box script's wait is just its short sleep and the program
// finds no reply.
TEST_F(TabletPtyTest, ASilentTabletIsNotResponding) {
  command(IDM_COM1);
  EXPECT_EQ(boxes, (std::vector<std::string>{"Ready to configure Comm Port", "Configuring Comm Port", "Graphics Tablet not responding"}));
  EXPECT_EQ(prog.bTab, 0);
}

// Another holder of the port, as another program would hold it (Qt's lock
// file on the device): Yes only tries again.
TEST_F(TabletPtyTest, APortHeldElsewhereCannotBeTaken) {
  QSerialPort holder(QString::fromStdString(tablet.device));
  ASSERT_TRUE(holder.open(QIODevice::ReadWrite)) << holder.errorString().toStdString();
  command(IDM_COM1);
  EXPECT_EQ(boxes, (std::vector<std::string>{"Error: Comm Port already open or used by another application",
                                             "Error: Unable to take the Comm Port"}));
  EXPECT_EQ(prog.bTab, 0);
}

// TearDown() clears only the first port's variable, so this test removes its own.
TEST_F(TabletPtyTest, AMissingDeviceIsHardwareNotPresent) {
  ::setenv("QUORDA_COM3", "/dev/quorda-no-such-tty", 1);
  command(IDM_COM3);
  ::unsetenv("QUORDA_COM3");
  EXPECT_EQ(boxes, std::vector<std::string>{"Error: Hardware not present for that Comm Port"});
}

}  // namespace
