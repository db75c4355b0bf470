// The view commands: plot and data type, point size, line width and
// Rescale axes, and the layout of the plot frame they lead to.
#pragma once
#include "window/program.h"

LRESULT plotTypeCommand(Program& prog, WPARAM command);
LRESULT dataTypeCommand(Program& prog, WPARAM command);
LRESULT pointSizeCommand(Program& prog, WPARAM command);
LRESULT lineWidthCommand(Program& prog, WPARAM command);
LRESULT rescaleCommand(Program& prog);

// The Rescale axes command (70): the visible range fitted to the data.
// Fits axisrect to the graph, widens an empty range so that the mapping
// stays defined, relabels the four limit buttons and lays the plot out again.
void rescaleAxesCommand(Program& program);

// Each limit button takes its limit of axisrect as text; a limit that cannot
// be formatted keeps its old label.
void LabelAxes(Program& program);

// The layout step after a change of window size, plot type or range: the
// grid, the screen rectangle and the label windows follow.
void LayoutPlot(Program& program);
