// The function generator's numeric core: three active columns of 20,000
// samples each synthesised on their merged grids (the same grid three times,
// and three interleaved grids whose union is 60,000 times), and the
// alpha/beta finder for a rise and decay of 1.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/graph.h"
#include "generator/alphabeta.h"
#include "generator/waveform.h"
#include "platform/recording/recording.h"

namespace {

constexpr float kSamples = 20000;

WaveParams Column(float field1, float field2) {
  WaveParams w;
  w.start = 0;
  w.stop = 1;
  w.peak = 0.25f;
  w.rate = 1 / (kSamples - 1);
  w.numpoints = static_cast<std::int32_t>(kSamples);
  w.freq = 50;
  w.field1 = field1;
  w.field2 = field2;
  return w;
}

void SynthesiseThreeColumns(benchmark::State& state, const std::vector<float>& range) {
  RecordingPlatform rec;
  const int codes[] = {kSine, kSquare, kDoubleExp};
  const WaveParams columns[] = {Column(0, 0), Column(25, 0), Column(3.1f, 2.5f)};
  Graph graphs[3];
  for (auto _ : state) {
    for (int c = 0; c < 3; ++c) {
      graphs[c].empty();
      benchmark::DoNotOptimize(waveform(graphs[c], codes[c], columns[c], range));
    }
    benchmark::DoNotOptimize(graphs[2].numelements());
  }
  state.counters["points"] = graphs[0].numelements();
}

void BM_ThreeColumnsSameGrid(benchmark::State& state) {
  const float dt = 1 / (kSamples - 1);
  SynthesiseThreeColumns(state, {0, dt, kSamples, 0, dt, kSamples, 0, dt, kSamples});
}
BENCHMARK(BM_ThreeColumnsSameGrid)->Unit(benchmark::kMillisecond);

void BM_ThreeColumnsInterleavedGrids(benchmark::State& state) {
  const float dt = 1 / kSamples;
  SynthesiseThreeColumns(state, {0, dt, kSamples, dt / 3, dt, kSamples, 2 * dt / 3, dt, kSamples});
}
BENCHMARK(BM_ThreeColumnsInterleavedGrids)->Unit(benchmark::kMillisecond);

void BM_FindAlphaBeta(benchmark::State& state) {
  RecordingPlatform rec;
  float alpha = 0, beta = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FindAlphaBeta(1, 1, alpha, beta));
}
BENCHMARK(BM_FindAlphaBeta)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
