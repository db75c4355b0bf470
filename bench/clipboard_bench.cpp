// The clipboard commands on the recording platform at 20,000 points: text
// copied and pasted back, and the metafile of the plot.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/commands.h"
#include "platform/messages.h"
#include "platform/recording/recording.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

constexpr int kPoints = 20000;

struct Running {
  RecordingPlatform rec;
  Program prog;
  HWND hwnd = CreateMainWindow(prog, "");
  Running() {
    os().sendMessage(hwnd, WM_SIZE, 0, MAKELONG(rec.clientWidth, rec.clientHeight));
    fill();
    command(IDM_RESCALE);
  }
  void fill() {
    prog.graph.empty();
    for (int i = 0; i < kPoints; ++i) prog.graph.addpoint(Points(i * 0.001f, std::sin(i * 0.01f), 0, 0));
  }
  void command(WPARAM id) { os().sendMessage(hwnd, WM_COMMAND, id, 0); }
};

void BM_CopyTextAndPasteBack(benchmark::State& state) {
  Running run;
  for (auto _ : state) {
    run.command(IDM_COPYTEXTTAB);
    run.command(IDM_PASTE);
    state.PauseTiming();
    run.fill();  // the paste doubled the graph
    run.rec.drawing.clear();  // the recorded repaint, not the program's work
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CopyTextAndPasteBack)->Unit(benchmark::kMillisecond);

void BM_CopyText(benchmark::State& state) {
  Running run;
  for (auto _ : state) run.command(IDM_COPYTEXTTAB);
}
BENCHMARK(BM_CopyText)->Unit(benchmark::kMillisecond);

void BM_CopyMetafile(benchmark::State& state) {
  Running run;
  for (auto _ : state) run.command(IDM_COPYMETAFILE);
  state.counters["bytes"] = static_cast<double>(run.rec.clipboardFormats[ClipFormat::Metafile].size());
}
BENCHMARK(BM_CopyMetafile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
