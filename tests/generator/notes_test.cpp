// The note table of three scales, and note names read as frequencies:
// sharps and flats across octave ends, blanks, plain numbers, notes off the
// table.
#include <gtest/gtest.h>

#include "generator/notes.h"

namespace {

TEST(FindFreq, TheTableHoldsEachScale) {
  struct Case {
    int pitch, octive, note;
    float expected;  // base * 2^octave * multiplier, each product rounded to float
  };
  // Notes count semitones from C = 0 to B = 11, so A is 9. Each octave doubles: 16.3515892 for C
  // in octave 0, times 2^4, gives 261.625427 in octave 4. In the just scale A is 5/3 of C: 256 *
  // 5/3 = 426.667.
  const Case cases[] = {
      {kAmericanPitch, 4, 0, 261.62542724609375f},     {kAmericanPitch, 4, 9, 440.0005798339844f},
      {kAmericanPitch, 8, 11, 7902.15087890625f},      {kAmericanPitch, 0, 0, 16.35158920288086f},
      {kAmericanPitch, 5, 1, 554.365966796875f},       {kAmericanPitch, 3, 10, 233.0822296142578f},
      {kInternationalPitch, 4, 9, 435.00042724609375f}, {kInternationalPitch, 2, 8, 102.64656066894531f},
      {kJustScale, 4, 0, 256.0f},                      {kJustScale, 4, 9, 426.6666564941406f},
      {kJustScale, 4, 1, 271.52899169921875f},         {kJustScale, 3, 10, 226.274169921875f},
      {kJustScale, 8, 6, 5792.61865234375f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(FindFreq(c.pitch, c.octive, c.note), c.expected) << c.pitch << "/" << c.octive << "/" << c.note;
}

TEST(FindFreq, IndicesOffTheTableGiveMinusOne) {
  // Each row puts one index just outside its range, which is 0 to 2 for the scale, 0 to 8 for the
  // octave and 0 to 11 for the note.
  const int cases[][3] = {{-1, 4, 0}, {3, 4, 0}, {0, -1, 0}, {0, 9, 0}, {0, 4, -1}, {0, 4, 12}};
  for (const auto& c : cases) EXPECT_EQ(FindFreq(c[0], c[1], c[2]), -1.0f) << c[0] << "/" << c[1] << "/" << c[2];
}

TEST(FindFreq, NoteNamesNameTheirNote) {
  struct Case {
    const char* text;
    int pitch, octive, note;
  };
  // Case and blanks do not matter, and a missing octave means 4. A second b after the letter is a
  // flat, so "BB3" is B flat. Sharps and flats carry into the neighbouring octave: "B#4" is C of
  // octave 5, "Cb4" is B of octave 3. Text that is neither a sign nor an octave is ignored, as in
  // "Dx".
  const Case cases[] = {
      {"A4", kAmericanPitch, 4, 9},       {"a4", kAmericanPitch, 4, 9},
      {"A4", kInternationalPitch, 4, 9},  {"A4", kJustScale, 4, 9},
      {"c", kAmericanPitch, 4, 0},        {"  C#5", kAmericanPitch, 5, 1},
      {"Bb3", kAmericanPitch, 3, 10},     {"bb3", kAmericanPitch, 3, 10},
      {"BB3", kAmericanPitch, 3, 10},     {"G # 2", kAmericanPitch, 2, 8},
      {"F#", kAmericanPitch, 4, 6},       {"E b 0", kAmericanPitch, 0, 3},
      {"B#4", kAmericanPitch, 5, 0},      {"Cb4", kAmericanPitch, 3, 11},
      {"E#8", kAmericanPitch, 8, 5},      {"Dx", kAmericanPitch, 4, 2},
      {"G7 and more", kAmericanPitch, 7, 7},
  };
  // A name must lead to the very entry that the indices reach, so the two results are compared
  // exactly.
  for (const Case& c : cases)
    EXPECT_EQ(FindFreq(c.pitch, c.text), FindFreq(c.pitch, c.octive, c.note)) << "'" << c.text << "'";
}

TEST(FindFreq, OtherTextsAreNumbersOrOffTheTable) {
  struct Case {
    const char* text;
    float expected;
  };
  // The carry can leave the table: "B#8" would need octave 9 and "Cb0" octave -1, so both give -1.
  // "Cb" alone starts from octave 4 and lands on B of octave 3, 246.94.
  const Case cases[] = {
      {"1e3", 1000}, {"440", 440}, {" 12.5", 12.5f}, {"-5", -5}, {"", 0}, {"   ", 0},
      {"C9", -1}, {"B#8", -1}, {"Cb0", -1}, {"Cb", 246.9422149658203f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FindFreq(kAmericanPitch, c.text), c.expected) << "'" << c.text << "'";
}

}  // namespace
