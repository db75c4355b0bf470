// The painter's one-pixel line, drawn straight into an image's pixel rows:
// a graph's polyline is tens of thousands of short segments, and the painter
// spends far longer setting up each one than lighting its pixels. Every pixel
// lands where QPainter::drawLine puts it with an aliased cosmetic pen of
// round or square caps on an image without a transform or a clip; the tests
// hold the two side by side.
#pragma once
#include <QImage>

struct PixelRows {
  uchar* bits;
  qsizetype stride;  // bytes from one row to the next
  int width, height;

  QRgb* row(int y) const { return reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * stride); }
  bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  void put(int x, int y, QRgb rgb) const {
    if (holds(x, y)) row(y)[x] = rgb;
  }
};

// The line from (x1, y1) to (x2, y2), both ends included.
void DrawCosmeticLine(const PixelRows& rows, int x1, int y1, int x2, int y2, QRgb rgb);
