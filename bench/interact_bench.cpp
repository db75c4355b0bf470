// The interaction tools on the largest graph the program holds, on the real
// Qt platform (offscreen), with the position box and the zoom window open:
// one cursor-key step, one Shift+PageDown (a tenth of the points marked and
// drawn), one mouse move that the zoom window follows, and the time from a
// tablet report arriving on a pseudo-terminal to its point being drawn
// (without the wait for the 100 ms polling timer, which the tablet's
// protocol fixes).
#include "bench/offscreen_main.h"

#include <pty.h>
#include <unistd.h>

#include <QApplication>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/commands.h"
#include "platform/messages.h"
#include "platform/qt/qtplatform.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

constexpr int kPoints = 62490;

void FillDamped(Graph& graph, int n) {
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / 100;
    graph.addpoint(Points(t, std::exp(-t / 300) * std::cos(t), 0, 0));
  }
}

LRESULT Command(HWND hwnd, WPARAM id) { return os().sendMessage(hwnd, WM_COMMAND, id, 0); }

// The program with its boxes open, the graph fitted, in edit mode.
struct Session {
  QtPlatform qt;
  Program prog;
  HWND hwnd = 0;
  explicit Session(int points = kPoints) {
    hwnd = CreateMainWindow(prog, "");
    qt.topLevel(hwnd)->resize(1280, 800);
    qt.topLevel(hwnd)->show();
    QApplication::processEvents();
    FillDamped(prog.graph, points);
    Command(hwnd, IDM_RESCALE);
    Command(hwnd, kEditMode);
    Command(hwnd, IDM_POSBOX);
    Command(hwnd, IDM_ZOOMBOX);
    prog.graph.selectpoint(kPoints / 2);
  }
};

void BM_CursorStep(benchmark::State& state) {
  Session s;
  int k = 0;
  for (auto _ : state) {
    Command(s.hwnd, k ? IDM_CURSORPREV : IDM_CURSORNEXT);
    k ^= 1;
  }
  if (!s.prog.hDlgPosBox || !s.prog.hwndZoom) state.SkipWithError("the boxes are not open");
}

void BM_ShiftPageDown(benchmark::State& state) {
  Session s;
  for (auto _ : state) {
    state.PauseTiming();
    s.prog.graph.unselectall();
    s.prog.graph.selectpoint(kPoints - 1);
    state.ResumeTiming();
    Command(s.hwnd, IDM_EXTENDPAGEDOWN);
  }
  if (s.prog.graph.numselected() != kPoints / 10 + 1) state.SkipWithError("Shift+PageDown did not mark a tenth");
}

void BM_ZoomMouseMove(benchmark::State& state) {
  Session s;
  Command(s.hwnd, kLineMode);
  int k = 0;
  for (auto _ : state) {
    os().sendMessage(s.hwnd, WM_MOUSEMOVE, 0, MAKELONG(400 + k, 300));
    k = (k + 1) % 200;
  }
}

// One 5-byte report written on the tablet's side of a pseudo-terminal, then
// ticks of the digitizing timer until its point is in the graph. The graph
// starts with a thousand points, so that the points added stay far below
// the graph's limit.
void BM_TabletReportToPoint(benchmark::State& state) {
  int master = -1, slave = -1;
  char name[256] = {};
  if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  ::setenv("QUORDA_COM1", name, 1);
  Session s(1000);
  auto write = [master](const std::string& bytes) { return ::write(master, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()); };
  s.qt.messageBoxScript = [&](const MessageBoxRequest& r) {
    if (r.text == "Configuring Comm Port") {
      write("#B9E8");
      ::usleep(20000);
    }
    return IDOK;
  };
  Command(s.hwnd, IDM_COM1);
  auto report = [](int x, int y) {
    const char b[5] = {static_cast<char>(0x80), static_cast<char>(x % 128), static_cast<char>(x / 128), static_cast<char>(y % 128),
                       static_cast<char>(y / 128)};
    return std::string(b, 5);
  };
  // Each calibration report moves the prompt box on; the last one closes it.
  const int corners[4][2] = {{1000, 1000}, {9000, 1000}, {1000, 1000}, {1000, 7000}};
  for (int timer = 1; timer <= 4 && s.prog.hDlgAxesBox; ++timer) {
    write(report(corners[timer - 1][0], corners[timer - 1][1]));
    const int stage = s.prog.tablet.stage;
    for (int tries = 0; tries < 100000 && s.prog.hDlgAxesBox && s.prog.tablet.stage == stage; ++tries)
      os().sendMessage(s.hwnd, WM_TIMER, static_cast<WPARAM>(timer), 0);
  }
  if (!s.prog.bTab || s.prog.hDlgAxesBox) {
    state.SkipWithError("the tablet did not calibrate");
    ::close(master);
    ::close(slave);
    return;
  }
  for (auto _ : state) {
    const std::int32_t before = s.prog.graph.numelements();
    write(report(5000, 4000));
    for (int tries = 0; tries < 100000 && s.prog.graph.numelements() == before; ++tries) os().sendMessage(s.hwnd, WM_TIMER, 5, 0);
    if (s.prog.graph.numelements() == before) {
      state.SkipWithError("a report did not arrive");
      break;
    }
  }
  ::close(master);
  ::close(slave);
  ::unsetenv("QUORDA_COM1");
}

BENCHMARK(BM_CursorStep)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ShiftPageDown)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ZoomMouseMove)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TabletReportToPoint)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
