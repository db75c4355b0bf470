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
// What both resample commands do after the resampling itself: the former
// current point is made current again, the view follows, the data count as
// changed.
void finishResampleCommand(Program& prog, bool hadCurrent, const Points& current, WPARAM zoomCommand);

// The angle unit: the Degrees and Radians commands choose how the stored
// angles of polar data are read, without changing any stored number.
// Commands 44 (degrees, a degree of kDegree radians) and 46 (radians, 1).
// lParam is nonzero when a conversion sends the command and repaints by itself.
LRESULT degradroutine(Program& prog, float degree, LPARAM lParam);
// The menu's way in: the choice (the command) is stored in the settings first.
LRESULT angleUnitCommand(Program& prog, WPARAM command, float degree, LPARAM lParam);
