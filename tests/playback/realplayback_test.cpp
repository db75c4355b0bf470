// Playing through a real sound server: Quorda on the Qt platform (offscreen)
// plays a 440 Hz sine on a private PulseAudio daemon's null sink, and the
// sink's monitor is recorded and measured. The dialog is driven through its
// real controls, with the daemon's sinks as the devices.
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "core/commands.h"
#include "platform/messages.h"
#include "tests/playback/pulse_fixture.h"
#include "tests/support/program_qt.h"
#include "window/program.h"
#include "window/sounddialog.h"
#include "window/wndproc.h"

namespace {

// One daemon for the whole run of this program, started before its first
// test: the sound system is connected to once per process.
std::unique_ptr<PulseDaemon> daemon;
// Filled in by start() when it fails, and shown by each skipped test as the reason.
std::string notRunning;

// The daemon is stopped only once the program has let go of the sound
// system, at exit: Qt's sound engine lives until then, and a server that
// vanished under it while the program was still ending was seen to crash
// the ending now and then.
void StopDaemon() { daemon.reset(); }

class PulseEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    daemon = std::make_unique<PulseDaemon>();
    if (!daemon->start(notRunning)) daemon.reset();
    std::atexit(StopDaemon);
  }
};

::testing::Environment* const pulse = ::testing::AddGlobalTestEnvironment(new PulseEnvironment);

class RealPlayback : public ::testing::Test {
 protected:

  void SetUp() override {
    // A machine without PulseAudio skips these tests instead of failing them.
    if (!daemon) GTEST_SKIP() << "no PulseAudio daemon can run here: " << notRunning;
    // Installed before the main window is created, so a box raised during the start is recorded
    // and answered too. Tests then expect the list to be empty.
    qt.messageBoxScript = [this](const MessageBoxRequest& r) {
      boxes.push_back(r.text);
      return IDOK;
    };
    hwnd = CreateMainWindow(prog, "");
  }

  // A sine of 440 Hz, sampled finer than any playback rate.
  void sine(double seconds) {
    // For 0.3 seconds this is 14400 steps. The loop includes both ends, giving 14401 points, so
    // the curve spans the full 0.3 seconds.
    const int n = static_cast<int>(seconds * 48000);
    for (int i = 0; i <= n; ++i) {
      const double x = i / 48000.0;
      prog.graph.addpoint(Points(static_cast<float>(x), static_cast<float>(std::sin(2 * std::numbers::pi * 440 * x)), 0, 0));
    }
  }
  // Opens the sound dialog through its menu command and lets drive work its controls. The message
  // returns after the dialog has closed. The script is removed then, because drive usually refers
  // to locals of the calling test.
  void setup(const std::function<void(HWND)>& drive) {
    qt.dialogScript = [drive](HWND d, const std::string& name) {
      if (name == "PlayBox") drive(d);
    };
    qt.sendMessage(hwnd, WM_COMMAND, IDM_SOUNDDEVICE, 0);
    qt.dialogScript = nullptr;
  }
  // Playback counts as over only when both the device handle and the header have been given up.
  bool playing() const { return prog.hWaveOut != 0 || prog.hWaveHdr != nullptr; }
  QComboBox* deviceBox(HWND d) { return qobject_cast<QComboBox*>(qt.widget(qt.getDlgItem(d, kPlayDevice))); }

  ProgramQtPlatform qt;
  Program prog;
  HWND hwnd = 0;
  std::vector<std::string> boxes;
};

struct PlayCase {
  const char* name;
  int rateButton, bitsButton;
  const char* loops;
  int rate, bits, reps;
};
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class RealPlaybackFormats : public RealPlayback, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(RealPlaybackFormats, TheSinkHearsTheSineForEveryLoop) {
  const PlayCase& c = GetParam();
  sine(0.3);
  setup([&](HWND d) {
    qt.clickDlgItem(d, c.rateButton);
    qt.clickDlgItem(d, c.bitsButton);
    qt.setDlgItemText(d, kPlayLoops, c.loops);
    qt.clickDlgItem(d, IDOK);
  });
  // The settings are checked first, so a wrong choice in the dialog isn't mistaken for a fault in
  // the sound.
  ASSERT_EQ(prog.wave.getsamplerate(), c.rate);
  ASSERT_EQ(prog.wave.getnumbits(), c.bits);
  ASSERT_EQ(prog.wave.getreps(), c.reps);
  // Recording starts ahead of the playing, otherwise the first part of the sound would be lost and
  // the measured duration too short.
  MonitorRecording recording;
  recording.take(200);
  qt.sendMessage(hwnd, WM_COMMAND, IDM_PLAYSOUND, 0);
  ASSERT_TRUE(playing()) << "nothing was handed to the device";
  // The wait is limited to ten seconds. take() also runs the program's events, without which the
  // end of playback might never be noticed here.
  QElapsedTimer waited;
  waited.start();
  while (playing() && waited.elapsed() < 10000) recording.take(20);
  EXPECT_FALSE(playing()) << "the device never reported the end";
  EXPECT_EQ(prog.wave.numelements(), 0) << "the end of playback empties the wave";
  // Half a second more is recorded to have something to measure after the sound; the check below
  // wants over 0.3 seconds of it.
  recording.take(500);
  const Heard h = Measure(recording.samples());
  ASSERT_TRUE(h.sound);
  // A single loop holds 132 cycles. Missing one at the edge gives 131 / 0.3, about 436.7, still
  // within the 5 Hz allowed.
  EXPECT_NEAR(h.frequency, 440, 5);
  // Three loops must last about 0.9 seconds, so a dropped loop or a pause between loops of more
  // than 0.03 seconds in all is noticed.
  EXPECT_NEAR(h.duration, 0.3 * c.reps, 0.03);
  EXPECT_GT(h.after, 0.3);
  EXPECT_LT(h.peakAfter, 1000) << "silence after the end";
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

INSTANTIATE_TEST_SUITE_P(Cases, RealPlaybackFormats,
                         ::testing::Values(PlayCase{"Rate11Bits8", kPlay11kHz, kPlay8Bit, "1", 11025, 8, 1},
                                           PlayCase{"Rate11Bits16Twice", kPlay11kHz, kPlay16Bit, "2", 11025, 16, 2},
                                           PlayCase{"Rate22Bits8Thrice", kPlay22kHz, kPlay8Bit, "3", 22050, 8, 3},
                                           PlayCase{"Rate22Bits16", kPlay22kHz, kPlay16Bit, "0", 22050, 16, 1},
                                           PlayCase{"Rate44Bits8", kPlay44kHz, kPlay8Bit, "", 44100, 8, 1},
                                           PlayCase{"Rate44Bits16Twice", kPlay44kHz, kPlay16Bit, "2x", 44100, 16, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RealPlayback, PlayIsEnabledWithTheSinks) {
  // The menu's states are brought up to date by this message, as when a user opens the menu, so it
  // has to come before the question.
  qt.sendMessage(hwnd, WM_INITMENU, 0, 0);
  EXPECT_TRUE(qt.isMenuItemEnabled(hwnd, IDM_PLAYSOUND));
}

TEST_F(RealPlayback, TheDialogListsTheSinksAndChoosesByName) {
  const std::string cut = std::string(kSecondSink).substr(0, 31);
  int second = -1;
  setup([&](HWND d) {
    QComboBox* box = deviceBox(d);
    ASSERT_NE(box, nullptr);
    std::vector<std::string> names;
    for (int i = 0; i < qt.listGetCount(d, kPlayDevice); ++i) names.push_back(qt.listGetText(d, kPlayDevice, i));
    EXPECT_NE(std::find(names.begin(), names.end(), kFirstSink), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), cut), names.end()) << "names are cut to 31 characters";
    // The position in the list doubles as the device number that the wave must hold after OK.
    second = static_cast<int>(std::find(names.begin(), names.end(), cut) - names.begin());
    box->setCurrentIndex(second);
    // Qt emits this signal only for a user's choice, not for setCurrentIndex, so the test sends it
    // itself.
    emit box->activated(second);
    EXPECT_EQ(qt.getDlgItemText(d, kPlayDevice), cut);
    QLineEdit* loops = qobject_cast<QLineEdit*>(qt.widget(qt.getDlgItem(d, kPlayLoops)));
    loops->clear();
    // Typed key by key, so the field's limit acts as it does for a user: the 6 and 7 are refused,
    // and 12345 becomes the loop count.
    QTest::keyClicks(loops, "1234567");
    EXPECT_EQ(qt.getDlgItemText(d, kPlayLoops), "12345") << "the loops field takes five characters";
    EXPECT_FALSE(qt.isDlgItemEnabled(d, kPlayStereo));
    qt.clickDlgItem(d, IDOK);
  });
  EXPECT_EQ(prog.wave.getdevnum(), second);
  EXPECT_EQ(prog.wave.getreps(), 12345);
  EXPECT_EQ(prog.ini.getsound(), cut);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(RealPlayback, ATypedUnknownNameChoosesTheFirstDeviceAndKeepsTheSetting) {
  const std::string before = prog.ini.getsound();
  setup([&](HWND d) {
    // Types into the box's edit field without choosing an entry, so the name matches none of the
    // devices and number 0 is used.
    QLineEdit* edit = deviceBox(d)->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, "No Such Sink");
    qt.clickDlgItem(d, IDOK);
  });
  EXPECT_EQ(prog.wave.getdevnum(), 0);
  EXPECT_EQ(prog.ini.getsound(), before) << "an empty device name leaves the setting";
}

TEST_F(RealPlayback, ASavedNameWithBlanksAndParenthesesComesBack) {
  setup([&](HWND d) {
    const int count = qt.listGetCount(d, kPlayDevice);
    for (int i = 0; i < count; ++i)
      if (qt.listGetText(d, kPlayDevice, i) == kFirstSink) {
        deviceBox(d)->setCurrentIndex(i);
        emit deviceBox(d)->activated(i);
      }
    qt.clickDlgItem(d, IDOK);
  });
  // Writes the settings out, so that the second program below can only know the device from what
  // was stored.
  qt.sendMessage(hwnd, WM_COMMAND, IDM_SAVESETTINGS, 0);
  Program again;
  const HWND second = CreateMainWindow(again, "");
  EXPECT_EQ(again.ini.getsound(), kFirstSink);
  // The first opening of the dialog shows the stored device and chooses it.
  std::string shown;
  qt.dialogScript = [&](HWND d, const std::string&) {
    shown = qt.getDlgItemText(d, kPlayDevice);
    qt.clickDlgItem(d, IDOK);
  };
  // Sent to the second window, whose dialog has not been opened before; OK is pressed without
  // touching the device, so the number compared below comes from the stored name alone.
  qt.sendMessage(second, WM_COMMAND, IDM_SOUNDDEVICE, 0);
  EXPECT_EQ(shown, kFirstSink);
  EXPECT_EQ(again.wave.getdevnum(), prog.wave.getdevnum());
}

}  // namespace
