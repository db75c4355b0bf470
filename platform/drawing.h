// Drawing: a context on a window's backing image. While painting it comes
// from beginPaint; outside a paint request from getDC. The background is
// erased with the colour given to setBackground.
#pragma once
#include <memory>

#include "platform/dc.h"
#include "platform/types.h"

class DrawingService {
 public:
  virtual ~DrawingService() = default;
  virtual std::unique_ptr<DeviceContext> beginPaint(HWND window) = 0;
  virtual void endPaint(HWND window) = 0;
  virtual std::unique_ptr<DeviceContext> getDC(HWND window) = 0;
  virtual void setBackground(HWND window, COLORREF color) = 0;
  // Copies the pixels of one window's client rectangle onto another's,
  // stretched to fill the target, each pixel repeated (no smoothing). Parts
  // of the source outside its window come out in its background colour.
  virtual void stretchCopy(HWND from, const RECT& source, HWND to, const RECT& target) = 0;
};

DrawingService& drawing();
