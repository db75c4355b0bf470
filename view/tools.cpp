/*
 * Builds the pens and brushes from the current colours and line width. create() has to run first,
 * since recreateLinePens() deletes the handles it finds before replacing them.
 */
#include "view/tools.h"

void DrawingTools::create() {
  const int width = lineWidth();
  hPen = CreatePen(PenStyle::Solid, width, RGBLine);
  hSelPen = CreatePen(PenStyle::Solid, width, RGBSelect);
  hFunctPen = CreatePen(PenStyle::Solid, width, RGBFunct);
  // The grid stays one pixel wide at each line width, so recreateLinePens() has no need to remake
  // it.
  hGridPen = CreatePen(PenStyle::Solid, 1, RGBGrid);
  hNullPen = CreatePen(PenStyle::Null, width, RGBBckgrnd);
  hBckgrndPen = CreatePen(PenStyle::Solid, width, RGBBckgrnd);
  hBrush = CreateSolidBrush(RGBBckgrnd);
  hEditBrush = CreateSolidBrush(RGBEdit);
  hSelBrush = CreateSolidBrush(RGBSelect);
  hInsrtBrush = CreateSolidBrush(RGBPoint);
}

void DrawingTools::recreateLinePens() {
  const int width = lineWidth();
  DeleteObject(hPen);
  hPen = CreatePen(PenStyle::Solid, width, RGBLine);
  DeleteObject(hSelPen);
  hSelPen = CreatePen(PenStyle::Solid, width, RGBSelect);
  DeleteObject(hFunctPen);
  hFunctPen = CreatePen(PenStyle::Solid, width, RGBFunct);
}
