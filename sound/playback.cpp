/*
 * Interprets what a sound device reports. One table ties each format bit to its text and, for mono
 * rows, to a rate and width; both the choice of the best format and the list for the user walk it
 * in order, so moving a row changes both results.
 */
#include "sound/playback.h"

#include <iterator>

namespace {

constexpr std::size_t kFormatListLimit = 487;

struct FormatRow {
  std::uint32_t bit;
  const char* text;
  std::optional<MonoFormat> mono;
};

// In the order of the bits; the mono rows in rising order of preference.
constexpr FormatRow kRows[] = {
    {WAVE_FORMAT_1M08, "11.025 kHz, Mono, 8-bit; ", MonoFormat{11, 8}},
    {WAVE_FORMAT_1S08, "11.025 kHz, Stereo, 8-bit; ", std::nullopt},
    {WAVE_FORMAT_1M16, "11.025 kHz, Mono, 16-bit; ", MonoFormat{11, 16}},
    {WAVE_FORMAT_1S16, "11.025 kHz, Stereo, 16-bit; ", std::nullopt},
    {WAVE_FORMAT_2M08, "22.05 kHz, Mono, 8-bit; ", MonoFormat{22, 8}},
    {WAVE_FORMAT_2S08, "22.05 kHz, Stereo, 8-bit; ", std::nullopt},
    {WAVE_FORMAT_2M16, "22.05 kHz, Mono, 16-bit; ", MonoFormat{22, 16}},
    {WAVE_FORMAT_2S16, "22.05 kHz, Stereo, 16-bit; ", std::nullopt},
    {WAVE_FORMAT_4M08, "44.1 kHz, Mono, 8-bit; ", MonoFormat{44, 8}},
    {WAVE_FORMAT_4S08, "44.1 kHz, Stereo, 8-bit; ", std::nullopt},
    {WAVE_FORMAT_4M16, "44.1 kHz, Mono, 16-bit; ", MonoFormat{44, 16}},
    {WAVE_FORMAT_4S16, "44.1 kHz, Stereo, 16-bit; ", std::nullopt},
};

}  // namespace

std::optional<MonoFormat> BestMonoFormat(std::uint32_t dwFormats) {
  // A later match replaces an earlier one: with the bits for 11 kHz 16-bit and 22 kHz 8-bit set,
  // the result is 22 and 8.
  std::optional<MonoFormat> best;
  for (const FormatRow& row : kRows)
    if (row.mono && (dwFormats & row.bit)) best = row.mono;
  return best;
}

std::string FormatListText(const std::string& devicename, std::uint32_t dwFormats) {
  std::string text = "The sound driver '" + devicename + "' supports the following formats: ";
  for (const FormatRow& row : kRows) {
    if (!(dwFormats & row.bit)) continue;
    const std::string rowText = row.text;
    text += text.size() + rowText.size() > kFormatListLimit ? std::string("...") : rowText;
  }
  // With no known bit set the text ends in ": " and stays whole, as does one ending in "...".
  if (text.ends_with("; ")) text.resize(text.size() - 2);
  return text;
}

const char* DeviceFailureText(MMRESULT result, std::initializer_list<ResultText> texts) {
  // The list must not be empty, since its last entry is taken before the search.
  const ResultText* chosen = std::prev(texts.end());
  for (const ResultText& t : texts)
    if (t.result == result) chosen = &t;
  return chosen->text;
}
