// The layout of the plot frame: the plot rectangle around the four label
// buttons, where the axes cross, and where the labels go.
#pragma once
#include <array>

#include "core/points.h"
#include "view/button.h"
#include "view/mapping.h"

// Lays out the frame for a client area of cxClient x cyClient pixels. The
// buttons' texts (and so their sizes) must be set; their extents are moved,
// their windows are not (the caller moves them). An unknown plot type gives
// the default Grid and leaves the buttons alone.
Grid calcgrid(unsigned PlotType, int cxClient, int cyClient, const Rects& axis, std::array<Button, 4>& buttons);
