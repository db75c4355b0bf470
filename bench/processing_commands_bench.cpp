// The processing commands on a graph of 31,245 points as the main window
// receives them: the work itself, the refresh it ends with (the repaint of
// the whole plot on the backing image, the rescale where the command asks
// for one) and the widget's update. Each run starts from the same graph.
#include "bench/offscreen_main.h"
#include "bench/offscreen_program.h"

#include "core/commands.h"
#include "platform/messages.h"
#include "window/scaledialog.h"
#include "window/wndproc.h"

namespace {

constexpr int kPoints = 31245;

void BM_Command(benchmark::State& state, WPARAM command) {
  QtPlatform qt;
  Program prog;
  const HWND hwnd = CreateMainWindow(prog, "");
  SizeClient(qt, hwnd);
  FillDamped(prog.graph, kPoints);
  os().sendMessage(hwnd, WM_COMMAND, IDM_RESCALE, 0);
  // Scale To: x onto 0 ... 1, then the axes fitted to it.
  qt.dialogScript = [&qt](HWND d, const std::string&) {
    qt.setDlgItemText(d, kScaleFirstField + 1, "1");
    qt.clickDlgItem(d, kScaleOkAuto);
  };
  Graph original;
  original = prog.graph;
  std::int32_t after = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prog.graph = original;
    state.ResumeTiming();
    os().sendMessage(hwnd, WM_COMMAND, command, 0);
    QApplication::processEvents();
    after = prog.graph.numelements();
  }
  if (!ClientHasBenchSize(prog)) state.SkipWithError("the client area is not 1280 x 800");
  if (command == IDM_SMOOTH && after != 2 * kPoints - 1) state.SkipWithError("Smooth did not refine the graph");
  if (command == IDM_UNSMOOTH && after != (kPoints + 1) / 2) state.SkipWithError("Unsmooth did not thin the graph");
  state.SetItemsProcessed(state.iterations() * kPoints);
}

#define COMMAND_BENCHMARK(name, command) \
  BENCHMARK_CAPTURE(BM_Command, name, command)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)

COMMAND_BENCHMARK(Smooth, IDM_SMOOTH);
COMMAND_BENCHMARK(Unsmooth, IDM_UNSMOOTH);
COMMAND_BENCHMARK(FlipX, IDM_FLIPX);
COMMAND_BENCHMARK(FlipY, IDM_FLIPY);
COMMAND_BENCHMARK(FlipZ, IDM_FLIPZ);
COMMAND_BENCHMARK(SwapXY, IDM_SWAPXY);
COMMAND_BENCHMARK(SwapXZ, IDM_SWAPXZ);
COMMAND_BENCHMARK(SwapYZ, IDM_SWAPYZ);
COMMAND_BENCHMARK(RectToPolar, IDM_RECT2POLAR);
COMMAND_BENCHMARK(ScaleTo, IDM_SCALETO);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
