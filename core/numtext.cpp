#include "core/numtext.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

#include "core/textfuncs.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A value too large for a float is held at the largest one.
float toFloat(double v) {
  if (v > FLT_MAX) return FLT_MAX;
  if (v < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(v);
}

// Powers of ten a double holds exactly.
constexpr std::array<double, 23> kExactPowersOfTen = [] {
  std::array<double, 23> table{};
  double p = 1;
  for (double& entry : table) {
    entry = p;
    p *= 10;
  }
  return table;
}();

// The reciprocals of those powers, each rounded once.
constexpr std::array<double, 23> kReciprocalsOfTen = [] {
  std::array<double, 23> table{};
  for (std::size_t k = 0; k < table.size(); ++k) table[k] = 1 / kExactPowersOfTen[k];
  return table;
}();

// The 29 bits of a double that a float does not keep.
constexpr std::uint64_t kDropped = (std::uint64_t{1} << 29) - 1;
constexpr std::uint64_t kHalfway = std::uint64_t{1} << 28;

std::uint64_t droppedBits(double v) { return std::bit_cast<std::uint64_t>(v) & kDropped; }

// A quotient taken as a product with the rounded reciprocal lies within two
// units of the double's last place of the exact quotient: unless it is that
// close to halfway between two floats, it rounds to the float the exact
// quotient rounds to.
bool quotientByProduct(std::uint64_t mantissa, long exponent, float& value) {
  const double near = static_cast<double>(mantissa) * kReciprocalsOfTen[static_cast<std::size_t>(-exponent)];
  const std::uint64_t dropped = droppedBits(near);
  if (dropped + 4 >= kHalfway && dropped <= kHalfway + 4) return false;
  value = static_cast<float>(near);
  return true;
}

// The float nearest to mantissa x 10^exponent when one double operation
// finds it: both operands are exact, so the double is the exact value rounded
// once, and a double that is not halfway between two floats rounds to the
// same float as the exact value does. Halfway cases, values outside the
// normal floats and long or far numbers are left to the general reader.
// Within these bounds a non-zero value lies between 1e-22 and 9.1e37, well
// inside the normal floats.
bool nearestFloat(std::uint64_t mantissa, long exponent, float& value) {
  if (mantissa > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) return false;
  if (mantissa == 0) {
    value = 0;
    return true;
  }
  if (exponent < 0 && quotientByProduct(mantissa, exponent, value)) return true;
  const double power = kExactPowersOfTen[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
  const double exact = exponent < 0 ? static_cast<double>(mantissa) / power : static_cast<double>(mantissa) * power;
  if (droppedBits(exact) == kHalfway) return false;
  value = static_cast<float>(exact);
  return true;
}

// Reads a number at the start of s: an optional sign, digits with an
// optional decimal point, an optional exponent; rounded once, to the type
// asked for. A value beyond the type's range is held at its largest, one
// below its smallest is 0. Returns the characters used, 0 when s does not
// start with a number.
template <class T>
std::size_t readValue(std::string_view s, T& value) {
  std::size_t i = 0;
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t start = i;
  // The digits are gathered as they are passed; more than 19 may wrap,
  // and then only the general reader is asked.
  std::uint64_t mantissa = 0;
  for (; i < s.size() && isDigit(s[i]); ++i) mantissa = mantissa * 10 + static_cast<unsigned>(s[i] - '0');
  std::size_t digits = i - start, fraction = 0;
  if (i < s.size() && s[i] == '.') {
    const std::size_t afterPoint = ++i;
    for (; i < s.size() && isDigit(s[i]); ++i) mantissa = mantissa * 10 + static_cast<unsigned>(s[i] - '0');
    fraction = i - afterPoint;
    digits += fraction;
  }
  if (digits == 0) return 0;
  bool negativeExponent = false;
  long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    negativeExponent = j < s.size() && s[j] == '-';
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && isDigit(s[j])) {
      for (i = j; i < s.size() && isDigit(s[i]); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 100000L);
      if (negativeExponent) exponent = -exponent;
    }
  }
  T magnitude = 0;
  bool done = false;
  if constexpr (std::is_same_v<T, float>)
    done = digits <= 19 && nearestFloat(mantissa, exponent - static_cast<long>(fraction), magnitude);
  if (!done) {
    const std::string_view unsignedPart = s.substr(start, i - start);
    const auto result = std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) magnitude = negativeExponent ? 0 : std::numeric_limits<T>::max();
  }
  value = negative ? -magnitude : magnitude;
  return i;
}

// The standard library's atof: leading blanks, then a number; 0 when there
// is none.
double plainAtof(std::string_view s) {
  double value = 0;
  readValue(s.substr(skipBlanks(s, 0)), value);
  return value;
}

// Powers of ten from 1e-36 to 1e36, as single-precision values.
constexpr std::array<float, 73> kPowersOfTen = [] {
  std::array<float, 73> table{};
  double p = 1e-36;
  for (float& entry : table) {
    entry = static_cast<float>(p);
    p *= 10;
  }
  return table;
}();

std::string Printed(const char* format, double x) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, x);
  return buffer;
}

int Fits(const std::string& text, std::size_t maxsize) { return text.size() <= maxsize ? 1 : 0; }

// The exponent of engineering notation: a multiple of three, truncated toward
// zero, so that numbers between 0.001 and 1000 keep none.
int EngineeringExponent(float x) {
  if (x == 0 || !std::isfinite(x)) return 0;
  return 3 * static_cast<int>(std::trunc(std::log10(std::fabs(static_cast<double>(x))) / 3.0));
}

// Adds one to the digit just before `end`, turning the nines it passes into
// zeros. A carry out of the leading digit puts a 1 first (after a minus
// sign); reaching the decimal point, when asked to, drops the fraction and
// carries into the integer part.
void CarryInto(std::string& text, std::size_t end, bool dropFraction) {
  std::size_t i = end;
  while (i > 0 && text[i - 1] == '9') text[--i] = '0';
  if (i == 0) {
    text.insert(0, 1, '1');
  } else if (text[i - 1] == '-') {
    text.insert(i, 1, '1');
  } else if (dropFraction && text[i - 1] == '.') {
    text.resize(i - 1);
    CarryInto(text, i - 1, false);
  } else {
    ++text[i - 1];
  }
}

// How many characters c stand just before the last character.
std::size_t RunBeforeLast(const std::string& text, char c) {
  std::size_t n = 0;
  for (std::size_t i = text.size() - 1; i > 0 && text[i - 1] == c; --i) ++n;
  return n;
}

// Cuts the exponent off and returns it (0 when there is none).
int TakeExponent(std::string& text) {
  const std::size_t e = text.find('E');
  if (e == std::string::npos) return 0;
  const long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
  text.resize(e);
  return static_cast<int>(std::clamp(exponent, static_cast<long>(INT_MIN), static_cast<long>(INT_MAX)));
}

// A final 1 after more than two zeros (not leading ones) is float noise.
void DropTrailingOne(std::string& text) {
  if (text.empty() || text.back() != '1') return;
  const std::size_t zeros = RunBeforeLast(text, '0');
  if (zeros > 2 && zeros < text.size() - 1) text.back() = '0';
}

// A final 9 after more than two nines is float noise the other way.
void RoundUpNines(std::string& text) {
  if (!text.empty() && text.back() == '9' && RunBeforeLast(text, '9') > 2) Increment(text);
}

void TrimFraction(std::string& text) {
  if (text.find('.') != std::string::npos)
    while (text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
}

}  // namespace

std::size_t readNumber(std::string_view s, float& value) { return readValue(s, value); }

std::size_t skipDigits(std::string_view s, std::size_t i) {
  while (i < s.size() && isDigit(s[i])) ++i;
  return i;
}

long plainAtol(std::string_view s, long cap) {
  std::size_t i = skipBlanks(s, 0);
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  long value = 0;
  for (; i < s.size() && isDigit(s[i]); ++i) value = std::min(cap, value * 10 + (s[i] - '0'));
  return negative ? -value : value;
}

float atof2(std::string_view text) {
  std::string_view copy = text.substr(0, std::min<std::size_t>(text.size(), 36));
  copy = copy.substr(0, std::min(copy.find('\0'), copy.size()));
  const std::size_t marker = std::min(copy.find('E'), copy.find('e'));
  long exponent = 0;
  if (marker != std::string_view::npos) {
    exponent = std::clamp(plainAtol(copy.substr(marker + 1), 1000), -36L, 36L);
    copy = copy.substr(0, marker);
  }
  double mantissa = plainAtof(copy);
  while (std::fabs(mantissa) >= 10) {
    mantissa /= 10;
    ++exponent;
  }
  while (mantissa != 0 && std::fabs(mantissa) < 1) {
    mantissa *= 10;
    --exponent;
  }
  // 1e-40 is clamped to an exponent of -36 and must still read as 0.
  if (exponent <= -36) return 0;
  if (exponent <= 36) return static_cast<float>(mantissa * kPowersOfTen[static_cast<std::size_t>(exponent + 36)]);
  return toFloat(mantissa * 1e36 * std::pow(10.0, exponent - 36));
}

std::string ftoa(float x) { return Printed("%e", x); }

int ftoa(float x, std::string& text, std::size_t maxsize) {
  text = ftoa(x);
  return Fits(text, maxsize);
}

int ftoaF2(float x, std::string& text, std::size_t maxsize) {
  text = Printed("%.2f", x);
  return Fits(text, maxsize);
}

int ftoaS(float x, std::string& text, std::size_t maxsize) {
  const int mag = EngineeringExponent(x);
  if (mag != 0) x = static_cast<float>(x / std::pow(10.0, mag));
  text = Printed("%f", x);
  if (mag != 0) text += (mag > 0 ? "E+" : "E") + itoa(mag);
  return Fits(text, maxsize);
}

std::string itoa(int value) { return std::to_string(value); }
std::string itoa(long value) { return std::to_string(value); }

void Collapse2(std::string& text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const int exponent = TakeExponent(text);
  DropTrailingOne(text);
  RoundUpNines(text);
  TrimFraction(text);
  if (exponent != 0) text += (exponent > 0 ? "E+" : "E") + itoa(exponent);
}

void Increment(std::string& text) {
  if (text.empty() || text.back() != '9') return;
  CarryInto(text, text.size(), true);
}

int IsBetween(float x, float x1, float x2) {
  if (x1 <= x2) {
    if (x < x1) return -1;
    if (x > x2) return 1;
    return 0;
  }
  if (x > x1) return -1;
  if (x < x2) return 1;
  return 0;
}
