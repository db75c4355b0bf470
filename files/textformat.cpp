#include "files/textformat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/graph.h"
#include "files/sig.h"
#include "files/strings.h"
#include "files/wav.h"
#include "platform/cursor.h"

namespace {

// The standard white-space characters, whatever the locale.
bool isBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && isBlank(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

std::size_t skipDigits(std::string_view s, std::size_t i) {
  while (i < s.size() && isDigit(s[i])) ++i;
  return i;
}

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
std::size_t readNumber(std::string_view s, T& value) {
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

// The standard library's atof and atol: leading blanks, then a number; 0
// when there is none.
double plainAtof(std::string_view s) {
  double value = 0;
  readNumber(s.substr(skipBlanks(s, 0)), value);
  return value;
}

long plainAtol(std::string_view s, long cap) {
  std::size_t i = skipBlanks(s, 0);
  const bool negative = i < s.size() && s[i] == '-';
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  long value = 0;
  for (; i < s.size() && isDigit(s[i]); ++i) value = std::min(cap, value * 10 + (s[i] - '0'));
  return negative ? -value : value;
}

// One float conversion of a format: %, an optional width, an optional 'l',
// one of e E f F g G a A. Returns its length in the format, 0 if it is none.
std::size_t floatConversion(std::string_view format, std::size_t& width) {
  std::size_t i = skipDigits(format, 1);
  width = i > 1 ? static_cast<std::size_t>(plainAtol(format.substr(1, i - 1), 1 << 20)) : 0;
  if (i < format.size() && format[i] == 'l') ++i;
  if (i < format.size() && format[i] != '\0' && std::strchr("eEfFgGaA", format[i])) return i + 1;
  return 0;
}

// What the table reader sees in a byte: part of a number, a blank or
// delimiter between numbers, or anything else (which makes a line text).
enum class ByteClass : unsigned char { Other, Numeric, Separator };

constexpr bool isNumeric(int c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e'; }

constexpr std::array<ByteClass, 256> kByteClasses = [] {
  std::array<ByteClass, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const bool separator = c == ' ' || (c >= '\t' && c <= '\r') || c == ',';
    table[static_cast<std::size_t>(c)] = isNumeric(c) ? ByteClass::Numeric : separator ? ByteClass::Separator : ByteClass::Other;
  }
  return table;
}();

ByteClass classOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

// A data line holds numbers, blanks and delimiters only, and a number.
bool holdsDataLine(std::string_view line) {
  bool number = false;
  for (const char c : line) {
    const ByteClass b = classOf(c);
    if (b == ByteClass::Other) return false;
    number |= b == ByteClass::Numeric;
  }
  return number;
}

// A format of lsscanf, read once: each blank run, literal character and
// float conversion becomes a step, so that a file's lines are converted
// without reading the format again.
class LineFormat {
 public:
  explicit LineFormat(std::string_view format);

  // What one line gave: the values converted, where the conversion stopped,
  // and whether text (a literal of the format that is no number nor
  // delimiter) came before a number, or at the end.
  struct Result {
    int count = 0;
    std::size_t end = 0;
    bool textBeforeNumber = false, textPending = false;
  };
  Result read(std::string_view line, float* const targets[3]) const;

 private:
  enum class Kind : unsigned char { Blanks, Literal, Number, Stop };
  struct Step {
    Kind kind;
    char literal;
    std::size_t width;
  };
  std::vector<Step> steps;
};

LineFormat::LineFormat(std::string_view format) {
  steps.reserve(format.size() + 1);
  int conversions = 0;
  for (std::size_t f = 0; f < format.size();) {
    const char c = format[f];
    if (isBlank(static_cast<unsigned char>(c))) {
      if (steps.empty() || steps.back().kind != Kind::Blanks) steps.push_back({Kind::Blanks, 0, 0});
      ++f;
      continue;
    }
    const bool percent = c == '%' && f + 1 < format.size() && format[f + 1] == '%';
    if (c != '%' || percent) {
      steps.push_back({Kind::Literal, c, 0});
      f += percent ? 2 : 1;
      continue;
    }
    std::size_t width = 0;
    const std::size_t length = floatConversion(format.substr(f), width);
    // A conversion that is none, or a fourth one, ends the reading.
    if (length == 0 || conversions == 3) {
      steps.push_back({Kind::Stop, 0, 0});
      return;
    }
    steps.push_back({Kind::Number, 0, width});
    ++conversions;
    f += length;
  }
}

LineFormat::Result LineFormat::read(std::string_view line, float* const targets[3]) const {
  Result r;
  std::size_t& in = r.end;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Kind::Blanks:
        in = skipBlanks(line, in);
        break;
      case Kind::Literal: {
        if (in >= line.size() || line[in] != step.literal) return r;
        const ByteClass b = classOf(line[in++]);
        r.textBeforeNumber |= r.textPending && b == ByteClass::Numeric;
        r.textPending |= b == ByteClass::Other;
        break;
      }
      case Kind::Number: {
        in = skipBlanks(line, in);
        float value = 0;
        const std::size_t used = readNumber(step.width ? line.substr(in, step.width) : line.substr(in), value);
        if (used == 0) return r;
        *targets[r.count++] = value;
        r.textBeforeNumber |= r.textPending;
        in += used;
        break;
      }
      case Kind::Stop:
        return r;
    }
  }
  return r;
}

// The delimiter of a first data line: comma before tab before blank.
unsigned char chooseDelimiter(const std::string& line) {
  if (line.find(',') != std::string::npos) return ',';
  if (line.find('\t') != std::string::npos) return '\t';
  if (line.find(' ') != std::string::npos) return ' ';
  return 0;
}

const char* standardFormat(int kind, unsigned char delim, char* buffer, std::size_t size) {
  switch (kind) {
    case 1: return "%E\r\n";
    case 2: std::snprintf(buffer, size, "%%E%c%%E\r\n", delim); return buffer;
    case 3: std::snprintf(buffer, size, "%%E%c%%E%c%%E\r\n", delim, delim); return buffer;
    case 4: return "%16.8E\r\n";
    case 5: return "%16.8E %16.8E\r\n";
    default: return nullptr;
  }
}

// Keeps the graph's editing mode across giving it a new, empty content.
void startGraph(Graph& graph, const DataType& format) {
  const unsigned mode = graph.mode();
  graph.empty();
  graph.setformat(format);
  graph.setmode(mode);
}

// The read format of a kind: the SIG kinds are read with plain conversions.
DataType readFormat(const DataType& frmt) {
  if (frmt.IsTS()) return DetermineFormat(frmt, DataType(4, 0, 0, "%e"), 0);
  if (frmt.IsFS()) return DetermineFormat(frmt, DataType(5, 0, 0, "%e %e"), 0);
  return frmt;
}

// The point a line's values give, x following from the kind.
Points pointOfLine(const Points& read, const DataType& reading, std::int32_t linenum, float& t) {
  if (reading.IsSig()) return Points(reading.getinit() + linenum * reading.getdelta(), read.x, read.y, 0);
  if (reading.IsY()) {
    const Points p(t, read.x, read.y, 0);
    t += reading.getdelta();
    return p;
  }
  return read;
}

// The values of one line of at most 511 characters, as the line trimmed to
// its first and last numeric character gives them with the format; false
// when the trimmed line is empty or holds text between its numbers. The
// conversion starts at the first numeric character and may look past the
// last one: what lies behind it is no number, so the values are the same.
bool valuesOfLine(std::string_view line, const LineFormat& format, Points& values) {
  std::size_t first = 0;
  while (first < line.size() && classOf(line[first]) != ByteClass::Numeric) ++first;
  if (first == line.size()) return false;
  float* const targets[] = {&values.x, &values.y, &values.z};
  const LineFormat::Result r = format.read(line.substr(first), targets);
  if (r.textBeforeNumber) return false;
  bool text = r.textPending;
  for (std::size_t i = first + r.end; i < line.size(); ++i) {
    const ByteClass b = classOf(line[i]);
    if (b == ByteClass::Numeric && text) return false;
    text |= b == ByteClass::Other;
  }
  return true;
}

// The bytes a reading covers: up to the first zero byte, where reading ends.
std::string_view readableText(TextBytes text) {
  const std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size());
  return bytes.substr(0, bytes.find('\0'));
}

// Reads the table or SIG lines from the first data line on, in one pass
// over the bytes; stops at the first point the graph refuses, whose limit
// it has already reported.
void readLines(TextBytes text, std::int32_t offset, Graph& graph, const DataType& reading) {
  const LineFormat format(reading.getformat());
  const std::string_view bytes = readableText(text.subspan(static_cast<std::size_t>(offset)));
  float t = reading.getinit();
  // A data line takes two bytes at the least: room for that many points is
  // only reserved, and pages no point reaches are never touched.
  graph.expect(static_cast<std::int32_t>(std::min<std::size_t>(bytes.size() / 2 + 1, INT32_MAX)));
  std::size_t at = 0;
  for (std::int32_t linenum = 0; at < bytes.size(); ++linenum) {
    const std::size_t feed = std::min(bytes.find('\n', at), bytes.size());
    const std::string_view line = bytes.substr(at, std::min(feed - at, kLineLength));
    at = feed + 1;
    Points values;
    if (!valuesOfLine(line, format, values)) continue;
    const std::int32_t before = graph.numelements();
    graph += pointOfLine(values, reading, linenum, t);
    if (graph.numelements() == before) return;
  }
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

}  // namespace

TextBytes bytesOf(const Strings& s) { return TextBytes(s.data(), static_cast<std::size_t>(s.size())); }

Outcome Text2Graph(Strings& sTextBuffer, Graph& rtngrph) {
  const TextBytes text = bytesOf(sTextBuffer);
  if (text.empty()) return {false, {}};
  std::int32_t offset = 0;
  Outcome told;
  const DataType frmt = FindTextFormat(text, offset, told);
  if (!static_cast<int>(frmt)) return {false, told.messages};
  if (frmt.IsWAV()) {
    const Outcome read = Wave2Graph(sTextBuffer, rtngrph);
    told.append(read).ok = read.ok;
  } else {
    startGraph(rtngrph, frmt);
    const WaitCursor wait;
    readLines(text, offset, rtngrph, readFormat(frmt));
  }
  sTextBuffer.empty();
  return told;
}

DataType FindTextFormat(TextBytes text, std::int32_t& offset, Outcome& told) {
  std::int32_t numpts = 0;
  const DataType wav = FindWaveFormat(text, offset, numpts, told);
  if (wav.IsWAV()) return wav;
  int bTS = 0, bFS = 0;
  float init = 0, delta = 0;
  std::int32_t ds = 0;
  if (IsSig(text, bTS, bFS, init, delta, ds)) {
    offset = ds;
    return DetermineFormat(DataType(bFS ? 5 : 4, init, delta, ""), DataType(bFS ? 5 : 4, init, delta, ""), ' ');
  }
  int numcols = 0;
  unsigned char delim = 0;
  if (IsXYZ(text, numcols, delim, ds)) {
    offset = ds;
    const DataType table(numcols, 0, 1, "");  // kinds 1, 2, 3 are the column counts
    return DetermineFormat(table, table, delim);
  }
  return DataType();
}

int IsXYZ(TextBytes text, int& numcols, unsigned char& delimchar, std::int32_t& ds) {
  std::string line;
  std::size_t offset = 0;
  bool found = false;
  for (int i = 0; i < kDetectionLines && !found; ++i) {
    const std::int32_t advance = lgetline(line, text.subspan(offset));
    if (advance == 0) break;
    found = holdsDataLine(line);
    if (!found) offset += static_cast<std::size_t>(advance);
  }
  if (!found) return 0;
  CleanUp(line, kDelimiters);
  const unsigned char delim = chooseDelimiter(line);
  const char chosen[2] = {static_cast<char>(delim), '\0'};
  if (delim) CleanUp(line, chosen);
  numcols = (delim ? std::min(Count(line, static_cast<char>(delim)), 2) : 0) + 1;
  delimchar = delim;
  ds = static_cast<std::int32_t>(offset);
  return 1;
}

DataType DetermineFormat(const DataType& dtRef, const DataType& dtIn, unsigned char delim) {
  DataType result(dtIn.dtype, dtRef.getinit(), dtRef.getdelta(), dtIn.getformat());
  char buffer[20];
  const char* standard = standardFormat(dtIn.dtype, delim, buffer, sizeof buffer);
  if (standard && (delim || dtIn.IsY())) result.setformat(standard);
  return result;
}

int lsscanf(std::string_view line, std::string_view format, float* x, float* y, float* z) {
  float* const targets[] = {x, y, z};
  return LineFormat(format).read(line, targets).count;
}

std::int32_t lgetline(std::string& line, TextBytes text) {
  line.clear();
  const auto end = std::find_if(text.begin(), text.end(), [](unsigned char b) { return b == '\n' || b == 0; });
  const auto length = static_cast<std::size_t>(end - text.begin());
  line.assign(reinterpret_cast<const char*>(text.data()), std::min(length, kLineLength));
  if (end != text.end() && *end == '\n') return static_cast<std::int32_t>(length + 1);
  return static_cast<std::int32_t>(length);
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

bool isnum(int c) { return isNumeric(c); }

int IsVerbage(std::string_view line) {
  return std::any_of(line.begin(), line.end(), [](char c) { return !isnum(static_cast<unsigned char>(c)); });
}

namespace {

// ltrim and rtrim keep the limit of the line buffers they were made for.
bool fitsLineBuffer(const std::string& text, const char* message, Outcome& told) {
  if (text.size() <= kLineLength + 1) return true;
  told.tellUnowned(message);
  return false;
}

bool isNumChar(char c) { return isnum(static_cast<unsigned char>(c)); }

}  // namespace

std::string ltrim(const std::string& text, Outcome& told) {
  if (!fitsLineBuffer(text, "Internal Error:  Quorda:ltrim() does not support long line lengths", told)) return text;
  return std::string(std::find_if(text.begin(), text.end(), isNumChar), text.end());
}

std::string rtrim(const std::string& text, Outcome& told) {
  if (!fitsLineBuffer(text, "Internal Error:  Quorda:rtrim() does not support long line lengths", told)) return text;
  return std::string(text.begin(), std::find_if(text.rbegin(), text.rend(), isNumChar).base());
}

void lstrim(std::string& buff) {
  buff.erase(0, skipBlanks(buff, 0));
}

void rstrim(std::string& buff) {
  std::size_t end = buff.size();
  while (end > 0 && isBlank(static_cast<unsigned char>(buff[end - 1]))) --end;
  buff.erase(end);
}

// What follows the last number is never taken, so the line needs no right
// trim first.
void CleanUp(std::string& line, std::string_view delimchar) {
  if (line.empty() || delimchar.empty()) return;
  std::string result;
  std::size_t i = 0;
  while (i < line.size() && !isNumChar(line[i])) ++i;
  while (i < line.size()) {
    while (i < line.size() && isNumChar(line[i])) result += line[i++];
    std::string run;
    for (; i < line.size() && !isNumChar(line[i]); ++i)
      if (isdelim(line[i], delimchar) && run.find(line[i]) == std::string::npos) run += line[i];
    if (i < line.size()) result += run;
  }
  line = result;
}

void NoDelims(std::string& line, std::string_view delims) {
  std::erase_if(line, [delims](char c) { return isBlank(static_cast<unsigned char>(c)) || isdelim(c, delims); });
}

void NoSpace(std::string& line) {
  std::erase_if(line, [](char c) { return isBlank(static_cast<unsigned char>(c)); });
}

bool isdelim(int c, std::string_view delims) {
  return c != 0 && std::any_of(delims.begin(), delims.end(), [c](char d) { return d == static_cast<char>(c); });
}

int Count(std::string_view s, char c) { return static_cast<int>(std::count(s.begin(), s.end(), c)); }

void Upper(std::string& line) {
  for (char& c : line)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

std::int32_t index(std::string_view line, std::string_view srch) {
  if (line.empty() || srch.empty()) return 0;
  const std::size_t at = line.find(srch);
  return at == std::string_view::npos ? 0 : static_cast<std::int32_t>(at + 1);
}
