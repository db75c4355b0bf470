// The commands that work through the calculator: Edit Flip Values and Swap
// Axes, Utility Rect to Polar and Polar to Rect.
#pragma once
#include "window/program.h"

// Commands 231, 232, 233: x, y or z mirrored within its own range.
LRESULT flipCommand(Program& prog, WPARAM command);
// Commands 236, 237, 238: x and y, x and z, or y and z swapped.
LRESULT swapCommand(Program& prog, WPARAM command);
// Commands 50 (rect to polar) and 49 (polar to rect); the data type follows.
LRESULT polarConversionCommand(Program& prog, WPARAM command);
