// The controls the Save File As chooser adds to the platform's own: the
// kind buttons (the sampled kinds first, then the three text separators)
// and the column buttons.
#pragma once

constexpr int kSaveTimeStore = 101, kSaveFreqStore = 102, kSaveWav = 103;
constexpr int kSaveTab = 104, kSaveComma = 105, kSaveSpace = 106;
constexpr int kSaveOneColumn = 111, kSaveTwoColumns = 112, kSaveThreeColumns = 113;
