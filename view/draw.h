// Drawing points, circles and the background with the program's tools. The
// graph's own drawing (Graph::draw, drawsel, undrawsel, erasesel, movesel),
// Points::draw and Grid::draw live in view/draw.cpp as well.
#pragma once
#include "core/points.h"
#include "platform/dc.h"
#include "settings/colorrefs.h"
#include "view/tools.h"

// One point at pixel position p: a pixel pattern of size 1 (one pixel) to 4
// (29 pixels), or with bCircle a circle of radius `size` for vector output.
// Any other size draws nothing.
void drawpoint(DeviceContext& dc, const Points& p, const ColorRefs& color, int size, int bCircle,
               const DrawingTools& tools);

// A circle in the bounding square of the radius. The point colours give a
// filled disc without outline; every other colour (the null colour
// included) a grid-coloured outline around the background.
void Circle(DeviceContext& dc, const Points& center, float radius, const ColorRefs& color, const DrawingTools& tools);

// Fills the client area with the background (for plot types 54 and 55) and
// returns it; copies to the clipboard have no window background of their own.
RECT drawbackground(DeviceContext& dc, unsigned PlotType, int cxClient, int cyClient, const DrawingTools& tools);
