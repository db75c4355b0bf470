// The controls of the Function Generator box.
#pragma once
#include "resources/buttons.h"

// Column c (1 ... 3), row r (0 ... 8): button 301 + 10 (c - 1) + r.
constexpr int kFirstFunctionButton = 301;
constexpr int kCol2None = 341, kCol2Add = 342, kCol2Envelope = 343;
constexpr int kCol3None = 346, kCol3Add = 347, kCol3Envelope = 348;
constexpr int kPasteAdditive = 351, kPasteReplace = 352, kPasteInsert = 353, kPasteInterdigitate = 354;
constexpr int kFunctView = 355;
// The parameter fields, their labels (281 ... 293 for fields 381 ... 393)
// and their Lock boxes (361 ... 373).
enum GenField {
  kFieldStart = 381, kFieldStop, kFieldPeak, kFieldAmplitude, kFieldBaseline, kFieldCycles, kFieldRate, kFieldNumPts,
  kFieldPeriod, kFieldFreq, kFieldFStart, kFieldFStop, kFieldFwhm, kFieldOption1, kFieldOption2
};
constexpr int kFirstFieldLabel = 281;
constexpr int kFirstLockBox = 361;
// The option buttons fields 394 and 395 belong to ("pos., duty cycle" and
// "pos/neg" for the square and the triangle).
constexpr int kOption1Button = 356;
constexpr int kOption2Button = 357;
constexpr int kFunctHelp = kHelpButton;
constexpr int kFunctTable = 501;
constexpr int kFunctFind = 397;
