/*
 * Creates, sizes and places a push button as a child window, working from a pixel extent that
 * exists with or without the window. settext sets the extent's size and config its corner, so a
 * layout can measure and place buttons first. move or draw then carries the extent to the screen.
 */
#include "view/button.h"

#include "core/numtext.h"
#include "platform/windows.h"
#include "view/mapping.h"

Button::~Button() { deletebutton(*this); }

int deletebutton(Button& button) {
  // The parent takes its children along when it goes; only a live window is ours to destroy.
  if (button.hwndButton != 0 && windowing().isWindow(button.hwndButton)) windowing().destroyWindow(button.hwndButton);
  // With the handle cleared, IsActive turns false and a repeated call destroys nothing.
  button.hwndButton = 0;
  return 1;
}

void Button::show(HWND thehwnd, std::uint16_t thewParam, const std::string& thetext) {
  wParamG = thewParam;
  settext(thetext);
  if (thehwnd != 0) {
    hwndG = thehwnd;
    draw();
  }
}

void Button::draw() {
  deletebutton(*this);
  // Without a parent, the old window is already gone and none replaces it.
  if (hwndG == 0) return;
  const RECT r = windowRect();
  hwndButton = windowing().createChild(hwndG, "button", text, wParamG, r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void Button::hide() { deletebutton(*this); }

void Button::settext(const std::string& thetext) {
  text = thetext;
  Collapse2(text);
  if (IsActive()) windowing().setWindowText(hwndButton, text);
  calcextent(text);
  if (IsActive()) moveWindow(true);
}

void Button::changetext(const std::string& thetext) {
  text = thetext;
  if (IsActive()) windowing().setWindowText(hwndButton, text);
}

Rects Button::getbuttonextent(const std::string& thetext) const {
  const TextMetrics font = windowing().systemFontMetrics();
  // Five characters at an average width of 8 give (5 + 3) * 8 = 64 pixels.
  const int width = (static_cast<int>(thetext.size()) + 3) * font.aveCharWidth;
  const int height = (font.height * 7) / 4;
  return Rects(0, static_cast<float>(width), 0, static_cast<float>(height));
}

Points Button::calcextent(const std::string& thetext) {
  std::string collapsed = thetext;
  Collapse2(collapsed);
  const Rects size = getbuttonextent(collapsed);
  resize(size.width(), size.height());
  return Points(size.width(), size.height(), 0, 0);
}

void Button::config(const Points& thepoint) {
  // The size is read before the corner moves, because right and top belong to the old corner until
  // resize.
  const float width = extent.width();
  const float height = extent.height();
  extent.left = thepoint.x;
  extent.bottom = thepoint.y;
  resize(width, height);
}

void Button::move() {
  if (IsActive()) moveWindow(false);
}

void Button::enlarge(const Rects& newsize) {
  if (!IsActive()) return;
  resize(newsize.width(), newsize.height());
  moveWindow(true);
}

void Button::moveWindow(bool repaint) {
  const RECT r = windowRect();
  windowing().moveWindow(hwndButton, r.left, r.top, r.right - r.left, r.bottom - r.top, repaint);
}

RECT Button::windowRect() const {
  // Corner and size are truncated separately, so the pixel size does not vary with the corner's
  // fraction: left 10.6 and width 50.6 give 10 and 60, not 61.
  const int x = PixelTrunc(extent.left), y = PixelTrunc(extent.bottom);
  return RECT{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(x + PixelTrunc(extent.width())),
              static_cast<std::int16_t>(y + PixelTrunc(extent.height()))};
}

void Button::resize(float width, float height) {
  extent.right = extent.left + width;
  extent.top = extent.bottom + height;
}
