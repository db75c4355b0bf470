/*
 * Fits the visible range to the data and brings what depends on it into line. The range is settled
 * and widened first, because the labels and the layout read it; the repaint and the zoom window
 * follow.
 */
#include "view/rescale.h"

#include <string>

#include "core/program.h"
#include "core/refresh.h"
#include "view/autoscale.h"
#include "view/calcgrid.h"
#include "view/numtext.h"

void WidenEmptyRange(float low, float& high) {
  if (low != high) return;
  high = static_cast<float>(high * 1.01);
  if (low == high) high = high + 1;
}

void LabelAxes(Program& program) {
  const Rects& a = program.axisrect;
  const float limits[4] = {a.left, a.right, a.bottom, a.top};
  for (int k = 0; k < 4; ++k) {
    std::string text;
    if (ftoaS(limits[k], text, 512)) program.button[k].settext(text);
  }
}

void rescaleAxesCommand(Program& program) {
  {
    Hourglass wait(program);
    Rects rects = program.axisrect;
    // When no range can be found, both axes start as 0 to 0, which the widening below turns into 0
    // to 1.
    if (!autoscale(program.graph, program.grid, rects, program.wData, program.degree)) rects = Rects(0, 0, 0, 0);
    program.axisrect = rects;
    WidenEmptyRange(program.axisrect.left, program.axisrect.right);
    WidenEmptyRange(program.axisrect.bottom, program.axisrect.top);
    LabelAxes(program);
    LayoutPlot(program);
  }
  RepaintNow(program);
  ZoomUpdate(program, 148);
}
