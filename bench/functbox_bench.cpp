// The Function Generator box on the real platform (offscreen): View of
// three active columns of 20,000 samples each (sine, square with a duty
// cycle added, double exponential as envelope), which erases the previous
// preview and draws the new one over the plot; and OK, which generates them
// again and merges them into a graph of 20,000 points, then repaints.
#include "bench/offscreen_main.h"

#include <cmath>

#include "core/commands.h"
#include "platform/messages.h"
#include "platform/qt/qtplatform.h"
#include "resources/resources.h"
#include "window/generatordialog.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

constexpr int kSamples = 20000;
// Rows 0 (sine), 2 (square) and 7 (double exponential) of the three columns.
const int kSine1 = FirstButtonOf(1), kSquare2 = FirstButtonOf(2) + 2, kDoubleExp3 = FirstButtonOf(3) + 7;

struct Generator {
  Generator() {
    qt.setResources(ProgramResources());
    hwnd = CreateMainWindow(prog, "");
    open();
  }
  void command(HWND window, int id) { qt.sendMessage(window, WM_COMMAND, static_cast<WPARAM>(id), 0); }
  void set(int id, const std::string& text) { qt.setDlgItemText(box, id, text); }
  void open() {
    command(hwnd, IDM_FUNCTBOX);
    box = prog.hDlgFunctBox;
  }
  // Each column on the same 20,000 times in [0, 1].
  void columns() {
    for (int button : {kSine1, kSquare2, kDoubleExp3}) {
      command(box, button);
      set(kFieldRate, std::to_string(1.0 / (kSamples - 1)));
      set(kFieldNumPts, std::to_string(kSamples));
      set(kFieldFreq, "50");
    }
    set(kFieldOption1, "3.1");
    set(kFieldOption2, "2.5");
    command(box, kSquare2);
    set(kFieldOption1, "25");
    command(box, kCol3Envelope);
    command(box, kSine1);
  }
  void fillGraph() {
    prog.graph.empty();
    for (int i = 0; i < kSamples; ++i) {
      const float x = static_cast<float>(i) / kSamples;
      prog.graph.addpoint(Points(x, std::sin(x * 40.0f), 0, 0));
    }
  }

  QtPlatform qt;
  Program prog;
  HWND hwnd = 0, box = 0;
};

void BM_ViewThreeColumns(benchmark::State& state) {
  Generator g;
  g.columns();
  for (auto _ : state) g.command(g.box, kFunctView);
  state.counters["points"] = g.prog.generator.preview().numelements();
}
BENCHMARK(BM_ViewThreeColumns)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void OkThreeColumns(benchmark::State& state, int pasteMode) {
  Generator g;
  g.columns();
  g.command(g.box, pasteMode);
  for (auto _ : state) {
    state.PauseTiming();
    g.fillGraph();
    if (!g.prog.hDlgFunctBox) g.open();
    state.ResumeTiming();
    g.command(g.box, IDOK);
  }
  state.counters["points"] = g.prog.graph.numelements();
}

void BM_OkInterdigitate(benchmark::State& state) { OkThreeColumns(state, kPasteInterdigitate); }
void BM_OkAdditive(benchmark::State& state) { OkThreeColumns(state, kPasteAdditive); }
BENCHMARK(BM_OkInterdigitate)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_OkAdditive)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
