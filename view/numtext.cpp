#include "view/numtext.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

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
