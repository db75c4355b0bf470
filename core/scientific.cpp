#include "core/scientific.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

using Wide = unsigned __int128;

constexpr int kLargestPrecision = 9;
// 5^44 times a float's 24-bit significand still fits in 128 bits.
constexpr int kLargestUpScale = 44;
constexpr int kLargestDownScale = 55;  // 5^55 < 2^128

constexpr std::array<Wide, kLargestDownScale + 1> kPowersOfFive = [] {
  std::array<Wide, kLargestDownScale + 1> table{};
  Wide p = 1;
  for (Wide& entry : table) {
    entry = p;
    p *= 5;
  }
  return table;
}();

// 10^-45 to 10^39, near enough to guess the decimal exponent, which the
// digits then confirm.
constexpr int kLowestDecimal = -45;
constexpr std::array<double, 85> kDecimalSteps = [] {
  std::array<double, 85> table{};
  for (std::size_t k = 0; k < table.size(); ++k) {
    double p = 1;
    const int decimal = static_cast<int>(k) + kLowestDecimal;
    for (int i = 0; i < (decimal < 0 ? -decimal : decimal); ++i) p = decimal < 0 ? p / 10 : p * 10;
    table[k] = p;
  }
  return table;
}();

constexpr std::array<std::uint64_t, kLargestPrecision + 2> kPowersOfTen = [] {
  std::array<std::uint64_t, kLargestPrecision + 2> table{};
  std::uint64_t p = 1;
  for (std::uint64_t& entry : table) {
    entry = p;
    p *= 10;
  }
  return table;
}();

// A quotient and whether the exact value lies more than halfway to the
// next integer, or exactly halfway from an odd one: printf's rounding.
struct Scaled {
  std::uint64_t truncated;
  bool roundsUp;
};

Scaled divided(Wide numerator, Wide divisor) {
  if ((numerator >> 64) == 0 && (divisor >> 64) == 0) {
    const auto n = static_cast<std::uint64_t>(numerator), d = static_cast<std::uint64_t>(divisor);
    const std::uint64_t q = n / d, twice = 2 * (n % d);
    return {q, twice > d || (twice == d && (q & 1))};
  }
  const Wide q = numerator / divisor, twice = 2 * (numerator % divisor);
  return {static_cast<std::uint64_t>(q), twice > divisor || (twice == divisor && (q & 1))};
}

Scaled shiftedDown(Wide value, int shift) {
  if (shift >= 128) return {0, false};
  const Wide q = value >> shift, rest = value - (q << shift), half = Wide{1} << (shift - 1);
  return {static_cast<std::uint64_t>(q), rest > half || (rest == half && (q & 1))};
}

// Below 5^18 times a float's significand fits in 64 bits: the everyday
// magnitudes, from about 1e-11 up, go without 128-bit arithmetic.
constexpr int kNarrowUpScale = 17;

// significand x 2^exponent x 10^scale, exactly, as an integer and its rounding.
Scaled scaledValue(std::uint32_t significand, int exponent, int scale) {
  const int twos = exponent + scale;
  if (scale >= 0 && scale <= kNarrowUpScale && twos < 0 && twos > -64) {
    const std::uint64_t fives = significand * static_cast<std::uint64_t>(kPowersOfFive[static_cast<std::size_t>(scale)]);
    const int shift = -twos;
    const std::uint64_t q = fives >> shift, rest = fives - (q << shift), half = std::uint64_t{1} << (shift - 1);
    return {q, rest > half || (rest == half && (q & 1))};
  }
  if (scale >= 0) {
    const Wide fives = significand * kPowersOfFive[static_cast<std::size_t>(scale)];
    if (twos >= 0) return {static_cast<std::uint64_t>(fives << twos), false};
    return shiftedDown(fives, -twos);
  }
  const Wide fives = kPowersOfFive[static_cast<std::size_t>(-scale)];
  if (twos >= 0) return divided(Wide{significand} << twos, fives);
  return divided(significand, fives << -twos);
}

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> table{};
  for (int i = 0; i < 100; ++i) {
    table[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    table[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return table;
}();

// The precision + 1 digits, the first one before the point: written two at
// a time from the last, then the first moved before the point.
char* writeDigits(char* out, std::uint64_t digits, int precision) {
  char* p = out + precision + 2;
  char* const first = out + 1;
  while (p - first >= 2) {
    p -= 2;
    const std::size_t pair = 2 * static_cast<std::size_t>(digits % 100);
    p[0] = kDigitPairs[pair];
    p[1] = kDigitPairs[pair + 1];
    digits /= 100;
  }
  if (p > first) *--p = static_cast<char>('0' + digits);
  out[0] = out[1];
  if (precision == 0) return out + 1;
  out[1] = '.';
  return out + precision + 2;
}

char* writeExponent(char* out, int exponent, char letter) {
  *out++ = letter;
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  *out++ = static_cast<char>('0' + magnitude / 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// The decimal digits of a whole number below 10^10.
int decimalDigits(std::uint64_t n) {
  int d = 1;
  while (d <= kLargestPrecision && n >= kPowersOfTen[static_cast<std::size_t>(d)]) ++d;
  return d;
}

// A whole magnitude of at most precision + 1 digits is exact as it
// stands, so it needs no rounding: the everyday samples of sound files.
bool isShortWhole(float magnitude, int precision, std::uint32_t& whole, int& length) {
  if (!(magnitude >= 1 && magnitude < 16777216)) return false;
  whole = static_cast<std::uint32_t>(magnitude);
  if (static_cast<float>(whole) != magnitude) return false;
  length = decimalDigits(whole);
  return length <= precision + 1;
}

// Its digits, the first before the point, and zeros after them.
char* writeWhole(char* out, std::uint32_t whole, int length, int precision) {
  std::memset(out + 1, '0', static_cast<std::size_t>(precision) + 1);
  for (int k = length; k >= 2; --k) {
    out[k] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  }
  out[0] = static_cast<char>('0' + whole);
  if (precision == 0) return out + 1;
  out[1] = '.';
  return out + precision + 2;
}

// The precision + 1 digits of significand x 2^exponent, rounded, and its
// decimal exponent; false where the arithmetic would not hold them.
bool roundedDigits(std::uint32_t significand, int exponent, float magnitude, int precision, std::uint64_t& digits,
                   int& decimal) {
  // The decimal exponent is floor(log10 |value|): from the binary one
  // within one, and then found exactly from the digits themselves.
  const int binary = exponent + std::bit_width(significand) - 1;
  decimal = (binary * 78913) >> 18;
  if (magnitude >= kDecimalSteps[static_cast<std::size_t>(decimal + 1 - kLowestDecimal)]) ++decimal;
  const std::uint64_t lowest = kPowersOfTen[static_cast<std::size_t>(precision)];
  const std::uint64_t beyond = kPowersOfTen[static_cast<std::size_t>(precision) + 1];
  Scaled s{};
  for (;;) {
    const int scale = precision - decimal;
    if (scale > kLargestUpScale || -scale > kLargestDownScale) return false;
    s = scaledValue(significand, exponent, scale);
    if (s.truncated >= beyond) ++decimal;
    else if (s.truncated < lowest) --decimal;
    else break;
  }
  digits = s.truncated + (s.roundsUp ? 1 : 0);
  // 9.9999995 to seven digits is 10.000000: one more decimal place.
  if (digits == beyond) {
    digits = lowest;
    ++decimal;
  }
  return true;
}

}  // namespace

char* ScientificText(char* out, float value, int precision, char exponentLetter) {
  if (precision < 0 || precision > kLargestPrecision) return nullptr;
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t biased = (bits >> 23) & 0xFF, fraction = bits & 0x7FFFFF;
  if (biased == 0xFF) return nullptr;
  const std::uint32_t significand = biased ? fraction | 0x800000 : fraction;
  const int exponent = (biased ? static_cast<int>(biased) : 1) - 150;
  const float magnitude = std::fabs(value);
  std::uint32_t whole = 0;
  int length = 0;
  if (isShortWhole(magnitude, precision, whole, length)) {
    if (bits >> 31) *out++ = '-';
    return writeExponent(writeWhole(out, whole, length, precision), length - 1, exponentLetter);
  }
  std::uint64_t digits = 0;
  int decimal = 0;
  if (significand != 0 && !roundedDigits(significand, exponent, magnitude, precision, digits, decimal)) return nullptr;
  if (bits >> 31) *out++ = '-';
  return writeExponent(writeDigits(out, digits, precision), decimal, exponentLetter);
}
