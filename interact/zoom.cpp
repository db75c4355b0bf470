/*
 * Centres a source rectangle on a packed position: a 200 by 100 client at factor 1 has scale 8,
 * giving 25 and 12 pixels on each side.
 */
#include "interact/zoom.h"

#include <algorithm>
#include <cstdlib>

RECT ZoomSource(int clientWidth, int clientHeight, int factor, LPARAM position) {
  const int scale = kZoomScale[std::clamp(factor, 0, 3)];
  const int i = std::max(std::abs(clientWidth / scale), 1);
  const int j = std::max(std::abs(clientHeight / scale), 1);
  const int x = LOWORD(position);
  const int y = HIWORD(position);
  RECT r;
  // LOWORD reads -1 as 65535; the 16-bit cast turns 65535 - 25 back into -26.
  r.left = static_cast<std::int16_t>(x - i);
  r.top = static_cast<std::int16_t>(y - j);
  r.right = static_cast<std::int16_t>(x + i);
  r.bottom = static_cast<std::int16_t>(y + j);
  return r;
}
