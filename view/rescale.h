// The Rescale axes command (70): the visible range fitted to the data.
#pragma once

struct Program;

// Fits axisrect to the graph, widens an empty range so that the mapping
// stays defined, relabels the four limit buttons and lays the plot out again.
void rescaleAxesCommand(Program& program);

// Each limit button takes its limit of axisrect as text; a limit that cannot
// be formatted keeps its old label.
void LabelAxes(Program& program);

// Widens a range whose ends are equal: by one percent, or by 1 around 0.
void WidenEmptyRange(float low, float& high);
