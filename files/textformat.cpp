#include "files/textformat.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/graph.h"
#include "core/numtext.h"
#include "core/textfuncs.h"
#include "files/sig.h"
#include "files/strings.h"
#include "files/wav.h"
#include "platform/cursor.h"

namespace {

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

constexpr std::array<ByteClass, 256> kByteClasses = [] {
  std::array<ByteClass, 256> table{};
  for (int c = 0; c < 256; ++c) {
    const bool separator = c == ' ' || (c >= '\t' && c <= '\r') || c == ',';
    table[static_cast<std::size_t>(c)] = isnum(c) ? ByteClass::Numeric : separator ? ByteClass::Separator : ByteClass::Other;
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
    // A run of blanks, however long, matches any run of white space.
    if (const std::size_t blanks = skipBlanks(format, f); blanks > f) {
      steps.push_back({Kind::Blanks, 0, 0});
      f = blanks;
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
    told.append(rtngrph.takeMemoryMessages());
  }
  sTextBuffer.empty();
  return told;
}

DataType FindTextFormat(TextBytes text, std::int32_t& offset, Outcome& told) {
  std::int32_t numpts = 0;
  int width = 1;
  const DataType wav = FindWaveFormat(text, offset, numpts, width, told);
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

