// Note names typed into a frequency field: any text gives a finite result,
// the number it holds when it starts with no note letter, else a frequency
// of the table or -1; and a note name put together from its parts, with any
// blanks between them, names exactly the note its parts say.
#include <string>

#include "core/numtext.h"
#include "fuzz/fuzz_support.h"
#include "generator/notes.h"

namespace {

bool blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool inTable(int pitch, float f) {
  for (int o = 0; o < kNumOctaves; ++o)
    for (int n = 0; n < kNumNotes; ++n)
      if (FindFreq(pitch, o, n) == f) return true;
  return false;
}

void checkAnyText(int pitch, const std::string& text) {
  const float f = FindFreq(pitch, text);
  FUZZ_REQUIRE(std::isfinite(f));
  std::size_t first = 0;
  while (first < text.size() && blank(text[first])) ++first;
  if (first == text.size()) return FUZZ_REQUIRE(f == 0);
  const char letter = static_cast<char>(text[first] & ~0x20);
  if (letter < 'A' || letter > 'G') return FUZZ_REQUIRE(f == atof2(text));
  FUZZ_REQUIRE(f == -1.0f || inTable(pitch, f));
}

std::string blanks(FuzzedDataProvider& in) { return std::string(in.ConsumeIntegralInRange<std::size_t>(0, 3), in.ConsumeBool() ? ' ' : '\t'); }

// Semitones above C of the natural notes.
constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A ... G

void checkBuiltName(FuzzedDataProvider& in, int pitch) {
  const int letter = in.ConsumeIntegralInRange<int>(0, 6);
  const int accidental = in.ConsumeIntegralInRange<int>(-1, 1);
  const bool hasOctave = in.ConsumeBool();
  const int octave = hasOctave ? in.ConsumeIntegralInRange<int>(0, 9) : 4;
  std::string name = blanks(in) + static_cast<char>((in.ConsumeBool() ? 'A' : 'a') + letter) + blanks(in);
  if (accidental != 0) name += std::string(1, accidental > 0 ? '#' : (in.ConsumeBool() ? 'b' : 'B')) + blanks(in);
  if (hasOctave) name += static_cast<char>('0' + octave);
  // What follows the octave digit does not count; without a digit, what
  // follows must not read as one, nor as a blank or an accidental.
  const std::string rest = in.ConsumeRandomLengthString(8);
  if (!hasOctave && !rest.empty()) {
    const char c = rest[0];
    if (blank(c) || (c >= '0' && c <= '9') || (accidental == 0 && (c == '#' || c == 'b' || c == 'B'))) return;
  }
  name += rest;
  const int semitone = 12 * octave + kNatural[letter] + accidental;
  const float expected = semitone < 0 || semitone >= 12 * kNumOctaves ? -1.0f : FindFreq(pitch, semitone / 12, semitone % 12);
  FUZZ_REQUIRE(FindFreq(pitch, name) == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzPlatform();
  FuzzedDataProvider in(data, size);
  const int pitch = in.ConsumeIntegralInRange<int>(0, kNumScales - 1);
  if (in.ConsumeBool()) checkBuiltName(in, pitch);
  else checkAnyText(pitch, in.ConsumeRemainingBytesAsString());
  return 0;
}
