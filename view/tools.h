// The drawing tools and settings every drawing routine uses: the seven
// colours, the pens and brushes made from them, the point size and the line
// width. Rebuilt whenever a colour or the line width changes.
#pragma once
#include <cstdint>

#include "core/commands.h"
#include "platform/gdi.h"
#include "settings/colorrefs.h"

struct DrawingTools {
  ColorRefs RGBLine = RGBWhite;
  ColorRefs RGBPoint = RGBWhite;
  ColorRefs RGBEdit = RGBRed;
  ColorRefs RGBSelect = RGBGreen;
  ColorRefs RGBBckgrnd = RGBBlack;
  ColorRefs RGBGrid = RGBWhite;
  ColorRefs RGBFunct = RGBCyan;

  std::uint16_t wPointSize = 1;   // 1 … 4 (menu items "1", "3", "5", "7")
  std::uint16_t wLineSize = IDM_LINEWIDTH1;  // the line width as its command number

  HPEN hPen, hSelPen, hFunctPen, hGridPen, hNullPen, hBckgrndPen;
  HBRUSH hBrush, hEditBrush, hSelBrush, hInsrtBrush;

  int lineWidth() const { return LineWidthPixels(wLineSize); }
  // Makes every pen and brush anew from the colours and the line width.
  void create();
  // Remakes only the line-width pens that follow the line width.
  void recreateLinePens();
};
