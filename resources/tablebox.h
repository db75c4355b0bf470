// The controls of the Select Note Frequencies box.
#pragma once

constexpr int kFirstOctave = 502;  // octaves 0 ... 8
constexpr int kFirstScale = 521;   // the three scales
constexpr int kFirstNote = 531;    // C ... B
constexpr int kTableFrequency = 551;
