// The settings text: any file text loads (merged before the defaults), the
// settings save as the 37 lines of the default text, read back the same,
// and updating one key's value changes no other key's.
#include <algorithm>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "settings/inifile.h"

namespace {

// Loads arbitrary file text through SetDefaults, saves it with ini2buff and compares the reloaded
// result, then separately changes one key with updateini and looks up each default key before and
// after. Key names come from kDefaultINIText, but Meaning lists its getters by hand and so needs
// an entry for a setting added there. Lookups run on upper-cased copies, because the keys are
// upper-cased while the text may use either case.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return text;
}

std::string Contents(const Strings& s) { return {reinterpret_cast<const char*>(s.data()), static_cast<std::size_t>(s.size())}; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  // A last line without a line end is kept: min turns npos into the text size, and end + 2 then
  // ends the loop. Two line ends in a row give an empty line, but one at the very end adds none.
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The keys as the default text names them, upper-cased as they are saved.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (const std::string& line : Lines(kDefaultINIText))
      if (line.find('=') != std::string::npos) out.push_back(Upper(line.substr(0, line.find('='))));
    return out;
  }();
  return keys;
}

// What the settings mean: the values, and the texts of the text settings.
std::vector<std::string> Meaning(const Inis& i) {
  return {std::to_string(i.getdeg()),   std::to_string(i.getpoint()),    std::to_string(i.getline()),
          std::to_string(i.getmode()),  std::to_string(i.getplot()),     std::to_string(i.getdata()),
          std::to_string(i.getzoombox()), std::to_string(i.getposbox()), std::to_string(i.getsort()),
          std::to_string(i.getfunctgen()), i.getsound(),                 i.getCbackcolor(),
          i.getCeditcolor(), i.getCinsertcolor(), i.getCselcolor(), i.getCgridcolor(), i.getCfunctcolor(),
          i.getClinecolor()};
}

Inis Loaded(const std::string& fileText) {
  Strings text = BufferOf(fileText + kDefaultINIText);
  Inis ini;
  SetDefaults(ini, text);
  return ini;
}

void checkSaveAndReload(const std::string& fileText) {
  const Inis ini = Loaded(fileText);
  Strings saved;
  FUZZ_REQUIRE(ini2buff(ini, saved).messages.empty());
  const std::vector<std::string> lines = Lines(Contents(saved)), defaults = Lines(kDefaultINIText);
  FUZZ_REQUIRE(lines.size() == defaults.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t equals = defaults[i].find('=');
    FUZZ_REQUIRE(equals == std::string::npos ? lines[i] == defaults[i]
                                             : lines[i].compare(0, equals + 1, defaults[i], 0, equals + 1) == 0);
  }
  FUZZ_REQUIRE(Meaning(Loaded(Contents(saved))) == Meaning(ini));
}

std::string ValueOf(const std::string& text, const std::string& key, std::int32_t& loc) {
  // Upper-casing keeps the length, so a position found in the copy also holds for the text passed
  // in.
  Strings upper = BufferOf(Upper(text));
  return GetINIvalue(upper, key.c_str(), &loc);
}

// The most of a line the reader takes, from its key on.
constexpr std::size_t kLineLimit = 511;

// A value behind "=" is replaced up to the end of its line however long the
// line grows; read back, it is cut only where the line passes the limit.
void checkReplaced(const std::string& fileText, const std::string& after, std::size_t from, const std::string& value,
                   const std::string& got) {
  const std::size_t to = std::min(fileText.find_first_of("\r\n", from), fileText.size());
  FUZZ_REQUIRE(after == fileText.substr(0, from) + value + fileText.substr(to));
  FUZZ_REQUIRE(Upper(value).compare(0, got.size(), got) == 0);
  const std::size_t lineStart = fileText.find_last_of("\r\n", from - 1) + 1;
  if (from - lineStart + value.size() <= kLineLimit) FUZZ_REQUIRE(got == Upper(value));
}

void checkUpdate(const std::string& fileText, const std::string& key, const std::string& value) {
  Strings text = BufferOf(fileText);
  static_cast<void>(updateini(text, key.c_str(), value));  // a text at the limit may tell it
  const std::string after = Contents(text);
  for (const std::string& other : Keys()) {
    std::int32_t before = 0, now = 0;
    const std::string old = ValueOf(fileText, other, before), got = ValueOf(after, other, now);
    if (other != key) {
      FUZZ_REQUIRE(got == old);
    } else if (before > 1 && fileText[static_cast<std::size_t>(before) - 2] == '=') {
      FUZZ_REQUIRE(now == before);
      checkReplaced(fileText, after, static_cast<std::size_t>(before) - 1, value, got);
    } else {
      FUZZ_REQUIRE(after == fileText);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  FuzzedDataProvider in(data, size);
  const std::string key = Keys()[in.ConsumeIntegralInRange<std::size_t>(0, Keys().size() - 1)];
  std::string value = in.ConsumeRandomLengthString(90);
  // A line break inside the value would split its line and could add another key.
  value.erase(std::remove_if(value.begin(), value.end(), [](char c) { return c == '\r' || c == '\n' || c == '\0'; }),
              value.end());
  const std::string fileText = in.ConsumeRemainingBytesAsString();
  checkSaveAndReload(fileText);
  checkUpdate(fileText, key, value);
  return 0;
}
