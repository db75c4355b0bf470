// Loading a settings text: ordinary lines against lines that comment out a
// key, which must not cost more than one walk over the text.
#include <benchmark/benchmark.h>

#include <string>

#include "files/strings.h"
#include "platform/recording/recording.h"
#include "settings/inifile.h"

namespace {

Strings SettingsText(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line;
  Strings s;
  strcpy(s, (text + kDefaultINIText).c_str());
  return s;
}

void Load(benchmark::State& state, const std::string& line) {
  RecordingPlatform rec;
  setPlatform(&rec);
  const Strings text = SettingsText(line, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Strings copy(text);
    Inis ini;
    SetDefaults(ini, copy);
    benchmark::DoNotOptimize(ini.getmode());
  }
  state.SetComplexityN(state.range(0));
  setPlatform(nullptr);
}

void BM_LoadOrdinaryLines(benchmark::State& state) { Load(state, "Other=1\r\n"); }
void BM_LoadCommentedKeys(benchmark::State& state) { Load(state, ";MODE=edit\r\n"); }

}  // namespace

BENCHMARK(BM_LoadOrdinaryLines)->RangeMultiplier(10)->Range(1000, 80000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LoadCommentedKeys)->RangeMultiplier(10)->Range(1000, 80000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
