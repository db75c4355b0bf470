// Colour texts as the settings and the colour dialog give them, and the
// lines of a colour file.
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "settings/colors.h"
#include "settings/inis.h"

namespace {

void checkColorText(const std::string& text) {
  const std::string code = Inis::buildcolor(text);
  FUZZ_REQUIRE(code.empty() || code.size() == 3 || code == "198 " + text);
  ColorChoices choices;
  ReadColorSetting(code, choices, 2);
  if (!code.empty()) FUZZ_REQUIRE(choices.selection[2] >= kBlackCode && choices.selection[2] <= kWhiteCode);
  DecodedColor decoded;
  if (!DecodeColor(choices, 2, decoded)) {
    FUZZ_REQUIRE(choices.selection[2] == kRGBCode);
    return;
  }
  FUZZ_REQUIRE(static_cast<unsigned long>(decoded.color) <= 0xFFFFFFul && !decoded.name.empty());
}

void checkColorFile(const std::string& bytes) {
  const std::vector<std::string> entries = RGBFileEntries(BufferOf(bytes));
  std::size_t start = 0;
  for (const std::string& entry : entries) {
    FUZZ_REQUIRE(!entry.empty() && entry.find_first_of("\r\n\t") == std::string::npos);
    // Each entry is the start of its line, tabs turned into blanks.
    std::string line = bytes.substr(start, entry.size());
    std::replace(line.begin(), line.end(), '\t', ' ');
    FUZZ_REQUIRE(line == entry);
    start = std::min(bytes.find('\n', start), bytes.size()) + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  const std::string bytes(BytesOf(data, size));
  checkColorText(bytes.substr(0, std::min(bytes.find_first_of("\r\n"), bytes.size())));
  checkColorFile(bytes);
  return 0;
}
