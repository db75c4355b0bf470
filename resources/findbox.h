// The controls of the Find Alpha and Beta box: the two times typed, the two
// rates found and the Find button.
#pragma once

constexpr int kFindRise = 358, kFindDecay = 359, kFindAlpha = 398, kFindBeta = 399, kFindSearch = 397;
