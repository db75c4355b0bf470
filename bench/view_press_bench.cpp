// One edit-mode press on the largest graph the program holds, as a user's
// click reaches the main window: the nearest-point search over every point,
// then undrawing the old mark and drawing the new one on the window's
// backing image. No repaint is involved.
#include "bench/offscreen_main.h"

#include <QApplication>
#include <QWidget>
#include <cmath>

#include "platform/messages.h"
#include "platform/qt/qtplatform.h"
#include "window/program.h"
#include "window/wndproc.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kPoints = 62490;

// A damped oscillation that fills the plot, so presses land among many points.
void FillDamped(Graph& graph) {
  for (int i = 0; i < kPoints; ++i) {
    const float t = static_cast<float>(i) / 100;
    graph.addpoint(Points(t, std::exp(-t / 300) * std::cos(t), 0, 0));
  }
}

// Sizes the frame so that the client area is exactly kWidth x kHeight.
void SizeClient(QtPlatform& qt, HWND hwnd) {
  QWidget* frame = qt.topLevel(hwnd);
  QWidget* client = qt.widget(hwnd);
  frame->show();
  for (int attempt = 0; attempt < 3 && client->size() != QSize(kWidth, kHeight); ++attempt) {
    frame->resize(frame->size() + QSize(kWidth, kHeight) - client->size());
    QApplication::processEvents();
  }
}

void BM_EditPress(benchmark::State& state) {
  QtPlatform qt;
  Program prog;
  const HWND hwnd = CreateMainWindow(prog, "");
  SizeClient(qt, hwnd);
  FillDamped(prog.graph);
  os().sendMessage(hwnd, WM_COMMAND, 70, 0);
  os().sendMessage(hwnd, WM_COMMAND, kEditMode, 0);
  // Alternate between two places so that every press moves the mark.
  const LPARAM places[2] = {MAKELONG(kWidth / 3, kHeight / 3), MAKELONG(2 * kWidth / 3, 2 * kHeight / 3)};
  int k = 0;
  for (auto _ : state) {
    os().sendMessage(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, places[k]);
    os().sendMessage(hwnd, WM_LBUTTONUP, 0, places[k]);
    k ^= 1;
  }
  if (prog.cxClient != kWidth || prog.cyClient != kHeight) state.SkipWithError("the client area is not 1280 x 800");
  if (prog.graph.numselected() != 1) state.SkipWithError("the presses did not leave one point chosen");
  state.SetItemsProcessed(state.iterations() * kPoints);
}

BENCHMARK(BM_EditPress)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
