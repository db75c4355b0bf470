#include "interact/labeledit.h"

#include <cmath>
#include <limits>

#include "platform/windows.h"
#include "view/mapping.h"

namespace {

// A limit of a range, writable or not as the range is.
template <class Range>
auto& Limit(Range& axis, int k) {
  switch (k) {
    case 0: return axis.left;
    case 1: return axis.right;
    case 2: return axis.bottom;
    default: return axis.top;
  }
}

// The limit at the other end of the same axis: 0 and 1, 2 and 3.
int OtherEnd(int k) { return k ^ 1; }

bool IsMinimum(int k) { return k % 2 == 0; }

// x moved by the factor; only a maximum's 1 % can pass the largest float,
// and it then moves 1 % the other way, so that the limit stays finite.
float MovedAway(float x, double factor) {
  const double moved = x * factor;
  return static_cast<float>(std::fabs(moved) <= std::numeric_limits<float>::max() ? moved : x * 0.99);
}

}  // namespace

void SetAxisLimit(Rects& axis, int k, float x) {
  float& limit = Limit(axis, k);
  const float other = Limit(axis, OtherEnd(k));
  limit = x;
  if (limit == other) limit = MovedAway(x, IsMinimum(k) ? 0.99 : 1.01);
  if (limit == other) limit = IsMinimum(k) ? x - 1 : x + 1;
}

float AxisLimit(const Rects& axis, int k) { return Limit(axis, k); }

std::string FirstLine(std::string text) {
  text = text.substr(0, text.find('\n'));
  return text.substr(0, text.find('\r'));
}

bool TakeLineBreak(std::string& text) {
  const std::size_t lf = text.find('\n');
  const std::size_t cr = text.find('\r');
  if (lf == std::string::npos && cr == std::string::npos) return false;
  if (lf != std::string::npos) text.erase(lf, 1);
  if (const std::size_t first = text.find('\r'); first != std::string::npos) text.erase(first, 1);
  return true;
}

Rects geteditextent(const std::string& text) {
  const TextMetrics font = windowing().systemFontMetrics();
  const int width = (static_cast<int>(text.size()) + 1) * font.aveCharWidth;
  return Rects(0, static_cast<float>(width), 0, static_cast<float>(font.height));
}

HWND makeedit(HWND parent, int id, const std::string& text, const Points& location) {
  const Rects size = geteditextent(text);
  return windowing().createEdit(parent, text, id, PixelTrunc(location.x), PixelTrunc(location.y), PixelTrunc(size.width()),
                                PixelTrunc(size.height()), kLabelEditStyle);
}

Rects resizeedit(HWND edit, const std::string& text, const Points& location) {
  const Rects size = geteditextent(text);
  windowing().moveWindow(edit, PixelTrunc(location.x), PixelTrunc(location.y), PixelTrunc(size.width()), PixelTrunc(size.height()),
                         true);
  return size;
}
