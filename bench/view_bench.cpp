// A full repaint of the largest graph the program holds, as the main window
// paints it: background, axes, then every point or the polyline through them.
#include "bench/offscreen_main.h"

#include <QImage>
#include <cmath>

#include "core/graph.h"
#include "platform/qt/imagedc.h"
#include "view/draw.h"
#include "view/mapping.h"
#include "view/plotview.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
constexpr int kPoints = 62490;

void FillWave(Graph& graph, int points) {
  for (int i = 0; i < points; ++i) {
    const float x = static_cast<float>(i) / points;
    graph.addpoint(Points(x, std::sin(x * 40.0f) * (1 + x), 0, 0));
  }
}

// The same wave in as many points as asked, on an image of `ratio` device
// pixels to a pixel.
void Repaint(benchmark::State& state, unsigned mode, int points, int ratio = 1) {
  DrawingTools tools;
  tools.wPointSize = 2;
  tools.create();
  Graph graph;
  FillWave(graph, points);
  graph.setmode(mode);
  const Grid grid(Rects(60, kWidth - 20, kHeight - 48, 20), Points(60, (kHeight - 28) / 2.0f, 0, 0), kRectPlot, kRectData);
  const PlotView view{tools, Rects(0, 1, -2, 2), static_cast<RECT>(grid), kRectPlot, kRectData, kDegree, 0};
  QImage image(QSize(kWidth, kHeight) * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  for (auto _ : state) {
    auto dc = MakeImageDC(image);
    drawbackground(*dc, kRectPlot, kWidth, kHeight, tools);
    grid.draw(*dc, view);
    drawgraph(*dc, graph, view, 0);
    dc.reset();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * points);
}

void BM_RepaintPoints(benchmark::State& state) { Repaint(state, kInsertMode, kPoints); }
void BM_RepaintLines(benchmark::State& state) { Repaint(state, kLineMode, kPoints); }
// How the repaint grows with the number of points.
void BM_RepaintPointsBySize(benchmark::State& state) { Repaint(state, kInsertMode, static_cast<int>(state.range(0))); }
void BM_RepaintLinesBySize(benchmark::State& state) { Repaint(state, kLineMode, static_cast<int>(state.range(0))); }
// On a screen (or a picture) of twice the resolution.
void BM_RepaintPointsScaled2x(benchmark::State& state) { Repaint(state, kInsertMode, kPoints, 2); }
void BM_RepaintLinesScaled2x(benchmark::State& state) { Repaint(state, kLineMode, kPoints, 2); }

BENCHMARK(BM_RepaintPoints)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintLines)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintPointsBySize)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(62490)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintLinesBySize)->Arg(1000)->Arg(4000)->Arg(16000)->Arg(62490)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintPointsScaled2x)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintLinesScaled2x)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
