#include "settings/inifile.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

#include "core/messagebox.h"
#include "files/diskfile.h"
#include "settings/configpath.h"

const char* const kDefaultINIText =
    "[Quorda]\r\n"
    "; choices are 1,3,5,7\r\n"
    "PointSize=3\r\n"
    "\r\n"
    "; choices are 1,2,3,4\r\n"
    "LineSize=1\r\n"
    "\r\n"
    "; choices are insert, edit, line\r\n"
    "Mode=insert\r\n"
    "\r\n"
    "; see the Sound Setup box for choices\r\n"
    "SoundDriver=Sound Driver for PC-Speaker\r\n"
    "\r\n"
    "; choices are black, white, red, green, blue, yellow, cyan, magenta\r\n"
    "; and arbitrary RGB colors of the form  R G B  color_name\r\n"
    "; where R, G, and B are integers between 0 and 255\r\n"
    "BackgroundColor=black\r\n"
    "EditColor=red\r\n"
    "SelectColor=green\r\n"
    "FunctionColor=cyan\r\n"
    "LineColor=white\r\n"
    "InsertColor=white\r\n"
    "GridColor=white\r\n"
    "\r\n"
    "; choices are true and false\r\n"
    "Degrees=true\r\n"
    "\r\n"
    "; choices are rectangular and polar\r\n"
    "PlotType=rectangular\r\n"
    "DataType=rectangular\r\n"
    "\r\n"
    "; choices are true and false\r\n"
    "ZoomBox=false\r\n"
    "PositionBox=false\r\n"
    "Autosort=false\r\n"
    "FunctionGenerator=false\r\n"
    "\r\n";

namespace {

// One key of the file: how it is searched when read (the sound driver's
// key before the text is upper-cased, the others after) and when written,
// and the setting it feeds and is saved from.
struct Key {
  const char* readKey;
  const char* writeKey;
  void (Inis::*set)(const std::string&);
  const std::string& (Inis::*get)() const;
};

const Key kKeys[] = {
    {"SoundDriver", "SOUNDDRIVER", &Inis::setsound, &Inis::getCsound},
    {"BACKGROUNDCOLOR", "BACKGROUNDCOLOR", &Inis::setbackcolor, &Inis::getCbackcolor},
    {"EDITCOLOR", "EDITCOLOR", &Inis::seteditcolor, &Inis::getCeditcolor},
    {"SELECTCOLOR", "SELECTCOLOR", &Inis::setselcolor, &Inis::getCselcolor},
    {"FUNCTIONCOLOR", "FUNCTIONCOLOR", &Inis::setfunctcolor, &Inis::getCfunctcolor},
    {"LINECOLOR", "LINECOLOR", &Inis::setlinecolor, &Inis::getClinecolor},
    {"INSERTCOLOR", "INSERTCOLOR", &Inis::setinsertcolor, &Inis::getCinsertcolor},
    {"GRIDCOLOR", "GRIDCOLOR", &Inis::setgridcolor, &Inis::getCgridcolor},
    {"DEGREES", "DEGREES", &Inis::setdeg, &Inis::getCdeg},
    {"POINTSIZE", "POINTSIZE", &Inis::setpoint, &Inis::getCpoint},
    {"LINESIZE", "LINESIZE", &Inis::setline, &Inis::getCline},
    {"MODE", "MODE", &Inis::setmode, &Inis::getCmode},
    {"PLOTTYPE", "PLOTTYPE", &Inis::setplot, &Inis::getCplot},
    {"DATATYPE", "DATATYPE", &Inis::setdata, &Inis::getCdata},
    {"ZOOMBOX", "ZOOMBOX", &Inis::setzoombox, &Inis::getCzoombox},
    {"POSITIONBOX", "POSITIONBOX", &Inis::setposbox, &Inis::getCposbox},
    {"AUTOSORT", "AUTOSORT", &Inis::setsort, &Inis::getCsort},
    {"FUNCTIONGENERATOR", "FUNCTIONGENERATOR", &Inis::setfunctgen, &Inis::getCfunctgen},
    // Not in the default text: saving adds its line only while it is on.
    {"LARGEDATA", "LARGEDATA", &Inis::setlarge, &Inis::getClarge},
};

// The line of Large Data, added after the default text while it is on.
const char* const kLargeDataLine = "LargeData=TRUE\r\n";

// The longest line GetINIvalue looks at, and so the longest value it gives.
constexpr std::int32_t kLineLimit = 511;

bool endsLine(unsigned char c) { return c == '\n' || c == '\r'; }

std::int32_t lineEnd(const unsigned char* bytes, std::int32_t from, std::int32_t size) {
  while (from < size && !endsLine(bytes[from])) ++from;
  return from;
}

// Only blanks stand between the start of its line and byte `at`.
bool startsLine(std::string_view text, std::size_t at) {
  while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '\t')) --at;
  return at == 0 || endsLine(static_cast<unsigned char>(text[at - 1]));
}

// The 0-based position of the first key `s` that starts a line (blanks
// before it allowed), -1 when none does. A key word inside a value, or
// behind a semicolon that comments the line out, is no key. Each
// occurrence is looked at once, so many commented ones cost one walk.
std::int32_t keyPosition(const Strings& sBuff, std::string_view s) {
  const std::string_view text(reinterpret_cast<const char*>(sBuff.data()), static_cast<std::size_t>(sBuff.size()));
  if (s.empty()) return -1;
  for (std::size_t at = text.find(s); at != std::string_view::npos; at = text.find(s, at + 1))
    if (startsLine(text, at)) return static_cast<std::int32_t>(at);
  return -1;
}

// `made` copied into `into`: the memory messages of making it, then of the copy.
Outcome copiedText(Strings& made, Strings& into) {
  Outcome told = made.takeMemoryMessages();
  into = made;
  return told.append(into.takeMemoryMessages());
}

// The file is replaced whole, in a folder made when it is missing; a name
// that stands for anything but a regular file is never written into.
Outcome writeText(const std::string& name, const Strings& text) {
  MakeFolderFor(name);
  return WriteFile(text, name, name, SpecialFiles::Refuse);
}

}  // namespace

Outcome MakeDefINIFile(const std::string& name) {
  Strings text;
  strcpy(text, kDefaultINIText);
  Outcome told = text.takeMemoryMessages();
  const Outcome written = writeText(name, text);
  told.append(written).ok = written.ok;
  return told;
}

Outcome WriteINIFile(const std::string& name, Strings& sBuff) { return writeText(name, sBuff); }

Outcome ReadINIFile(const std::string& name, Strings& sBuff, IniFileAccess access) {
  if (access == IniFileAccess::None) return Outcome{false, {}};
  const bool mayWrite = access == IniFileAccess::ReadWrite;
  ReadOutcome outcome = ReadWholeFile(name, sBuff);
  if (outcome == ReadOutcome::Missing && !mayWrite) return Outcome{false, {}};
  Outcome told;
  if (outcome == ReadOutcome::Missing) {
    told.tell(NamedMessage("Cannot locate '%s'.  Creating new copy.", name));
    if (!told.passes(MakeDefINIFile(name))) {
      told.ok = false;
      return told;
    }
    outcome = ReadWholeFile(name, sBuff);
  }
  switch (outcome) {
    case ReadOutcome::Read:
      if (sBuff.size() == 0 && mayWrite) told.append(MakeDefINIFile(name));
      return told;
    case ReadOutcome::Missing:
    case ReadOutcome::CannotOpen: return told.fail(NamedMessage("Cannot open file '%s'", name));
    case ReadOutcome::NoMemory:
      return told.append(sBuff.takeMemoryMessages()).fail(NamedMessage("Cannot allocate memory for file '%s'", name));
    case ReadOutcome::ShortRead: return told.fail(NamedMessage("Cannot read file '%s'", name));
  }
  return {false, told.messages};
}

std::string GetINIvalue(Strings& sBuff, const char* s, std::int32_t* loc) {
  *loc = 0;
  const unsigned char* bytes = sBuff.offset();
  const std::int32_t start = keyPosition(sBuff, s);
  if (start < 0) return {};
  const std::int32_t end = std::min(lineEnd(bytes, start, sBuff.size()), start + kLineLimit);
  const std::string line(reinterpret_cast<const char*>(bytes) + start, static_cast<std::size_t>(end - start));
  const std::size_t equals = line.find('=');
  *loc = start + 1 + (equals == std::string::npos ? 0 : static_cast<std::int32_t>(equals) + 1);
  if (equals == std::string::npos) return {};
  // A value is text: it ends at a zero byte, as saving it would end it.
  const std::string value = line.substr(equals + 1);
  return value.substr(0, value.find('\0'));
}

void SetDefaults(Inis& ini, Strings& sBuff) {
  std::int32_t loc = 0;
  const Key& sound = kKeys[0];
  (ini.*sound.set)(GetINIvalue(sBuff, sound.readKey, &loc));
  sBuff.upper();
  for (const Key& key : kKeys)
    if (&key != &sound) (ini.*key.set)(GetINIvalue(sBuff, key.readKey, &loc));
}

Outcome updateini(Strings& sBuff, const char* key, const std::string& value) {
  Strings upperCopy(sBuff);
  upperCopy.upper();
  std::int32_t loc = 0;
  GetINIvalue(upperCopy, key, &loc);
  const unsigned char* bytes = sBuff.offset();
  // Only a value behind "=" is replaced; a key without one stays as it is.
  if (loc < 2 || bytes[loc - 2] != '=') return {};
  const std::int32_t keep = loc - 1;
  const std::int32_t rest = lineEnd(bytes, keep, sBuff.size());
  Strings updated;
  strncpy(updated, bytes, keep);
  strcat(updated, value.c_str());
  strncat(updated, bytes + rest, sBuff.size() - rest);
  return copiedText(updated, sBuff);
}

Outcome ini2buff(const Inis& ini, Strings& sBuff) {
  strcpy(sBuff, kDefaultINIText);
  Outcome told = sBuff.takeMemoryMessages();
  for (const Key& key : kKeys) told.append(updateini(sBuff, key.writeKey, (ini.*key.get)()));
  if (ini.getlarge()) {
    strcat(sBuff, kLargeDataLine);
    told.append(sBuff.takeMemoryMessages());
  }
  return told;
}

Outcome PutBefore(Strings& fileText, Strings& sBuff) {
  // A last line without its line break must not run into the defaults.
  const std::int32_t n = fileText.size();
  if (n > 0 && !endsLine(*fileText.offset(n - 1))) fileText += "\r\n";
  fileText += sBuff;
  return copiedText(fileText, sBuff);
}
