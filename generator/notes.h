// Note frequencies: three scales of nine octaves of twelve notes, and note
// names such as A4, C#5, Bb3 or "G # 2" read as frequencies.
#pragma once
#include <string_view>

// The scales, as the note table's radio buttons order them.
constexpr int kAmericanPitch = 0;      // "American Standard Pitch", A4 = 440
constexpr int kInternationalPitch = 1; // "International Pitch", A4 = 435
constexpr int kJustScale = 2;          // "Scientific (Just) Scale", C4 = 256
constexpr int kNumScales = 3;
constexpr int kNumOctaves = 9;
constexpr int kNumNotes = 12;          // 0 C, 1 C#/Db, ... 11 B

// The frequency of a note, or -1.0 when any index is outside the table.
float FindFreq(int pitch, int octive, int note);
// The frequency a typed text means: a note name (octave 4 unless a digit
// follows), otherwise the number the text holds; 0 for a blank text and
// -1.0 for a note outside the table.
float FindFreq(int pitch, std::string_view notename);
