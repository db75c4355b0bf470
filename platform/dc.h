// A device context: the surface routines draw on, with the pen and brush
// currently selected into it. The window's context draws into its backing
// image, a metafile context records drawing records, a test context may only
// count pixels: callers cannot tell them apart.
#pragma once
#include <span>
#include <string>

#include "platform/gdi.h"
#include "platform/types.h"

class DeviceContext {
 public:
  virtual ~DeviceContext() = default;

  // Selecting returns the tool that was selected before.
  virtual HPEN selectPen(HPEN pen) = 0;
  virtual HBRUSH selectBrush(HBRUSH brush) = 0;
  virtual HPEN currentPen() const = 0;
  virtual HBRUSH currentBrush() const = 0;

  virtual void setPixel(int x, int y, COLORREF color) = 0;
  virtual void moveTo(int x, int y) = 0;
  // Draws from the current position up to, not including, (x, y) with the
  // selected pen, and moves the current position there.
  virtual void lineTo(int x, int y) = 0;
  // A graph is drawn in tens of thousands of these calls, so they also come
  // in bulk: the same as setPixel(position + offset) for every position in
  // turn and every offset of the pattern, and the same as lineTo through
  // every point in turn. A context that draws no faster in bulk, or records
  // each call, keeps these, which make exactly those single calls.
  virtual void stampPattern(std::span<const POINT> positions, std::span<const POINT> pattern, COLORREF color);
  virtual void polylineTo(std::span<const POINT> points);
  // Outline with the pen, inside with the brush; the box's right and bottom
  // edges are exclusive.
  virtual void ellipse(int left, int top, int right, int bottom) = 0;
  virtual void rectangle(int left, int top, int right, int bottom) = 0;
  // One line of text in the colour, centred in the box, in the font of the
  // window's controls: the label buttons' texts in a picture of the plot.
  virtual void drawText(const RECT& box, const std::string& text, COLORREF color) = 0;
};
