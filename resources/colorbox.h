// The controls of the Edit Colors dialog. The object buttons run from 181
// (background) to 187 (lines); the colour buttons from 191 (black) to 199
// (white), and their numbers are the colours' codes.
#pragma once
#include "resources/buttons.h"

constexpr int kBackgroundButton = 181, kEditPointButton = 182, kInsertPointButton = 183, kSelectionButton = 184;
constexpr int kGridButton = 185, kFunctGenButton = 186, kLineButton = 187;
constexpr int kFirstObjectButton = kBackgroundButton;
constexpr int kLastObjectButton = kLineButton;
constexpr int kBlackCode = 191, kRedCode = 192, kGreenCode = 193, kBlueCode = 194, kYellowCode = 195;
constexpr int kCyanCode = 196, kMagentaCode = 197, kRGBCode = 198, kWhiteCode = 199;
// The RGB field, with its list of the colour file's entries.
constexpr int kRGBField = 190;
constexpr int kColorHelp = kHelpButton;
