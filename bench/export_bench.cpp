// File Export Plot... of a 62,490-point plot on the real Qt platform,
// offscreen, at a 1280 x 800 client area: the picture made and written
// (atomically, synced to disk) as PNG, SVG and PDF, points and lines.
#include "bench/offscreen_main.h"
#include "bench/offscreen_program.h"
#include "core/commands.h"
#include "platform/messages.h"
#include "window/exportcommands.h"
#include "window/wndproc.h"

namespace {

constexpr int kPoints = 62490;

// Sets up a new window and graph on each call and leaves all of that outside the loop, so only
// ExportPlotFile is timed. The mode is a menu command sent to the window like a user's choice, and
// it decides whether the plot is drawn as points or lines.
void Export(benchmark::State& state, PictureKind kind, WPARAM mode) {
  QtPlatform qt;
  Program prog;
  const HWND hwnd = CreateMainWindow(prog, "");
  SizeClient(qt, hwnd);
  // SizeClient gives up after three attempts, and the picture takes its width and height from
  // prog. Another size would mean another amount of drawing, so the results could not be compared.
  if (!ClientHasBenchSize(prog)) {
    state.SkipWithError("the client area did not take the benchmark's size");
    return;
  }
  FillDamped(prog.graph, kPoints);
  os().sendMessage(hwnd, WM_COMMAND, IDM_RESCALE, 0);
  os().sendMessage(hwnd, WM_COMMAND, mode, 0);
  const ExportChoice choice{kind, prog.cxClient, prog.cyClient, 1};
  // The relative name lands in the temporary folder that RunOffscreenBenchmarks makes current.
  // Every iteration writes to this one name, so the bytes counter gives the size of one picture,
  // not a sum.
  const std::string file = "plot" + KindExtension(kind);
  for (auto _ : state)
    if (!ExportPlotFile(prog, choice, file)) state.SkipWithError("not written");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_ExportPngPoints(benchmark::State& s) { Export(s, PictureKind::Png, IDM_INSERTMODE); }
void BM_ExportSvgPoints(benchmark::State& s) { Export(s, PictureKind::Svg, IDM_INSERTMODE); }
void BM_ExportPdfPoints(benchmark::State& s) { Export(s, PictureKind::Pdf, IDM_INSERTMODE); }
void BM_ExportPngLines(benchmark::State& s) { Export(s, PictureKind::Png, IDM_LINEMODE); }
void BM_ExportSvgLines(benchmark::State& s) { Export(s, PictureKind::Svg, IDM_LINEMODE); }
void BM_ExportPdfLines(benchmark::State& s) { Export(s, PictureKind::Pdf, IDM_LINEMODE); }
// Each repetition calls Export again with its own window, and only the aggregates over the five
// are printed.
BENCHMARK(BM_ExportPngPoints)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportSvgPoints)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportPdfPoints)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportPngLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportSvgLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ExportPdfLines)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
