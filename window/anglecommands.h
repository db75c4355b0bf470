// Utility Radians to Degrees (52) and Degrees to Radians (53): the stored
// angles of polar data converted, and the angle unit switched with them.
#pragma once
#include "window/program.h"

// The factor is kRadiansToDegrees or kDegreesToRadians, the angle unit the
// Degrees or Radians command that follows.
LRESULT deg2radroutine(Program& prog, float factor, WPARAM angleUnit);
