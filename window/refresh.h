// The refresh steps every handler ends with, and the hourglass convention.
#pragma once
#include <functional>

#include "platform/drawing.h"
#include "window/program.h"

// Tells the position box about the current point (148) or that there is none (149).
void PositionBoxUpdate(Program& prog);
// Invalidates the whole client area and paints it before returning.
void RepaintNow(Program& prog);
// Tells the zoom window to follow (141, or 148 where a handler asks for it).
void ZoomUpdate(Program& prog, WPARAM command, LPARAM mouse = 0);
// Position box update, repaint now, zoom update with 141.
void StandardRefresh(Program& prog);
// Sends the notice to the position box when it is open.
void PositionBoxNotice(Program& prog, WPARAM command);

// Draws on the main window at once, outside a paint request; does nothing
// when no device context can be had.
void WithMainDC(Program& prog, const std::function<void(DeviceContext&, const PlotView&)>& draw);

// Shows the hourglass for as long as the object lives; every return path of
// a long routine restores the cursor it found.
class Hourglass {
 public:
  explicit Hourglass(Program& prog) { prog.hCold = wait.before(); }

 private:
  WaitCursor wait;
};
