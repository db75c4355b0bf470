/*
 * Turns colour settings into colours in two steps. ReadColorSetting splits a setting into a code
 * and, for code 198, its text; DecodeColor makes a colour and a name from that pair. The pair
 * waits in ColorChoices at the object's index, which must be 0 to 6. RGBFileEntries stands apart
 * and cuts a colour file into lines.
 */
#include "settings/colors.h"

#include <algorithm>
#include <cstdlib>

#include "settings/inis.h"

namespace {

// Three integers at the start of the text, as "%d %d %d" reads them.
bool readRGB(const std::string& text, int (&rgb)[3]) {
  const char* p = text.c_str();
  for (int& component : rgb) {
    char* end = nullptr;
    const long value = std::strtol(p, &end, 10);
    if (end == p) return false;
    // Out-of-range numbers are pulled in, not refused: 300 becomes 255 and -5 becomes 0.
    component = static_cast<int>(std::clamp(value, 0L, 255L));
    p = end;
  }
  return true;
}

// Without its leading code "198" and the blanks behind it.
std::string rgbText(const std::string& code) {
  // Both min calls keep substr from throwing, on a text shorter than the code or one with only
  // blanks behind it.
  const std::string rest = code.substr(std::min<std::size_t>(3, code.size()));
  return CutSettingText(rest.substr(std::min(rest.find_first_not_of(' '), rest.size())));
}

}  // namespace

const char* const kIncorrectRGB =
    "Incorrect RGB color specified:\n\tRGB Color formats are of the form:  R  G  B\n"
    "\twhere R, G, and B are integers between 0 and 255.";

void ReadColorSetting(const std::string& setting, ColorChoices& choices, int object) {
  const std::size_t at = static_cast<std::size_t>(object);
  choices.selection[at] = DecimalValue(setting);
  if (choices.selection[at] == kRGBCode) choices.colortext[at] = rgbText(setting);
}

bool DecodeColor(const ColorChoices& choices, int object, DecodedColor& out) {
  const std::size_t at = static_cast<std::size_t>(object);
  const int code = choices.selection[at];
  for (const NamedColor& named : kNamedColors)
    if (named.code == code) out = DecodedColor{*named.color, named.name};
  // A code that is neither named nor 198 leaves `out` as the caller passed it and still succeeds.
  if (code != kRGBCode) return true;
  const std::string& text = choices.colortext[at];
  int rgb[3];
  if (!readRGB(text, rgb)) return false;
  out = DecodedColor{ColorRefs(static_cast<unsigned long>(RGB(rgb[0], rgb[1], rgb[2]))), text};
  return true;
}

std::vector<std::string> RGBFileEntries(const Strings& text, bool skipComments) {
  const std::string bytes(reinterpret_cast<const char*>(text.data()), static_cast<std::size_t>(text.size()));
  std::vector<std::string> entries;
  for (std::size_t start = 0; start < bytes.size();) {
    // A last line without a line feed ends at the text's size.
    const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
    std::string line = bytes.substr(start, end - start);
    line = line.substr(0, line.find('\r'));
    if (line.empty()) break;
    std::replace(line.begin(), line.end(), '\t', ' ');
    if (!skipComments || line[0] != '!') entries.push_back(line);
    start = end + 1;
  }
  return entries;
}
