// The extrema searches of the Analysis menu: Global Maximum and Minimum,
// Next Local Maximum (Alt+X) and Next Local Minimum (Alt+N).
#pragma once
#include "window/program.h"

LRESULT gmaxroutine(Program& prog);
LRESULT gminroutine(Program& prog);
LRESULT lmaxroutine(Program& prog);
LRESULT lminroutine(Program& prog);

// Commands 161 to 164: Edit mode first, so that the point found shows as
// the current point, then the search of the command.
LRESULT extremaSearchCommand(Program& prog, LRESULT (*search)(Program&));
