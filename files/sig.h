// The SIG text: a short header naming the sample step and the first x, a
// format line in the style of a FORTRAN edit descriptor, then one value per
// line (time store) or two (frequency store).
#pragma once
#include <cstdint>

#include "files/textformat.h"

// 1 when the first 25 lines hold a SIG header, its format line and a first
// data line that fits the kind; then the kind flags, the first x and the
// step, and where the first data line starts.
int IsSig(TextBytes text, int& bTS, int& bFS, float& INIT, float& DELTA, std::int32_t& ds);
