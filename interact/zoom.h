// The zoom window's state and the piece of the main window it magnifies.
#pragma once
#include "platform/types.h"

// Twice the magnification of each zoom factor: 2, 4, 8 and 16 times.
constexpr int kZoomScale[4] = {4, 8, 16, 32};
// The zoom window's menu items: "2 X" ... "16 X".
constexpr int kZoom2X = 211;
constexpr int kZoom16X = 214;

struct ZoomState {
  int factor = 0;           // 0 ... 3
  LPARAM oldmousepos = 0;   // the last mouse position received, packed; 0 for none
};

// The main-window rectangle shown around the position in a zoom client
// area of the given size: half a width and half a height of the client
// divided by the factor's scale on each side, at least one pixel.
RECT ZoomSource(int clientWidth, int clientHeight, int factor, LPARAM position);
