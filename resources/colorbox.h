// The controls of the Edit Colors dialog. The object buttons run from 181
// (background) to 187 (lines); the colour buttons from 191 (black) to 199
// (white), and their numbers are the colours' codes.
#pragma once
#include "resources/buttons.h"

constexpr int kFirstObjectButton = 181;
constexpr int kLastObjectButton = 187;
constexpr int kBlackCode = 191;
constexpr int kRGBCode = 198;
constexpr int kWhiteCode = 199;
// The RGB field, with its list of the colour file's entries.
constexpr int kRGBField = 190;
constexpr int kColorHelp = kHelpButton;
