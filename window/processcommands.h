// The processing commands: the ordering searches, resampling at the
// smallest step and the angle unit.
#pragma once
#include "core/points.h"
#include "window/program.h"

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
LRESULT orderingSearchCommand(Program& prog, LRESULT (*search)(Program&));

// Command 67: resample the main graph at its smallest step.
LRESULT resampleDeltaMinCommand(Program& prog);
// What both resample commands do after the resampling itself: the view follows.
void refreshAfterResample(Program& prog, WPARAM zoomCommand);

// The angle unit: the Degrees and Radians commands choose how the stored
// angles of polar data are read, without changing any stored number.
// Commands 44 (degrees) and 46 (radians): once the unit is chosen, the
// window shows the angles in it. lParam is nonzero when a conversion sends
// the command and repaints by itself.
LRESULT degradroutine(Program& prog, LPARAM lParam);
// The menu's way in: the unit (the command) chosen, then shown.
LRESULT angleUnitCommand(Program& prog, WPARAM command, LPARAM lParam);
