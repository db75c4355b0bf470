/*
 * Builds a table of note frequencies once, from a base frequency and twelve multipliers per scale,
 * and answers lookups from it. A text is parsed into an octave and note index and goes through the
 * same range-checked lookup; a text that does not begin with a note letter is read as a number.
 */
#include "generator/notes.h"

#include <array>
#include <bit>
#include <cctype>
#include <cmath>
#include <string>

#include "core/numtext.h"
#include "core/textfuncs.h"

namespace {

using Scale = std::array<float, kNumNotes>;
using NoteTable = std::array<std::array<Scale, kNumOctaves>, kNumScales>;

float bits(unsigned b) { return std::bit_cast<float>(b); }

// Close to, but not exactly, the twelfth roots of two.
Scale tempered() {
  return {bits(0x3F800000), bits(0x3F879C8D), bits(0x3F8FACEF), bits(0x3F983819), bits(0x3FA14531), bits(0x3FAADC33),
          bits(0x3FB50521), bits(0x3FBFC897), bits(0x3FCB301F), bits(0x3FD74517), bits(0x3FE4120E), bits(0x3FF1A1EC)};
}

float geometricMean(float a, float b) { return static_cast<float>(std::sqrt(static_cast<double>(a * b))); }

// Natural notes in whole-number ratios; each sharp halfway between its
// neighbours on a log scale.
Scale just() {
  const float f = bits(0x3FAAAAAA), a = bits(0x3FD55555);
  return {1.0f, geometricMean(1.0f, 1.125f), 1.125f, geometricMean(1.125f, 1.25f), 1.25f, f, geometricMean(f, 1.5f), 1.5f,
          geometricMean(1.5f, a), a, geometricMean(a, 1.875f), 1.875f};
}

NoteTable buildNotes() {
  const std::array<float, kNumScales> base{bits(0x4182D00E), bits(0x4181537F), bits(0x41800000)};
  const std::array<Scale, kNumScales> mult{tempered(), tempered(), just()};
  NoteTable notes{};
  for (int p = 0; p < kNumScales; ++p)
    for (int o = 0; o < kNumOctaves; ++o) {
      // Each octave doubles the one below, so one set of multipliers serves all nine.
      const float c = base[p] * std::ldexp(1.0f, o);
      for (int n = 0; n < kNumNotes; ++n) notes[p][o][n] = c * mult[p][n];
    }
  return notes;
}

// Built on the first lookup and kept for the rest of the run.
const NoteTable& notes() {
  static const NoteTable table = buildNotes();
  return table;
}

// The note a letter names within its octave, or -1 for a letter outside A ... G.
int noteOfLetter(char c) {
  // Indexed from A, while octaves begin at C: A gives 9, C gives 0.
  static constexpr int kFromA[] = {9, 11, 0, 2, 4, 5, 7};
  const int u = std::toupper(static_cast<unsigned char>(c));
  return (u >= 'A' && u <= 'G') ? kFromA[u - 'A'] : -1;
}

// Drops the first character and the blanks after it.
void takeFirst(std::string& s) {
  s.erase(0, 1);
  lstrim(s);
}

}  // namespace

float FindFreq(int pitch, int octive, int note) {
  if (pitch < 0 || pitch >= kNumScales || octive < 0 || octive >= kNumOctaves || note < 0 || note >= kNumNotes) return -1.0f;
  return notes()[pitch][octive][note];
}

float FindFreq(int pitch, std::string_view notename) {
  std::string s(notename);
  lstrim(s);
  if (s.empty()) return 0;
  int note = noteOfLetter(s[0]);
  if (note < 0) return atof2(notename);
  int octive = 4;
  takeFirst(s);
  if (s.empty()) return FindFreq(pitch, octive, note);
  int accidental = 0;
  if (s[0] == '#') accidental = 1;
  // The first letter is already gone, so "Bb" is B flat and "B" alone is the note B.
  if (s[0] == 'b' || s[0] == 'B') accidental = -1;
  if (accidental != 0) takeFirst(s);
  // One digit is read and what follows is ignored: "A47" means A4.
  if (!s.empty() && std::isdigit(static_cast<unsigned char>(s[0]))) octive = s[0] - '0';
  // An accidental may cross the octave: "Cb4" becomes note 11 of octave 3, and "B#8" lands in
  // octave 9, which the lookup answers with -1.
  note += accidental;
  if (note < 0) {
    note += kNumNotes;
    --octive;
  } else if (note >= kNumNotes) {
    note -= kNumNotes;
    ++octive;
  }
  return FindFreq(pitch, octive, note);
}
