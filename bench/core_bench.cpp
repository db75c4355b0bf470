// The two buffers that grow one step at a time: a graph filled point by
// point to its limit, and a text built from one-kilobyte appends.
#include <benchmark/benchmark.h>

#include <string>

#include "core/graph.h"
#include "files/strings.h"
#include "platform/recording/recording.h"

namespace {

constexpr int kGraphLimit = 62490;

void BM_GraphAddpointToTheLimit(benchmark::State& state) {
  for (auto _ : state) {
    Graph graph;
    for (int i = 0; i < kGraphLimit; ++i) graph.addpoint(Points(static_cast<float>(i), 1, 0, 0));
    benchmark::DoNotOptimize(graph.numelements());
  }
  state.SetItemsProcessed(state.iterations() * kGraphLimit);
}
BENCHMARK(BM_GraphAddpointToTheLimit)->Unit(benchmark::kMillisecond);

void BM_StringsAppendKilobytesToOneMegabyte(benchmark::State& state) {
  const std::string kilobyte(1000, 'x');
  const int appends = 1048000 / 1000;
  for (auto _ : state) {
    Strings text;
    for (int i = 0; i < appends; ++i) text += kilobyte.c_str();
    benchmark::DoNotOptimize(text.size());
  }
  state.SetBytesProcessed(state.iterations() * appends * 1000);
}
BENCHMARK(BM_StringsAppendKilobytesToOneMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RecordingPlatform rec;  // a refused growth would show a box
  setPlatform(&rec);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  setPlatform(nullptr);
  return 0;
}
