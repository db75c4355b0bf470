// What the fuzz targets share: a recording platform that answers every box
// the readers show, byte buffers made from the fuzzer's input, graphs made
// from it, and the check that stops a run with a finding.
#pragma once
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/graph.h"
#include "files/strings.h"
#include "platform/recording/recording.h"

// A broken promise is a finding: libFuzzer keeps the input that caused it.
#define FUZZ_REQUIRE(condition) \
  ((condition) ? static_cast<void>(0) : FuzzFinding(#condition, __FILE__, __LINE__))

[[noreturn]] inline void FuzzFinding(const char* what, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: broken: %s\n", file, line, what);
  std::abort();
}

// Installed once; what it recorded is forgotten before each input, so that
// a long run does not grow.
inline RecordingPlatform& FuzzPlatform() {
  static RecordingPlatform rec;
  static const bool installed = (setPlatform(&rec), true);
  (void)installed;
  rec.boxes.clear();
  rec.beeps.clear();
  return rec;
}

inline Strings BufferOf(std::string_view bytes) {
  Strings s;
  strncpy(s, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<std::int32_t>(bytes.size()));
  return s;
}

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Any finite float, from its bits.
inline float FiniteFloat(FuzzedDataProvider& in) {
  const float f = std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
  return std::isfinite(f) ? f : 0.0f;
}

// A float of a few significant digits within 10^±range: the values users
// and files give, where the fully random bits of FiniteFloat rarely fall.
inline float PlainFloat(FuzzedDataProvider& in, int range) {
  const auto mantissa = static_cast<float>(in.ConsumeIntegralInRange<int>(-99999, 99999));
  return mantissa * std::pow(10.0f, static_cast<float>(in.ConsumeIntegralInRange<int>(-range, range)) - 4);
}

// One value of a graph: mostly plain, sometimes any finite float.
inline float GraphValue(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? PlainFloat(in, 6) : FiniteFloat(in);
}

// Up to `most` points of x, y and z taken from the input.
inline void FillGraph(FuzzedDataProvider& in, Graph& g, int most) {
  const int count = in.ConsumeIntegralInRange<int>(0, most);
  for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
    const float x = GraphValue(in), y = GraphValue(in), z = GraphValue(in);
    g.addpoint(Points(x, y, z, 0));
  }
}
