// Utility Smooth (Alt+S) and Unsmooth (Alt+U).
#pragma once
#include "window/program.h"

// Command 69: the graph refined by spline midpoints.
LRESULT smoothroutine(Program& prog);
// Command 71: every second point between the first and the last deleted.
LRESULT unsmoothroutine(Program& prog);
