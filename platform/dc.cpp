/*
 * Bulk calls become single virtual calls, in order, so a context that overrides only setPixel and
 * lineTo still gets everything.
 */
#include "platform/dc.h"

void DeviceContext::stampPattern(std::span<const POINT> positions, std::span<const POINT> pattern, COLORREF color) {
  for (const POINT& at : positions)
    for (const POINT& offset : pattern) setPixel(at.x + offset.x, at.y + offset.y, color);
}

void DeviceContext::polylineTo(std::span<const POINT> points) {
  for (const POINT& p : points) lineTo(p.x, p.y);
}
