// A private PulseAudio daemon for the tests of this program: its own runtime
// folder, two null sinks, and the environment that points the program at it.
// It is started before the program's first use of the sound system, which
// connects once per process. The monitor of the first sink is recorded with
// parec and measured.
#pragma once
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr const char* kFirstSink = "Quorda Test Sink (null output)";
// Longer than a device name may be: the program sees its first 31 characters.
inline constexpr const char* kSecondSink = "Second Quorda Sink (with a rather long description)";
inline constexpr int kMonitorRate = 44100;

class PulseDaemon {
 public:
  // True once the daemon answers; false (with the reason) when it cannot run here.
  bool start(std::string& why) {
    if (!dir.isValid()) return why = "no temporary folder", false;
    const QString run = dir.path() + "/run";
    QDir().mkpath(run + "/pulse");
    qputenv("XDG_RUNTIME_DIR", run.toUtf8());
    qputenv("PULSE_RUNTIME_PATH", (run + "/pulse").toUtf8());
    qputenv("PULSE_SERVER", ("unix:" + run + "/pulse/native").toUtf8());
    daemon.setProgram("pulseaudio");
    daemon.setArguments({"-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit",
                         "--log-target=file:" + dir.path() + "/pulse.log", "-L", "module-native-protocol-unix", "-L",
                         sinkModule("quorda_test", kFirstSink), "-L", sinkModule("quorda_second", kSecondSink)});
    daemon.start();
    if (!daemon.waitForStarted(5000)) return why = "pulseaudio cannot be run", false;
    for (int i = 0; i < 100; ++i) {
      QProcess pactl;
      pactl.start("pactl", {"info"});
      if (pactl.waitForFinished(2000) && pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0) return true;
      if (daemon.state() != QProcess::Running) break;
      QThread::msleep(100);
    }
    why = "the daemon did not answer";
    return false;
  }
  ~PulseDaemon() {
    daemon.terminate();
    if (!daemon.waitForFinished(3000)) daemon.kill();
  }

 private:
  static QString sinkModule(const char* name, const char* description) {
    return QString("module-null-sink sink_name=%1 sink_properties='device.description=\"%2\"'").arg(name, description);
  }
  QTemporaryDir dir;
  QProcess daemon;
};

// The first sink's monitor, recorded while the object lives, with a stream
// of silence that keeps the sink running so that the recording has no gaps.
class MonitorRecording {
 public:
  MonitorRecording() {
    silence.start("pacat", {"-d", "quorda_test", "--raw", "--format=s16le", "--rate=44100", "--channels=1",
                            "--latency-msec=20", "/dev/zero"});
    parec.start("parec", {"-d", "quorda_test.monitor", "--raw", "--format=s16le", "--rate=44100", "--channels=1",
                          "--latency-msec=20"});
    QElapsedTimer waited;
    waited.start();
    while (bytes.isEmpty() && waited.elapsed() < 5000) take(20);
  }
  ~MonitorRecording() {
    parec.kill();
    silence.kill();
    parec.waitForFinished();
    silence.waitForFinished();
  }
  // Keeps recording (and the program's events flowing) for this long.
  void take(int milliseconds) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < milliseconds) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      parec.waitForReadyRead(5);
      bytes += parec.readAllStandardOutput();
    }
  }
  std::vector<std::int16_t> samples() const {
    std::vector<std::int16_t> s(static_cast<std::size_t>(bytes.size()) / 2);
    std::memcpy(s.data(), bytes.constData(), s.size() * 2);
    return s;
  }

 private:
  QProcess silence, parec;
  QByteArray bytes;
};

// Where the sound lies in a recording, how long it lasts, its frequency by
// its upward zero crossings, and the loudest sample after it.
struct Heard {
  bool sound = false;
  double start = 0, duration = 0, frequency = 0;
  int peakAfter = 0;
  double after = 0;
};

inline Heard Measure(const std::vector<std::int16_t>& s, int threshold = 1000) {
  Heard h;
  std::size_t first = s.size(), last = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (std::abs(s[i]) > threshold) {
      first = std::min(first, i);
      last = i;
    }
  if (first >= s.size()) return h;
  h.sound = true;
  h.start = static_cast<double>(first) / kMonitorRate;
  h.duration = static_cast<double>(last - first + 1) / kMonitorRate;
  int crossings = 0;
  for (std::size_t i = first + 1; i <= last; ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
  h.frequency = crossings / h.duration;
  for (std::size_t i = last + 1; i < s.size(); ++i) h.peakAfter = std::max(h.peakAfter, std::abs(int{s[i]}));
  h.after = static_cast<double>(s.size() - last - 1) / kMonitorRate;
  return h;
}
