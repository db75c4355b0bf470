/*
 * Keeps a user setting as a pair, the value the program works with and the text for the settings
 * file, which the setters change together. Point size, line width, mode, plot and data type are
 * looked up in tables of choices, where a number that matches no row changes nothing. Switches go
 * by the word a text begins with, and colour texts are turned into a code text by buildcolor. The
 * word searches compare with upper-case words, so their callers must pass upper-cased text.
 */
#include "settings/inis.h"

#include "core/commands.h"
#include "settings/colorrefs.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <iterator>

namespace {

// The cast to unsigned char is needed because toupper is undefined for the negative values a plain
// char may have. A text shorter than `n` gives a shorter prefix, which then equals no full word.
std::string upperPrefix(const std::string& text, std::size_t n) {
  std::string prefix = text.substr(0, n);
  for (char& ch : prefix) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return prefix;
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// One accepted choice of an enumerated setting: the number that may stand
// for it, its command number, its text, and the word that names it in the
// upper-cased settings text.
struct Choice {
  int alias;
  int command;
  const char* text;
  const char* word;
};

// These rows have empty words because point size and line width are chosen by number. An empty
// word is found in every text, so chooseWord on such a table would end at the last row.
constexpr Choice kPointChoices[] = {{1, IDM_POINTSIZE1, "1", ""}, {3, IDM_POINTSIZE3, "3", ""}, {5, IDM_POINTSIZE5, "5", ""}, {7, IDM_POINTSIZE7, "7", ""}};
constexpr Choice kLineChoices[] = {{1, IDM_LINEWIDTH1, "1", ""}, {2, IDM_LINEWIDTH2, "2", ""}, {3, IDM_LINEWIDTH3, "3", ""}, {4, IDM_LINEWIDTH4, "4", ""}};
constexpr Choice kModeChoices[] = {{IDM_INSERTMODE, IDM_INSERTMODE, "insert", "INSERT"}, {IDM_EDITMODE, IDM_EDITMODE, "edit", "EDIT"}, {IDM_LINEMODE, IDM_LINEMODE, "line", "LINE"}};
constexpr Choice kPlotChoices[] = {{IDM_RECTPLOT, IDM_RECTPLOT, "rectangular", "RECTANGULAR"}, {IDM_POLARPLOT, IDM_POLARPLOT, "polar", "POLAR"}};
constexpr Choice kDataChoices[] = {{IDM_RECTDATA, IDM_RECTDATA, "rectangular", "RECTANGULAR"}, {IDM_POLARDATA, IDM_POLARDATA, "polar", "POLAR"}};

// Takes the first row whose alias or command equals `i` and sets both forms from it: 3 and
// IDM_POINTSIZE3 alike give that command and the text "3". Without a match the setting stays as it
// was.
template <std::size_t N>
void chooseNumber(IC& setting, const Choice (&choices)[N], int i) {
  for (const Choice& choice : choices) {
    if (i != choice.alias && i != choice.command) continue;
    setting.V(choice.command);
    setting.C(choice.text);
    return;
  }
}

// Every word is looked for; a later one that occurs overrides an earlier one.
template <std::size_t N>
void chooseWord(IC& setting, const Choice (&choices)[N], const std::string& text) {
  for (const Choice& choice : choices)
    if (contains(text, choice.word)) chooseNumber(setting, choices, choice.command);
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

std::string trimmed(const std::string& text) {
  const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  // Searching backwards only as far as `first` keeps the range valid for a text of blanks alone,
  // which gives an empty string.
  const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isBlank).base();
  return std::string(first, last);
}

}  // namespace

std::string CutSettingText(const std::string& text) { return text.substr(0, kSettingTextLimit); }

int DecimalValue(const std::string& text) {
  // strtol stops at the ends of long, which can be wider than int; the clamp keeps the cast from
  // changing such a value.
  const long value = std::strtol(text.c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void IC::C(const std::string& text) { c = CutSettingText(text); }

void BC::V(int b) {
  v = b != 0;
  c = b != 0 ? "TRUE" : "FALSE";
}

// Only the beginning counts, so "True ; note" switches on. Going through V keeps the number and
// the text in step.
void BC::C(const std::string& text) {
  if (isfalse(text)) V(0);
  else if (istrue(text)) V(1);
}

void CC::V(const std::string& text) { v = CutSettingText(text); }
void CC::C(const std::string& text) { c = CutSettingText(text); }

bool isfalse(const std::string& text) { return upperPrefix(text, 5) == "FALSE"; }
bool istrue(const std::string& text) { return upperPrefix(text, 4) == "TRUE"; }

Inis::Inis() {
  deg.V(IDM_DEGREES);
  deg.C("true");
  chooseNumber(point, kPointChoices, IDM_POINTSIZE3);
  chooseNumber(line, kLineChoices, IDM_LINEWIDTH1);
  chooseNumber(mode, kModeChoices, IDM_INSERTMODE);
  chooseNumber(plot, kPlotChoices, IDM_RECTPLOT);
  chooseNumber(data, kDataChoices, IDM_RECTDATA);
}

std::string Inis::buildcolor(const std::string& s) {
  // Longest names first, each compared over its own length, so that a text
  // that merely begins with a name ("Blackish") selects it.
  const std::string copy = s.substr(std::min(s.find_first_not_of(" \t"), s.size()));
  // A text that is empty or all blanks has no colour; the check also protects the look at copy[0]
  // below.
  if (copy.empty()) return {};
  for (const NamedColor& named : kNamedColors)
    if (copy.compare(0, std::char_traits<char>::length(named.name), named.name) == 0) return std::to_string(named.code);
  // Only the first digit is checked. The original `s` follows the code, so its leading blanks are
  // kept.
  if (std::isdigit(static_cast<unsigned char>(copy[0]))) return std::to_string(kRGBCode) + " " + s;
  return {};
}

void Inis::setdeg(int i) {
  deg.V(i);
  if (i == IDM_DEGREES) deg.C("TRUE");
  if (i == IDM_RADIANS) deg.C("FALSE");
}

void Inis::setdeg(const std::string& text) {
  // Finds the word anywhere in the text, unlike the switches; with both words present TRUE wins.
  if (contains(text, "TRUE")) setdeg(IDM_DEGREES);
  else if (contains(text, "FALSE")) setdeg(IDM_RADIANS);
}

void Inis::setpoint(int i) { chooseNumber(point, kPointChoices, i); }
// A text without a number is read as 0, which is no alias in the table.
void Inis::setpoint(const std::string& text) { setpoint(DecimalValue(text)); }
void Inis::setline(int i) { chooseNumber(line, kLineChoices, i); }
void Inis::setline(const std::string& text) { setline(DecimalValue(text)); }
void Inis::setmode(int i) { chooseNumber(mode, kModeChoices, i); }
void Inis::setmode(const std::string& text) { chooseWord(mode, kModeChoices, text); }
void Inis::setplot(int i) { chooseNumber(plot, kPlotChoices, i); }
void Inis::setplot(const std::string& text) { chooseWord(plot, kPlotChoices, text); }
void Inis::setdata(int i) { chooseNumber(data, kDataChoices, i); }
void Inis::setdata(const std::string& text) { chooseWord(data, kDataChoices, text); }

// Cut to the setting's length before the last trim, so that a saved name
// reads back as the same name.
void Inis::setsound(const std::string& text) {
  // The first trim keeps leading blanks from using up the 79 characters, the last removes a blank
  // the cut left at the end: 78 letters, a blank and more text become the 78 letters.
  const std::string name = trimmed(CutSettingText(trimmed(text)));
  if (name.empty()) return;
  sound.V(name);
  sound.C(name);
}

// The value is built from the uncut text. A text that buildcolor does not recognise is still kept
// as text, with an empty value beside it.
void Inis::setcolor(CC& member, const std::string& text) {
  member.C(text);
  member.V(buildcolor(text));
}
