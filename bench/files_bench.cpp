// Reading and writing data files: a one-megabyte text table, a WAV image of
// 62,490 samples (the most a fresh graph holds), and Graph2Text for each kind.
// bench/files_reference.sh times sox on a WAV of the same shape. The text
// reader and writer also run beside their references in the same run: a
// bare std::from_chars pass over the same bytes, snprintf of the same
// values; the size argument shows how each grows from 1,000 to 62,490
// points. bench/text_reference.sh adds numpy.loadtxt and prints the ratios;
// QUORDA_TABLE names the table file to read instead of the built-in one.
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <filesystem>
#include <vector>

#include "core/datatype.h"
#include "core/graph.h"
#include "files/diskfile.h"
#include "files/strings.h"
#include "files/textformat.h"
#include "files/textwriter.h"
#include "platform/recording/recording.h"
#include "process/sort.h"
#include "sound/wave.h"

namespace {

constexpr int kWaveSamples = 62490;
constexpr int kTableBytes = 1000000;
// The most points every text kind can write within the buffer's limit.
constexpr int kTextPoints = 15000;

std::string TableText() {
  if (const char* path = std::getenv("QUORDA_TABLE")) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string text = "time voltage\r\n";
  char line[64];
  for (int i = 0; static_cast<int>(text.size()) < kTableBytes; ++i) {
    std::snprintf(line, sizeof line, "%E %E\r\n", i * 0.001, std::sin(i * 0.01) * 5);
    text += line;
  }
  return text;
}

std::vector<float> WaveValues(int n) {
  std::vector<float> values;
  for (int i = 0; i < n; ++i) values.push_back(static_cast<float>(128 + 100 * std::sin(i * 0.25)));
  return values;
}

// A one-column table of n lines: the shape a WAV graph is saved in.
std::string ColumnText(int n) {
  std::string text;
  char line[32];
  for (const float v : WaveValues(n)) {
    std::snprintf(line, sizeof line, "%E\r\n", static_cast<double>(v));
    text += line;
  }
  return text;
}

Strings BufferOf(const std::string& text) {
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
    benchmark::DoNotOptimize(Text2Graph(buffer, g));
  }
  state.counters["points"] = static_cast<double>(g.numelements());
  state.SetBytesProcessed(state.iterations() * source.size());
}

void BM_ReadTextTable(benchmark::State& state) { Read(state, BufferOf(TableText())); }
BENCHMARK(BM_ReadTextTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Every number of the text through std::from_chars, with nothing around it
// but stepping over what lies between the numbers.
void FromCharsPass(benchmark::State& state, const std::string& text) {
  const char* const end = text.data() + text.size();
  for (auto _ : state) {
    float sum = 0;
    for (const char* p = text.data(); p < end;) {
      float value = 0;
      const auto r = std::from_chars(p, end, value);
      if (r.ec == std::errc()) {
        sum += value;
        p = r.ptr;
      } else {
        ++p;
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_FromCharsTextTable(benchmark::State& state) { FromCharsPass(state, TableText()); }
BENCHMARK(BM_FromCharsTextTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Sizes(benchmark::internal::Benchmark* b) {
  for (const int n : {1000, 4000, 16000, kWaveSamples}) b->Arg(n);
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

void BM_ReadColumn(benchmark::State& state) { Read(state, BufferOf(ColumnText(static_cast<int>(state.range(0))))); }
BENCHMARK(BM_ReadColumn)->Apply(Sizes);

void BM_FromCharsColumn(benchmark::State& state) { FromCharsPass(state, ColumnText(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_FromCharsColumn)->Apply(Sizes);

// A WAV graph of n samples written as the one-column table it is saved as.
void BM_WriteColumn(benchmark::State& state) {
  Graph g;
  g.setformat(DataType(1, 0, 1, "%E\r\n"));
  float x = 0;
  for (const float y : WaveValues(static_cast<int>(state.range(0)))) g += Points(x++ / 11025, y, 0, 0);
  const Wave playback;
  Strings out;
  for (auto _ : state) benchmark::DoNotOptimize(Graph2Text(g, out, playback));
  state.counters["bytes"] = static_cast<double>(out.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteColumn)->Apply(Sizes);

void BM_SnprintfColumn(benchmark::State& state) {
  const std::vector<float> values = WaveValues(static_cast<int>(state.range(0)));
  std::vector<char> out(values.size() * 32);
  for (auto _ : state) {
    char* p = out.data();
    for (const float v : values) p += std::snprintf(p, 32, "%E\r\n", static_cast<double>(v));
    benchmark::DoNotOptimize(out.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SnprintfColumn)->Apply(Sizes);

void BM_ReadWaveImage(benchmark::State& state) { Read(state, WaveImage()); }
BENCHMARK(BM_ReadWaveImage)->Unit(benchmark::kMillisecond);

// The writer's bytes against snprintf's for some millions of floats with a
// fixed seed: any bit pattern, and the values data usually hold. A
// difference fails the run.
void BM_WriterMatchesSnprintf(benchmark::State& state) {
  std::mt19937 random(15);
  std::uniform_real_distribution<float> everyday(-1000, 1000);
  const DataType kinds[] = {DataType(1, 0, 1, "%E\r\n"), DataType(4, 0, 1, "%16.8E\r\n")};
  std::int64_t checked = 0;
  for (auto _ : state) {
    for (int k = 0; k < 4000000; ++k) {
      const float value = k % 4 ? std::bit_cast<float>(static_cast<std::uint32_t>(random())) : everyday(random);
      for (const DataType& kind : kinds) {
        char line[512], printed[512];
        const LineWriter writer(kind);
        *writer.write(line, Points(0, value, 0, 0)) = '\0';
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        std::snprintf(printed, sizeof printed, kind.getformat(), static_cast<double>(value));
#pragma GCC diagnostic pop
        if (std::strcmp(line, printed) != 0) {
          state.SkipWithError(("differs from snprintf: " + std::string(printed)).c_str());
          return;
        }
        ++checked;
      }
    }
  }
  state.counters["lines"] = static_cast<double>(checked);
}
BENCHMARK(BM_WriterMatchesSnprintf)->Iterations(1)->Unit(benchmark::kMillisecond);

// A WAV file opened and saved as a one-column text table in-process, as
// Open and Save As do it: read whole, recognised, given the kind, a copy
// sorted when out of order and written. The save here ends with the bytes
// handed to the system; BM_FlushText times the flush of file and folder.
class SavedFiles {
 public:
  SavedFiles() : folder(std::filesystem::temp_directory_path() / ("quorda-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(folder);
    static_cast<void>(WriteFile(WaveImage(), wav(), "in.wav"));
  }
  ~SavedFiles() { std::filesystem::remove_all(folder); }
  std::string wav() const { return (folder / "in.wav").string(); }
  std::string text() const { return (folder / "out.txt").string(); }

 private:
  std::filesystem::path folder;
};

void OpenWaveSaveText(const SavedFiles& files, Strings& out) {
  Strings in;
  Graph graph;
  ReadWholeFile(files.wav(), in);
  static_cast<void>(Text2Graph(in, graph));
  // Saved as a one-column table, which writing cannot change: Save writes
  // the graph itself, without a copy.
  graph.setformat(DetermineFormat(graph.getformat(), DataType(1, 0, 0, ""), ' '));
  static_cast<void>(Graph2Text(graph, out, Wave()));
  const int fd = ::open(files.text().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  WriteBlock(fd, out);
  ::close(fd);
}

void BM_OpenWaveSaveText(benchmark::State& state) {
  const SavedFiles files;
  Strings out;
  for (auto _ : state) OpenWaveSaveText(files, out);
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_OpenWaveSaveText)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FlushText(benchmark::State& state) {
  const SavedFiles files;
  Strings out;
  OpenWaveSaveText(files, out);
  for (auto _ : state) benchmark::DoNotOptimize(WriteFile(out, files.text(), "out.txt"));
}
BENCHMARK(BM_FlushText)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
    benchmark::DoNotOptimize(Graph2Text(g, out, playback));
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
