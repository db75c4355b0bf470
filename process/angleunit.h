// The angle unit: the Degrees and Radians commands choose how the stored
// angles of polar data are read, without changing any stored number.
#pragma once
#include "core/program.h"

// Commands 44 (degrees) and 46 (radians). lParam is nonzero when a
// conversion sends the command and repaints by itself.
LRESULT degradroutine(Program& prog, WPARAM command, LPARAM lParam);
// The menu's way in: the choice is stored in the settings first.
LRESULT angleUnitCommand(Program& prog, WPARAM command, LPARAM lParam);
