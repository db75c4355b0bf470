/*
 * Typed sizes are parsed to numbers, stored in the choice and then checked against the picture
 * limits.
 */
#include "picture/exportchooser.h"

#include <cstdlib>

namespace {

// A whole number of pixels, 0 for any other text.
int Pixels(const std::string& text) {
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  // The end pointer catches trailing text: "80x" gives 0.
  if (text.empty() || *end || v < 1 || v > kMaxPictureSide) return 0;
  return static_cast<int>(v);
}

}  // namespace

bool ValidExport(const ExportChoice& c) {
  const int scale = c.kind == PictureKind::Png ? c.scale : 1;
  // The scaled side counts: 4096 at 2 passes, 4097 at 2 does not.
  return c.cx >= 1 && c.cy >= 1 && (scale == 1 || scale == 2 || scale == 4) && c.cx * scale <= kMaxPictureSide &&
         c.cy * scale <= kMaxPictureSide;
}

bool TakeExportSize(ExportChoice& choice, const std::string& width, const std::string& height) {
  const int cx = Pixels(width);
  const int cy = Pixels(height);
  // Both texts must parse before either side is stored.
  if (!cx || !cy) return false;
  choice.cx = cx;
  choice.cy = cy;
  return ValidExport(choice);
}

std::vector<std::string> ExportFilters() {
  return {"PNG images (*.png)", "SVG drawings (*.svg)", "PDF documents (*.pdf)", "All files (*)"};
}
