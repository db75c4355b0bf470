// Sorting and resampling at the largest size a fresh graph holds (62,490
// points): the quicksort on shuffled and on reversed data, the linear pass
// that skips sorted data, the smallest step, and a resample into 60,000
// samples (ordinary and frequency-store data). The quicksort also runs
// beside std::sort of the same points by x, from 1,000 to 62,490 points.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "core/graph.h"
#include "platform/recording/recording.h"
#include "process/resample.h"
#include "process/sort.h"

namespace {

constexpr int kPoints = 62490;

// The fixed seed gives the same sequence for the same n on every call, so all iterations and both
// sorting benchmarks start from equal data. Emptying first lets one graph be refilled again and
// again; y keeps each point's place before sorting.
void FillShuffled(Graph& g, int n) {
  std::mt19937 random(1);
  std::uniform_real_distribution<float> x(0, 1000);
  g.empty();
  for (int i = 0; i < n; ++i) g.addpoint(Points(x(random), static_cast<float>(i), 0, 0));
}

// Reversed values run from n down to 1 and forward ones from 0 to n - 1, each times step: n = 3
// and step 1 give 3, 2, 1 or 0, 1, 2.
void FillRamp(Graph& g, int n, float step, bool reversed) {
  g.empty();
  for (int i = 0; i < n; ++i) {
    const float x = static_cast<float>(reversed ? n - i : i) * step;
    g.addpoint(Points(x, x * 0.5f, 1, 0));
  }
}

void BM_SortShuffled(benchmark::State& state) {
  Graph g;
  for (auto _ : state) {
    // Sort works in place, so without a refill later iterations would measure sorted input. The
    // pause keeps the filling out of the time.
    state.PauseTiming();
    FillShuffled(g, kPoints);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Sort(g));
  }
}
BENCHMARK(BM_SortShuffled)->Unit(benchmark::kMillisecond);

// Sets of distinct shuffles, one set of 64 per size: a sort that met the
// same input on every iteration would let the branch predictor learn it, and
// small sizes would then measure that rather than the sort.
const std::vector<std::vector<Points>>& ShuffledSets(int n) {
  static std::map<int, std::vector<std::vector<Points>>> sets;
  auto& set = sets[n];
  if (set.empty()) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> x(0, 1000);
    set.resize(64);
    for (auto& points : set)
      for (int i = 0; i < n; ++i) points.push_back(Points(x(random), static_cast<float>(i), 0, 0));
  }
  return set;
}

// Both sides copy the next shuffle into place inside the timing, alike.
template <typename SortInPlace>
void SortSizes(benchmark::State& state, Points* place, SortInPlace sort) {
  const auto& sets = ShuffledSets(static_cast<int>(state.range(0)));
  std::size_t k = 0;
  for (auto _ : state) {
    const auto& points = sets[k++ % sets.size()];
    std::copy(points.begin(), points.end(), place);
    sort();
    benchmark::DoNotOptimize(place);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortShuffledSizes(benchmark::State& state) {
  Graph g;
  for (const Points& p : ShuffledSets(static_cast<int>(state.range(0))).front()) g.addpoint(p);
  SortSizes(state, g.points(), [&g] { benchmark::DoNotOptimize(Sort(g)); });
}

void BM_StdSortShuffledSizes(benchmark::State& state) {
  std::vector<Points> work(static_cast<std::size_t>(state.range(0)));
  SortSizes(state, work.data(), [&work] {
    std::sort(work.begin(), work.end(), [](const Points& a, const Points& b) { return a.x < b.x; });
  });
}

// Shared by both sorting benchmarks so that their results pair up size by size; each n reaches the
// benchmark as state.range(0).
void Sizes(benchmark::internal::Benchmark* b) {
  for (const int n : {1000, 4000, 16000, kPoints}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_SortShuffledSizes)->Apply(Sizes);
BENCHMARK(BM_StdSortShuffledSizes)->Apply(Sizes);

void BM_SortReversed(benchmark::State& state) {
  Graph g;
  for (auto _ : state) {
    state.PauseTiming();
    FillRamp(g, kPoints, 1, true);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Sort(g));
  }
}
BENCHMARK(BM_SortReversed)->Unit(benchmark::kMillisecond);

void BM_SortPointsAlreadySorted(benchmark::State& state) {
  Graph g;
  // One fill is enough here, because the data start in order and a sort leaves them so.
  FillRamp(g, kPoints, 1, false);
  for (auto _ : state) benchmark::DoNotOptimize(sortpoints(g));
}
BENCHMARK(BM_SortPointsAlreadySorted)->Unit(benchmark::kMicrosecond);

void BM_GetDeltaMin(benchmark::State& state) {
  Graph g;
  FillShuffled(g, kPoints);
  if (!Sort(g)) state.SkipWithError("the graph could not be sorted");
  for (auto _ : state) benchmark::DoNotOptimize(GetDeltaMin(g, kX));
}
BENCHMARK(BM_GetDeltaMin)->Unit(benchmark::kMicrosecond);

void BM_Resample(benchmark::State& state) {
  RecordingPlatform rec;
  const bool frequencyStore = state.range(0) != 0;
  Graph g;
  for (auto _ : state) {
    state.PauseTiming();
    FillRamp(g, 10000, 6, false);
    if (frequencyStore) g.setformat(DataType(5, 0, 1, "%E %E\r\n"));
    state.ResumeTiming();
    benchmark::DoNotOptimize(Resample(g, 1));
  }
  state.counters["samples"] = static_cast<double>(g.numelements());
}
BENCHMARK(BM_Resample)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
