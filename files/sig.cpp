#include "files/sig.h"

#include <string>

#include "core/numtext.h"
#include "core/textfuncs.h"

namespace {

// The lines of the first 25, read one after another; `oldoffset` is where
// the line just read starts.
struct LineWindow {
  TextBytes text;
  std::size_t offset = 0;
  std::size_t oldoffset = 0;
  int i = 0;

  bool more() const { return i < kDetectionLines; }
  std::string next() {
    std::string line;
    oldoffset = offset;
    offset += static_cast<std::size_t>(lgetline(line, text.subspan(offset)));
    ++i;
    return line;
  }
};

// A header line without blanks, in upper case, as the keyword tests read it.
std::string squeezed(std::string line) {
  NoSpace(line);
  Upper(line);
  return line;
}

struct Header {
  float t0 = 0, dt = 0, f0 = 0, df = 0;
  bool init = false, delta = false;
};

// The position of the first of the characters behind the "%", or 0 (the
// "%" itself) when the line holds none of them.
std::size_t firstBehindPercent(const std::string& line, const char* chars) {
  const std::size_t at = line.find_first_of(chars, 1);
  return at == std::string::npos ? 0 : at;
}

void readHeaderLine(const std::string& line, Header& h) {
  if (line.empty() || line[0] != '%') return;
  const std::size_t d = firstBehindPercent(line, "D");
  const std::size_t t = firstBehindPercent(line, "T");
  const std::size_t f = firstBehindPercent(line, "F");
  const std::size_t zero = firstBehindPercent(line, "0O");
  const auto valueBehind = [&line](std::size_t at) { return atof2(std::string_view(line).substr(at + 1)); };
  if (d) {
    if (t == d + 1) {
      h.dt = valueBehind(t);
      h.df = 0;
      h.delta = true;
    } else if (f == d + 1) {
      h.df = valueBehind(f);
      h.dt = 0;
      h.delta = true;
    }
    return;
  }
  if (!zero) return;
  if (zero == t + 1) {
    h.t0 = valueBehind(zero);
    h.f0 = 0;
    h.init = true;
  }
  if (zero == f + 1) {
    h.f0 = valueBehind(zero);
    h.t0 = 0;
    h.init = true;
  }
}

// A format line holds an E, G or D between its first "(" and first ")".
bool isFormatLine(const std::string& line) {
  const std::int32_t open = index(line, "(");
  const std::int32_t close = index(line, ")");
  const auto inside = [open, close](std::int32_t at) { return at > open && at < close; };
  return open && (inside(index(line, "E")) || inside(index(line, "G")) || inside(index(line, "D")));
}

// The count of values on a data line: 1, 2, or 0 for a line that is none.
int valuesOnLine(std::string line) {
  CleanUp(line, " ");
  const int blanks = Count(line, ' ');
  if (blanks == 0 && !line.empty()) return 1;
  return blanks == 1 ? 2 : 0;
}

}  // namespace

int IsSig(TextBytes text, int& bTS, int& bFS, float& INIT, float& DELTA, std::int32_t& ds) {
  LineWindow lines{text};
  Header h;
  while (!(h.init && h.delta) && lines.more()) readHeaderLine(squeezed(lines.next()), h);
  if (!(h.init && h.delta)) return 0;
  bool fs = h.df != 0;
  bool ts = h.dt != 0;
  if (ts) fs = false;

  bool formatLine = false;
  while (!formatLine && lines.more()) formatLine = isFormatLine(squeezed(lines.next()));
  if (!formatLine) return 0;

  int values = 0;
  while (values == 0 && lines.more()) values = valuesOnLine(lines.next());
  // The first data line must lie within the window too.
  if (values == 0) return 0;
  if (values == 2) ts = false;
  if (values == 1) fs = false;

  bTS = ts;
  bFS = fs;
  if (ts) {
    INIT = h.t0;
    DELTA = h.dt;
  } else if (fs) {
    INIT = h.f0;
    DELTA = h.df;
  }
  ds = static_cast<std::int32_t>(lines.oldoffset);
  return ts || fs;
}
