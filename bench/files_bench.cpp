// Reading and writing data files: a one-megabyte text table, a WAV image of
// 62,490 samples (the most a fresh graph holds), and Graph2Text for each kind.
// bench/files_reference.sh times sox on a WAV of the same shape.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/graph.h"
#include "files/strings.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "platform/recording/recording.h"
#include "sound/wave.h"

namespace {

constexpr int kWaveSamples = 62490;
constexpr int kTableBytes = 1000000;
// The most points every text kind can write within the buffer's limit.
constexpr int kTextPoints = 15000;

Strings TextTable() {
  std::string text = "time voltage\r\n";
  char line[64];
  for (int i = 0; static_cast<int>(text.size()) < kTableBytes; ++i) {
    std::snprintf(line, sizeof line, "%E %E\r\n", i * 0.001, std::sin(i * 0.01) * 5);
    text += line;
  }
  Strings s;
  strncpy(s, reinterpret_cast<const unsigned char*>(text.data()), static_cast<std::int32_t>(text.size()));
  return s;
}

Strings WaveImage() {
  Wave w;
  for (int i = 0; i < kWaveSamples; ++i) w.addpoint(static_cast<float>(128 + 100 * std::sin(i * 0.25)));
  Strings s;
  s = w;
  return s;
}

// Reads a copy of the bytes each time: reading empties the buffer it is given.
void Read(benchmark::State& state, const Strings& source) {
  Graph g;
  for (auto _ : state) {
    state.PauseTiming();
    Strings buffer(source);
    state.ResumeTiming();
    benchmark::DoNotOptimize(Text2Graph(buffer, g, 0));
  }
  state.counters["points"] = static_cast<double>(g.numelements());
  state.SetBytesProcessed(state.iterations() * source.size());
}

void BM_ReadTextTable(benchmark::State& state) { Read(state, TextTable()); }
BENCHMARK(BM_ReadTextTable)->Unit(benchmark::kMillisecond);

void BM_ReadWaveImage(benchmark::State& state) { Read(state, WaveImage()); }
BENCHMARK(BM_ReadWaveImage)->Unit(benchmark::kMillisecond);

DataType KindWithFormat(int kind) {
  switch (kind) {
    case 1: return DataType(1, 0, 1, "%E\r\n");
    case 2: return DataType(2, 0, 1, "%E %E\r\n");
    case 3: return DataType(3, 0, 1, "%E %E %E\r\n");
    case 4: return DataType(4, 0, 1, "%16.8E\r\n");
    case 5: return DataType(5, 0, 1, "%16.8E %16.8E\r\n");
    default: return DataType(kind, 0, 1, "");
  }
}

// Writes a copy of the graph each time: the sampled kinds sort and resample it.
void BM_Graph2Text(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const int points = kind == 6 ? kWaveSamples : kTextPoints;
  Graph source;
  source.setformat(KindWithFormat(kind));
  for (int i = 0; i < points; ++i) source += Points(i / 11025.0f, std::sin(i * 0.25f) + 2, std::cos(i * 0.25f), 0);
  Wave playback;
  Strings out;
  Graph g;
  for (auto _ : state) {
    state.PauseTiming();
    g = source;
    state.ResumeTiming();
    benchmark::DoNotOptimize(Graph2Text(g, out, playback, 0));
  }
  state.counters["bytes"] = static_cast<double>(out.size());
  state.SetItemsProcessed(state.iterations() * points);
}
BENCHMARK(BM_Graph2Text)->ArgName("kind")->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RecordingPlatform rec;  // the readers set the wait cursor; a refused growth would show a box
  setPlatform(&rec);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  setPlatform(nullptr);
  return rec.boxes.empty() ? 0 : 1;
}
