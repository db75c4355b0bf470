// Helpers for tests of the exported pictures: the window's backing image
// with the label texts drawn where the buttons are, outside tools run on a
// file, and a comparison of renderings that allows the small differences of
// smoothing between renderers.
#pragma once
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <string>

#include "picture/plotpicture.h"
#include "window/program.h"

// What a PNG of the window must hold: its pixels, and the four label texts
// in the axes' colour, centred in the buttons' rectangles, in the buttons' font.
inline QImage WindowWithLabels(const QImage& backing, const Program& prog) {
  QImage expected = backing.copy();
  expected.setDevicePixelRatio(backing.devicePixelRatio());
  QPainter painter(&expected);
  const COLORREF grid = static_cast<COLORREF>(static_cast<unsigned long>(prog.tools.RGBGrid));
  painter.setPen(QColor(GetRValue(grid), GetGValue(grid), GetBValue(grid)));
  painter.setFont(QApplication::font());
  for (const Button& b : prog.button) {
    const RECT r = b.windowRect();
    painter.drawText(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top), Qt::AlignCenter, QString::fromStdString(b.gettext()));
  }
  return expected;
}

// The standard output of a shell command, and whether it exited with 0.
inline bool RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return false;
  char chunk[4096];
  std::size_t n = 0;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, n);
  return ::pclose(pipe) == 0;
}

inline QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The pixels outside the boxes of which a channel differs by more than
// `tolerance`; the comparison covers the smaller of the two sizes (a page
// renderer rounds the page up to whole pixels).
inline long PixelsDiffering(const QImage& a, const QImage& b, int tolerance, const std::vector<QRect>& outside = {}) {
  const QImage x = Rgb(a), y = Rgb(b);
  const int w = std::min(x.width(), y.width()), h = std::min(x.height(), y.height());
  long differing = 0;
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      bool masked = false;
      for (const QRect& r : outside) masked = masked || r.contains(col, row);
      if (masked) continue;
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance || std::abs(qBlue(p) - qBlue(q)) > tolerance)
        ++differing;
    }
  return differing;
}
