#include "core/datatype.h"

#include <cctype>
#include <cstdio>
#include <cstring>

DataType::DataType(int i, float f, float g, const char* h)
    : dtype(static_cast<std::int16_t>(i >= 1 && i <= 8 ? i : 0)), init(f), delta(g) {
  setformat(h);
}

DataType::DataType(int a, int b, int c, int d, int e, float f, float g, const char* h) : init(f), delta(g) {
  const int flags[] = {a, b, c, d, e};
  for (int kind = 1; kind <= 5; ++kind)
    if (flags[kind - 1] == 1) dtype = static_cast<std::int16_t>(kind);
  setformat(h);
}

DataType::DataType(const DataType& other) : dtype(other.dtype), init(other.init), delta(other.delta) {
  setformat(other.frmat);
}

DataType& DataType::operator=(const DataType& other) {
  if (this == &other) return *this;
  dtype = other.dtype;
  init = other.init;
  delta = other.delta;
  setformat(other.frmat);
  return *this;
}

void DataType::setformat(const char* text) {
  std::memset(frmat, 0, sizeof frmat);
  for (std::size_t n = 0; text != nullptr && n < sizeof frmat - 1 && text[n] != '\0'; ++n) frmat[n] = text[n];
}

namespace {

// How many values the template may consume, or -1 when it holds a
// conversion that would read anything but a double (or read an argument
// that is not there): such a template prints nothing.
int floatConversions(const char* format) {
  int count = 0;
  for (const char* p = format; *p; ++p) {
    if (*p != '%') continue;
    ++p;
    if (*p == '%') continue;
    while (*p && std::strchr("-+ #0", *p)) ++p;
    while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    if (*p == '.') {
      ++p;
      while (std::isdigit(static_cast<unsigned char>(*p))) ++p;
    }
    if (*p == '\0' || !std::strchr("eEfFgG", *p)) return -1;
    ++count;
  }
  return count;
}

// The values a kind writes, in order; returns how many.
int valuesOfKind(int dtype, const Points& point, double values[3]) {
  switch (dtype) {
    case 1:
    case 4:
      values[0] = point.y;
      return 1;
    case 2:
      values[0] = point.x;
      values[1] = point.y;
      return 2;
    case 3:
      values[0] = point.x;
      values[1] = point.y;
      values[2] = point.z;
      return 3;
    case 5:
      values[0] = point.y;
      values[1] = point.z;
      return 2;
    default:
      return 0;
  }
}

}  // namespace

const char* DataType::Points2Char(const Points& point) const {
  static char line[512];
  line[0] = '\0';
  double values[3] = {0, 0, 0};
  const int count = valuesOfKind(dtype, point, values);
  const int conversions = floatConversions(frmat);
  if (count == 0 || conversions < 0 || conversions > count) return line;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(line, sizeof line, frmat, values[0], values[1], values[2]);
#pragma GCC diagnostic pop
  return line;
}

DataType DefaultDataType() { return DataType(2, 0.0f, 1.0f, "%E %E\r\n"); }
