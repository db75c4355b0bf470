// What the undo history costs on a graph of 62,490 points, with the history
// full (at its 64 MiB, so every new step also drops the oldest): the step
// taken around a command that changes the data and around one that changes
// nothing, Undo and Redo themselves, and Flip X as the main window receives
// it (with its repaint) with the history kept and without.
#include "bench/offscreen_main.h"
#include "bench/offscreen_program.h"

#include "core/commands.h"
#include "platform/messages.h"
#include "undo/undo.h"
#include "window/wndproc.h"

namespace {

constexpr int kPoints = 62490;

struct Live {
  Graph graph;
  Rects axisrect{0, 1, 0, 1};
  std::string fileName, path;
  std::uint16_t wData = IDM_RECTDATA;
  float degree = kDegree;
  int bNeedSave = 0;
  UndoTarget target() { return UndoTarget{graph, axisrect, fileName, path, wData, degree, bNeedSave}; }
};

// A full history of steps on the graph.
class FullHistory {
 public:
  FullHistory() {
    FillDamped(live.graph, kPoints);
    while (recorder.history.steps() < 2 || recorder.history.bytes() + kPoints * sizeof(Points) < UndoHistory::kMaxBytes)
      changeOnePoint();
  }
  // One command's step: the snapshot before, the change, the comparison after.
  void changeOnePoint() {
    static_cast<void>(recorder.begin(live.target(), IDM_FLIPY));  // the memory is not short here
    const Points p = live.graph.getpoint(0);
    live.graph.setpoint(0, Points(p.x, p.y + 1, 0, 0));
    recorder.end(live.target());
  }
  void changeNothing() {
    static_cast<void>(recorder.begin(live.target(), IDM_GLOBALMAX));
    recorder.end(live.target());
  }
  Live live;
  UndoRecorder recorder;
};

void BM_StepAroundAChange(benchmark::State& state) {
  FullHistory h;
  for (auto _ : state) h.changeOnePoint();
  if (h.recorder.history.steps() < 2) state.SkipWithError("no steps were kept");
}

void BM_StepAroundNoChange(benchmark::State& state) {
  FullHistory h;
  const std::size_t steps = h.recorder.history.steps();
  for (auto _ : state) h.changeNothing();
  if (h.recorder.history.steps() != steps) state.SkipWithError("a step was kept for nothing");
}

// Each timed Undo (or Redo) is followed by an untimed Redo (or Undo).
void BM_Walk(benchmark::State& state, bool undo) {
  FullHistory h;
  UndoRecorder& r = h.recorder;
  if (!undo) r.undo(h.live.target());
  unsigned parts = 0;
  for (auto _ : state) {
    parts = undo ? r.undo(h.live.target()) : r.redo(h.live.target());
    state.PauseTiming();
    if (undo) r.redo(h.live.target());
    else r.undo(h.live.target());
    state.ResumeTiming();
  }
  if (parts != kUndoGraph) state.SkipWithError("the step was not walked");
}

// Flip X through the window procedure, repaint included.
void BM_FlipXCommand(benchmark::State& state, bool history) {
  QtPlatform qt;
  Program prog;
  const HWND hwnd = CreateMainWindow(prog, "");
  prog.undo.enabled = history;
  SizeClient(qt, hwnd);
  FillDamped(prog.graph, kPoints);
  os().sendMessage(hwnd, WM_COMMAND, IDM_RESCALE, 0);
  for (auto _ : state) {
    os().sendMessage(hwnd, WM_COMMAND, IDM_FLIPX, 0);
    QApplication::processEvents();
  }
  if (!ClientHasBenchSize(prog)) state.SkipWithError("the client area is not 1280 x 800");
  if (prog.undo.history.canUndo() != history) state.SkipWithError("the history did not follow the setting");
}

#define UNDO_BENCHMARK(...) BENCHMARK(__VA_ARGS__)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true)
#define UNDO_CAPTURE(...) \
  BENCHMARK_CAPTURE(__VA_ARGS__)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true)

UNDO_BENCHMARK(BM_StepAroundAChange);
UNDO_BENCHMARK(BM_StepAroundNoChange);
UNDO_CAPTURE(BM_Walk, Undo, true);
UNDO_CAPTURE(BM_Walk, Redo, false);
UNDO_CAPTURE(BM_FlipXCommand, WithHistory, true);
UNDO_CAPTURE(BM_FlipXCommand, WithoutHistory, false);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
