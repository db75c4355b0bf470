// What a drawing routine needs to know about the plot it draws on: the
// tools, the visible data range, the pixel frame, plot and data type and the
// angle unit. The main window hands one of these to every drawing call.
#pragma once
#include "core/outcome.h"
#include "core/points.h"
#include "view/mapping.h"
#include "platform/types.h"
#include "view/tools.h"

struct PlotView {
  const DrawingTools& tools;
  Rects axisrect;          // the data range shown
  RECT screenrect;         // the plot frame in pixels
  unsigned wPlot = kRectPlot;
  unsigned wData = kRectData;
  float degree = kDegree;  // radians per user angle unit
  HWND hwnd = 0;           // owner of the mapping's error message
  // Shows that message at once, in the middle of the drawing that met it;
  // a view without one (a picture drawn off screen) says nothing.
  void (*tell)(HWND owner, const Outcome& told) = nullptr;
};
