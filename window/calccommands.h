// The commands that work through the calculator: Edit Flip Values and Swap
// Axes, Utility Rect to Polar and Polar to Rect.
#pragma once
#include "window/program.h"

// Commands 231, 232, 233: x, y or z (kX, kY, kZ) mirrored within its own range.
LRESULT flipCommand(Program& prog, const Points& axis);
// Commands 236, 237, 238: x and y, x and z, or y and z (kSwapXY, ...) swapped.
LRESULT swapCommand(Program& prog, const Points& pair);
// Commands 50 (ConvertToPolar) and 49 (ConvertToRect); then the data type
// command for the converted data.
LRESULT polarConversionCommand(Program& prog, Outcome (*convert)(Document&), WPARAM dataType);
