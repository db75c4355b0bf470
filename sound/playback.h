// The plain parts of playing sound: the formats a device offers and the
// best mono one among them, the text that lists them, and the messages of
// failed device calls.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/types.h"
#include "platform/waveout.h"

// A playback format as the sound dialog names it: rate code 11, 22 or 44.
struct MonoFormat {
  int ratecode;
  int bits;
};

// The highest rate the device sets a mono bit for, and at that rate 16 bits
// before 8; none when the device offers no mono format.
std::optional<MonoFormat> BestMonoFormat(std::uint32_t dwFormats);

// "The sound driver '<name>' supports the following formats: " and the rows
// the device sets, each "<rate>, <Mono|Stereo>, <n>-bit; ", a row that would
// pass 487 characters shown as "...", without the last "; ".
std::string FormatListText(const std::string& devicename, std::uint32_t dwFormats);

struct ResultText {
  MMRESULT result;
  const char* text;
};

// What to tell of a failed device call: the text of its result, else the
// last entry's, which stands for any other result.
const char* DeviceFailureText(MMRESULT result, std::initializer_list<ResultText> texts);
