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

void FillWave(Graph& graph) {
  for (int i = 0; i < kPoints; ++i) {
    // x runs from 0 to just under 1 and the amplitude from 1 to just under 2, so the whole wave
    // stays inside the axis range of 0 to 1 by -2 to 2 that Repaint shows.
    const float x = static_cast<float>(i) / kPoints;
    graph.addpoint(Points(x, std::sin(x * 40.0f) * (1 + x), 0, 0));
  }
}

void Repaint(benchmark::State& state, unsigned mode) {
  DrawingTools tools;
  tools.wPointSize = 2;
  tools.create();
  Graph graph;
  FillWave(graph);
  graph.setmode(mode);
  // The plot spans pixels 60 to 1260 across and 752 up to 20; the second argument's y, (800 - 28)
  // / 2 = 386, lies halfway between 752 and 20.
  const Grid grid(Rects(60, kWidth - 20, kHeight - 48, 20), Points(60, (kHeight - 28) / 2.0f, 0, 0), kRectPlot, kRectData);
  const PlotView view{tools, Rects(0, 1, -2, 2), static_cast<RECT>(grid), kRectPlot, kRectData, kDegree, 0};
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    auto dc = MakeImageDC(image);
    drawbackground(*dc, kRectPlot, kWidth, kHeight, tools);
    grid.draw(*dc, view);
    graph.draw(*dc, view, 0, RGBNull);
    // The context is released inside the timed loop, so each pass pays for making and ending it
    // before the pixels are read.
    dc.reset();
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_RepaintPoints(benchmark::State& state) { Repaint(state, kInsertMode); }
void BM_RepaintLines(benchmark::State& state) { Repaint(state, kLineMode); }

BENCHMARK(BM_RepaintPoints)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RepaintLines)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreenBenchmarks(argc, argv); }
