// The ordering searches of the Analysis menu: each selects the first point
// that breaks the order of the one before it.
#pragma once
#include "platform/types.h"

struct Program;

// Command 21: the first point whose x is smaller than its predecessor's.
LRESULT lessroutine(Program& prog);
// Command 22: the first point whose x equals its predecessor's.
LRESULT equalroutine(Program& prog);
// Command 23: the first point equal to its predecessor in x, y and z.
LRESULT duproutine(Program& prog);

// Sends command 25 to the main window unless the graph already is in Edit
// mode, so that an analysis result shows as a selection.
void editModeFirst(Program& prog);
// Commands 21, 22, 23: Edit mode first, then the search of the command.
LRESULT orderingSearchCommand(Program& prog, WPARAM command);
