#include "core/datatype.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/scientific.h"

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
int valuesOfKind(int dtype, const Points& point, float values[3]) {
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

// Line buffers hold 512 bytes, so a printed line keeps at most 511.
constexpr std::size_t kLongestPrintedLine = 511;
// Wider fields than this are left to snprintf.
constexpr int kWidestField = 64;

int digitsAt(const char* text, std::size_t& i) {
  int n = 0;
  for (; std::isdigit(static_cast<unsigned char>(text[i])); ++i) n = std::min(n * 10 + (text[i] - '0'), 1000);
  return n;
}

}  // namespace

LineWriter::LineWriter(const DataType& t) : type(t) {
  float unused[3];
  const int kindValues = valuesOfKind(type.dtype, Points(), unused);
  const int conversions = floatConversions(type.frmat);
  writes = kindValues > 0 && conversions >= 0 && conversions <= kindValues;
  plain = writes;
  for (std::size_t i = 0; type.frmat[i] != '\0';) pieces[count++] = readPiece(type.frmat, i);
  if (!writes) return;
  if (!plain) {
    longest = kLongestPrintedLine;
    return;
  }
  for (std::size_t k = 0; k < count; ++k) {
    const Piece& p = pieces[k];
    longest += p.conversion ? std::max<std::size_t>(p.width, ScientificLength(p.precision)) : p.length;
  }
}

// A run of literal text, "%%", or a conversion; a conversion this writer
// does not do itself (a flag, another letter, a long field or precision)
// leaves the whole line to snprintf.
LineWriter::Piece LineWriter::readPiece(const char* f, std::size_t& i) {
  Piece piece;
  piece.begin = static_cast<std::uint8_t>(i);
  if (f[i] == '%' && f[i + 1] == '%') {
    piece.begin = static_cast<std::uint8_t>(i + 1);
    piece.length = 1;
    i += 2;
    return piece;
  }
  if (f[i] != '%') {
    while (f[i] != '\0' && f[i] != '%') ++i;
    piece.length = static_cast<std::uint8_t>(i - piece.begin);
    return piece;
  }
  piece.conversion = true;
  if (f[++i] == '0') plain = false;  // the zero flag pads with zeros
  const int width = digitsAt(f, i);
  const int precision = f[i] == '.' ? digitsAt(f, ++i) : 6;
  if ((f[i] != 'E' && f[i] != 'e') || precision > 9 || width > kWidestField) plain = false;
  piece.width = static_cast<std::uint8_t>(std::min(width, kWidestField));
  piece.precision = static_cast<std::uint8_t>(std::min(precision, 9));
  if (f[i] != '\0') ++i;
  piece.length = static_cast<std::uint8_t>(i - piece.begin);
  return piece;
}

char* LineWriter::write(char* out, const Points& point) const {
  float values[3] = {0, 0, 0};
  valuesOfKind(type.dtype, point, values);
  if (!writes) return out;
  if (!plain) return printed(out, type.frmat, values);
  std::size_t next = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const Piece& p = pieces[k];
    if (p.conversion) {
      out = writeConversion(out, p, values[next++]);
      continue;
    }
    for (std::size_t c = 0; c < p.length; ++c) *out++ = type.frmat[p.begin + c];
  }
  return out;
}

// The text is written at the field's right end; the field's width is made
// up with blanks before it.
char* LineWriter::writeConversion(char* out, const Piece& piece, float value) const {
  const char letter = type.frmat[piece.begin + piece.length - 1];
  if (piece.width == 0) {
    if (char* end = ScientificText(out, value, piece.precision, letter)) return end;
    return printedConversion(out, piece, value);
  }
  char text[ScientificLength(9)];
  const char* end = ScientificText(text, value, piece.precision, letter);
  if (!end) return printedConversion(out, piece, value);
  const auto length = static_cast<std::size_t>(end - text);
  if (piece.width > length) {
    std::memset(out, ' ', piece.width - length);
    out += piece.width - length;
  }
  std::memcpy(out, text, length);
  return out + length;
}

// What ScientificText leaves, the C library writes.
char* LineWriter::printedConversion(char* out, const Piece& piece, float value) const {
  char format[sizeof type.frmat] = {};
  std::memcpy(format, type.frmat + piece.begin, piece.length);
  const float one[3] = {value, 0, 0};
  return printed(out, format, one);
}

char* LineWriter::printed(char* out, const char* format, const float values[3]) const {
  char line[kLongestPrintedLine + 1];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::snprintf(line, sizeof line, format, static_cast<double>(values[0]), static_cast<double>(values[1]),
                              static_cast<double>(values[2]));
#pragma GCC diagnostic pop
  const std::size_t length = n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), kLongestPrintedLine);
  std::memcpy(out, line, length);
  return out + length;
}

const char* DataType::Points2Char(const Points& point) const {
  static char line[kLongestPrintedLine + 1];
  *LineWriter(*this).write(line, point) = '\0';
  return line;
}

DataType DefaultDataType() { return DataType(2, 0.0f, 1.0f, "%E %E\r\n"); }
