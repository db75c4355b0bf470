// The writer's lines against snprintf, byte for byte: a table of the floats
// where printing goes wrong most easily, every template the kinds write
// with, templates left to snprintf, and random floats with a fixed seed.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/datatype.h"
#include "core/scientific.h"

namespace {

// The kinds' templates: one value (kinds 1 and 4) and three (kind 3, the
// others are their beginnings).
const std::vector<std::pair<int, const char*>>& Templates() {
  static const std::vector<std::pair<int, const char*>> templates = {
      {1, "%E\r\n"},       {2, "%E %E\r\n"},          {2, "%E,%E\r\n"},   {2, "%E\t%E\r\n"},  {3, "%E %E %E\r\n"},
      {3, "%E,%E,%E\r\n"}, {3, "%E\t%E\t%E\r\n"},     {4, "%16.8E\r\n"},  {5, "%16.8E %16.8E\r\n"},
      // Plain conversions of other widths and precisions, and templates the
      // C library writes: flags, other letters, long fields.
      {3, "%e|%.0E|%.9E"}, {3, "%3.1E%20E%%%.E"}, {3, "%+E %010.3E% E"}, {3, "%g %f %-14E"}, {1, "%.12E"},
      {1, "%70E"},         {1, "x%#.0E"},
  };
  return templates;
}

std::string Printed(const char* format, float a, float b, float c) {
  char line[512];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(line, sizeof line, format, static_cast<double>(a), static_cast<double>(b), static_cast<double>(c));
#pragma GCC diagnostic pop
  return line;
}

// What a template's values are for the point: the kind decides.
Points PointFor(int kind, float a, float b, float c) {
  if (kind == 1 || kind == 4) return Points(0, a, 0, 0);
  if (kind == 5) return Points(0, a, b, 0);
  return Points(a, b, c, 0);
}

void ExpectLinesAsPrinted(float a, float b, float c) {
  for (const auto& [kind, format] : Templates()) {
    const DataType type(kind, 0, 1, format);
    const LineWriter writer(type);
    char line[512];
    const Points p = PointFor(kind, a, b, c);
    char* end = writer.write(line, p);
    const std::string expected = Printed(format, a, b, c);
    ASSERT_LE(static_cast<std::size_t>(end - line), writer.longestLine()) << format;
    ASSERT_EQ(std::string(line, end), expected) << format << " of " << std::hexfloat << a << " " << b << " " << c;
    ASSERT_EQ(type.Points2Char(p), expected) << format;
  }
}

float Bits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

TEST(ScientificTest, TheHardFloatsPrintAsSnprintfPrintsThem) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<float> values = {
      0.0f, -0.0f, 1, -1, 0.1f, 1.0f / 3, 128, 255, 2.5f, 0.5f,
      FLT_MAX, -FLT_MAX, std::nextafter(FLT_MAX, 0.0f), FLT_MIN, -FLT_MIN, std::nextafter(FLT_MIN, 0.0f),
      Bits(1), Bits(2), Bits(3), Bits(0x007FFFFF), -Bits(1),  // subnormals, the largest and smallest
      9.9999995f, 9.99999905f, 0.99999994f, 99999.995f, 999999.94f, 9999999.0f, 99999992.0f, 9.9999994e37f,
      9.99999944e-36f, 9.99999996e-39f, 1e-38f, 1e-37f, 1e-36f, 1e-35f, 1e-30f, 1e30f, 1e38f,
      1234567.5f, 1234568.5f, 0.125f, 2.0000005f, 1.00000012f, 16777216, 16777218, 1e10f, 123456792,
      inf, -inf, std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
      // Whole numbers, written without rounding while their digits fit the
      // precision: the samples of sound files, and the first ones that no
      // longer fit six or eight decimals.
      -128, 127, 9, 10, 99, 100, 1000000, 1234567, 9999999, 10000000, 12345678, 99999992.0f, 100000000,
      123456792.0f, 1e9f, 16777215, 16777216.0f + 2, 4294967296.0f, 0.999999f, 1.5f, 127.5f,
  };
  for (const float v : values) ExpectLinesAsPrinted(v, -v, v / 7);
  // Around every power of ten a float reaches, where the exponent changes.
  for (int k = -45; k <= 38; ++k) {
    const auto p = static_cast<float>(std::pow(10.0, k));
    const float near[] = {std::nextafter(p, 0.0f), p, std::nextafter(p, FLT_MAX)};
    for (const float v : near) ExpectLinesAsPrinted(v, -v, v * 0.5f);
  }
}

// Every sample an 8- or 16-bit sound file gives, and the whole numbers
// where the digits stop fitting six or eight decimals.
TEST(ScientificTest, WholeNumbersPrintAsSnprintfPrintsThem) {
  for (int v = -32768; v <= 32767; v += std::abs(v) < 1100 ? 1 : 97)
    ExpectLinesAsPrinted(static_cast<float>(v), static_cast<float>(-v), static_cast<float>(v) * 7);
  for (const int edge : {10000000, 100000000, 16777216})
    for (int v = edge - 40; v <= edge + 40; ++v) ExpectLinesAsPrinted(static_cast<float>(v), -static_cast<float>(v), 0);
}

TEST(ScientificTest, RandomFloatsPrintAsSnprintfPrintsThem) {
  std::mt19937 random(15);
  std::uniform_real_distribution<float> everyday(-1000, 1000);
  // bench/files_bench.cpp checks some millions more.
  for (int k = 0; k < 30000; ++k) {
    // Any bit pattern (all magnitudes, NaNs and infinities among them), and values data usually hold.
    ExpectLinesAsPrinted(Bits(static_cast<std::uint32_t>(random())), everyday(random), Bits(static_cast<std::uint32_t>(random())));
  }
}

TEST(ScientificTest, LeavesToTheCallerWhatItDoesNotWrite) {
  char text[32] = "untouched";
  EXPECT_EQ(ScientificText(text, std::numeric_limits<float>::infinity(), 6, 'E'), nullptr);
  EXPECT_EQ(ScientificText(text, std::numeric_limits<float>::quiet_NaN(), 6, 'E'), nullptr);
  EXPECT_EQ(ScientificText(text, 1, 10, 'E'), nullptr);
  EXPECT_EQ(ScientificText(text, -1e-39f, 6, 'E'), nullptr);
  EXPECT_STREQ(text, "untouched");
  char* end = ScientificText(text, -1.5e-38f, 6, 'e');
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(std::string(text, end), "-1.500000e-38");
}

}  // namespace
