// Drawing points, circles, graphs and their current point, and the
// background with the program's tools. Grid::draw lives in view/draw.cpp as
// well.
#pragma once
#include <cstdint>
#include <optional>

#include "core/points.h"
#include "platform/dc.h"
#include "settings/colorrefs.h"
#include "view/tools.h"

class Graph;
struct PlotView;

// One point at pixel position p: a pixel pattern of size 1 (one pixel) to 4
// (29 pixels), or with bCircle a circle of radius `size` for vector output.
// Any other size draws nothing.
void drawpoint(DeviceContext& dc, const Points& p, const ColorRefs& color, int size, int bCircle,
               const DrawingTools& tools);
// A point at pixel position p as its pattern of pointSize, one pixel for a
// size outside 1 ... 4, never a circle: a point entered is seen at once.
void drawpixelpoint(DeviceContext& dc, const Points& p, int pointSize, COLORREF color);

// A circle in the bounding square of the radius. The point colours give a
// filled disc without outline; every other colour, and no colour, a
// grid-coloured outline around the background.
void Circle(DeviceContext& dc, const Points& center, float radius, const std::optional<ColorRefs>& color,
            const DrawingTools& tools);

// Fills the client area with the background (for plot types 54 and 55) and
// returns it; copies to the clipboard have no window background of their own.
RECT drawbackground(DeviceContext& dc, unsigned PlotType, int cxClient, int cyClient, const DrawingTools& tools);

// The graph in `color`, or without one in its editing mode's colour: lines
// in line mode, else point patterns, or with bCirclize circles with the
// marked points of edit mode in the selection colour.
void drawgraph(DeviceContext& dc, const Graph& graph, const PlotView& view, int bCirclize,
               const std::optional<ColorRefs>& color = std::nullopt);
// The current point in its mode's selection colour; nothing without one.
void drawsel(DeviceContext& dc, const Graph& graph, const PlotView& view);
// Takes the selection colour off again: a ptnum of -1 redraws every marked
// point, any other number the current point only.
void undrawsel(DeviceContext& dc, const Graph& graph, const PlotView& view, std::int32_t ptnum);
// Paints point i (-1: the current one) in the background when it is marked.
void erasesel(DeviceContext& dc, const Graph& graph, const PlotView& view, std::int32_t i);
// Moves the current point to p, its drawing with it.
void movesel(DeviceContext& dc, Graph& graph, const PlotView& view, const Points& p);
