// The keyboard cursor: the arrow, Home, End and page keys step the current
// point through the graph in edit mode; with Ctrl the other marks stay, with
// Shift the keys mark every point they pass.
#pragma once
#include <cstdint>

#include "core/graph.h"

class DeviceContext;
struct PlotView;

// What the window has left to do after a key.
struct CursorOutcome {
  bool repaint = false;  // a selection of several points was reduced to one
  bool notify = false;   // the position box and the zoom window are to hear of the new current point
  unsigned resend = 0;   // a key command to send the main window (Home or End), or 0
};

// The page step of the page keys: a tenth of the point count, truncated.
std::int32_t PageStep(std::int32_t n);

// One key command (61 ... 66, 241 ... 246, 251 ... 256) on the graph. Points
// are drawn and undrawn on the context as they change; without one the
// selection changes unseen.
CursorOutcome cursorStep(Graph& graph, DeviceContext* dc, const PlotView& view, unsigned command);
