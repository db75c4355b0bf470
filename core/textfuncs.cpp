/*
 * Works on text one character at a time, with no use of the locale. Two tests carry most of it:
 * isBlank for white space and isnum for characters a number may hold; the trimming and cleaning
 * functions scan with one, the other or both. Functions that take a non-const string edit it in
 * place, while ltrim and rtrim return a new one and report an overlong text through the Outcome.
 */
#include "core/textfuncs.h"

#include <algorithm>

namespace {

// The standard white-space characters, whatever the locale.
bool isBlank(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// ltrim and rtrim keep the limit of the line buffers they were made for.
bool fitsLineBuffer(const std::string& text, const char* message, Outcome& told) {
  // The limit is 512, so a text of 512 characters still passes and one of 513 is refused.
  if (text.size() <= kLineLength + 1) return true;
  told.tellUnowned(message);
  return false;
}

bool isNumChar(char c) { return isnum(static_cast<unsigned char>(c)); }

}  // namespace

// A start at or past the end comes back unchanged.
std::size_t skipBlanks(std::string_view s, std::size_t i) {
  while (i < s.size() && isBlank(static_cast<unsigned char>(s[i]))) ++i;
  return i;
}

// One character outside isnum is enough: "1 2" gives 1 for its blank, while "1e5" and an empty
// line give 0.
int IsVerbage(std::string_view line) {
  return std::any_of(line.begin(), line.end(), [](char c) { return !isnum(static_cast<unsigned char>(c)); });
}

std::string ltrim(const std::string& text, Outcome& told) {
  if (!fitsLineBuffer(text, "Internal Error:  Quorda:ltrim() does not support long line lengths", told)) return text;
  // With no numeric character the search ends at text.end() and the result is empty.
  return std::string(std::find_if(text.begin(), text.end(), isNumChar), text.end());
}

std::string rtrim(const std::string& text, Outcome& told) {
  if (!fitsLineBuffer(text, "Internal Error:  Quorda:rtrim() does not support long line lengths", told)) return text;
  // base() points one past the character found, so the last numeric character itself is kept.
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
  // Without delimiters every run below would be empty and "1,2" would close up to "12", so the
  // line is left alone.
  if (line.empty() || delimchar.empty()) return;
  std::string result;
  std::size_t i = 0;
  while (i < line.size() && !isNumChar(line[i])) ++i;
  while (i < line.size()) {
    while (i < line.size() && isNumChar(line[i])) result += line[i++];
    // Holds each delimiter between two numbers once, in order of first appearance: with ", " as
    // delimiters, "1, ,2" becomes "1, 2".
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
  // Zero is no delimiter even if delims holds a zero byte. The cast lets a byte above 127 match
  // whether it arrives signed or unsigned.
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
