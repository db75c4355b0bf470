// One edit-mode press on the largest graph the program holds, as a user's
// click reaches the main window: the nearest-point search over every point,
// then undrawing the old mark and drawing the new one on the window's
// backing image. No repaint is involved.
#include "bench/offscreen_main.h"
#include "bench/offscreen_program.h"

#include "platform/messages.h"
#include "window/wndproc.h"

namespace {

constexpr int kPoints = 62490;

void BM_EditPress(benchmark::State& state) {
  QtPlatform qt;
  Program prog;
  const HWND hwnd = CreateMainWindow(prog, "");
  SizeClient(qt, hwnd);
  FillDamped(prog.graph, kPoints);
  os().sendMessage(hwnd, WM_COMMAND, IDM_RESCALE, 0);
  os().sendMessage(hwnd, WM_COMMAND, kEditMode, 0);
  // Alternate between two places so that every press moves the mark.
  const LPARAM places[2] = {MAKELONG(kBenchWidth / 3, kBenchHeight / 3), MAKELONG(2 * kBenchWidth / 3, 2 * kBenchHeight / 3)};
  int k = 0;
  for (auto _ : state) {
    os().sendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, places[k]);
    os().sendMessage(hwnd, WM_LBUTTONUP, 0, places[k]);
    k ^= 1;
  }
  if (!ClientHasBenchSize(prog)) state.SkipWithError("the client area is not 1280 x 800");
  if (prog.graph.numselected() != 1) state.SkipWithError("the presses did not leave one point chosen");
  state.SetItemsProcessed(state.iterations() * kPoints);
}

BENCHMARK(BM_EditPress)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
