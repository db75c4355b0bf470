// Smoothing, thinning, flips, swaps, the polar conversion and scaling on a
// 31,245-point graph (the largest Smooth can double within the graph's
// memory limit is 32,764 points).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/graph.h"
#include "platform/recording/recording.h"
#include "process/calc.h"
#include "process/scale.h"
#include "process/smooth.h"

namespace {

// Twice this is 62,490, the count bench/core_bench.cpp fills a graph to as its limit.
constexpr int kPoints = 31245;

// Empties the graph first, so it can be refilled; x climbs from 0 to 312.44 in steps of 0.01, so
// the points are already in x order.
void FillCurve(Graph& g) {
  g.empty();
  for (int i = 0; i < kPoints; ++i) {
    const float x = static_cast<float>(i) * 0.01f;
    g.addpoint(Points(x, std::sin(x) + 0.1f * std::sin(7 * x), std::cos(x), 0));
  }
}

// Each iteration works on a fresh copy of the curve, made outside the timing.
template <class Operation>
void RunOnCurve(benchmark::State& state, Operation operation) {
  RecordingPlatform rec;
  setPlatform(&rec);
  Graph curve, g;
  FillCurve(curve);
  for (auto _ : state) {
    state.PauseTiming();
    // The operations change g in place, so without this reset each iteration would start from the
    // previous one's result, and smoothing would soon reach the size limit.
    g = curve;
    state.ResumeTiming();
    operation(g);
    benchmark::DoNotOptimize(g.numelements());
  }
  // Read after the last iteration, so it reports the size the operation leaves, not the size it
  // was given.
  state.counters["points"] = static_cast<double>(g.numelements());
  // The platform pointer is cleared while rec still exists, so it never outlives the local object.
  setPlatform(nullptr);
}

void BM_Smooth(benchmark::State& state) {
  RunOnCurve(state, [](Graph& g) { benchmark::DoNotOptimize(SmoothGraph(g)); });
}
BENCHMARK(BM_Smooth)->Unit(benchmark::kMillisecond);

void BM_Unsmooth(benchmark::State& state) {
  RunOnCurve(state, [](Graph& g) { UnsmoothGraph(g); });
}
BENCHMARK(BM_Unsmooth)->Unit(benchmark::kMillisecond);

void BM_Flip(benchmark::State& state) {
  const Points axes[] = {kX, kY, kZ};
  const Points axis = axes[state.range(0)];
  RunOnCurve(state, [&](Graph& g) {
    Outcome told;
    FlipValues(g, axis, false, told);
  });
}
// DenseRange includes both ends, so 0, 1 and 2 index the three axes; a longer array needs a wider
// range here.
BENCHMARK(BM_Flip)->DenseRange(0, 2)->ArgName("axis")->Unit(benchmark::kMillisecond);

void BM_Swap(benchmark::State& state) {
  const Points pairs[] = {kSwapXY, kSwapXZ, kSwapYZ};
  const Points pair = pairs[state.range(0)];
  RunOnCurve(state, [&](Graph& g) {
    Outcome told;
    SwapAxes(g, pair, false, told);
  });
}
BENCHMARK(BM_Swap)->DenseRange(0, 2)->ArgName("pair")->Unit(benchmark::kMillisecond);

void BM_RectToPolar(benchmark::State& state) {
  RunOnCurve(state, [](Graph& g) {
    Outcome told;
    RectToPolar(g, kDegree, false, told);
  });
}
BENCHMARK(BM_RectToPolar)->Unit(benchmark::kMillisecond);

void BM_Scale(benchmark::State& state) {
  // GraphExtent is evaluated inside the lambda, so its cost is part of the measured time.
  RunOnCurve(state, [](Graph& g) { scaleroutine(g, {0, 1, -1, 1, 0, 10}, GraphExtent(g)); });
}
BENCHMARK(BM_Scale)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
