#include "platform/qt/imagedc.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/qt/cosmeticline.h"

QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

namespace {

class ImageDC : public DeviceContext {
 public:
  // The painter holds the image detached for as long as the context lives,
  // so its pixels stay where they are.
  explicit ImageDC(QImage& image)
      : image(image), painter(&image), bits(image.bits()), stride(image.bytesPerLine()), width(image.width()),
        height(image.height()), ratio(image.devicePixelRatio()) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    applyPen();
    applyBrush();
  }

  HPEN selectPen(HPEN p) override {
    std::swap(pen, p);
    applyPen();
    return p;
  }
  HBRUSH selectBrush(HBRUSH b) override {
    std::swap(brush, b);
    applyBrush();
    return b;
  }
  HPEN currentPen() const override { return pen; }
  HBRUSH currentBrush() const override { return brush; }

  // Written straight into the image: a full graph is tens of thousands of
  // single pixels, far too many to send through the painter one by one. On
  // a screen of higher resolution a pixel is the block of device pixels it
  // covers.
  void setPixel(int x, int y, COLORREF color) override { fillPixel(x, y, ToRgb(color)); }
  // The pattern's extent is tested once for each position, and a position
  // whose whole pattern is on the image gets it without a test per pixel.
  void stampPattern(std::span<const POINT> positions, std::span<const POINT> pattern, COLORREF color) override {
    if (pattern.empty()) return;
    const QRgb rgb = ToRgb(color);
    const QRect extent = patternExtent(pattern);
    // Where the whole pattern is on the image.
    const int left = -extent.left(), top = -extent.top(), right = width - 1 - extent.right(), bottom = height - 1 - extent.bottom();
    for (const POINT& at : positions) {
      if (!scaled() && at.x >= left && at.x <= right && at.y >= top && at.y <= bottom) {
        QRgb* centre = pixelRow(at.y) + at.x;
        for (qsizetype offset : patternOffsets) centre[offset] = rgb;
      } else {
        for (const POINT& offset : pattern) fillPixel(at.x + offset.x, at.y + offset.y, rgb);
      }
    }
  }
  void moveTo(int x, int y) override { position = QPoint(x, y); }
  void lineTo(int x, int y) override {
    const QPoint to(x, y);
    if (hasVisiblePen()) painter.drawLine(QPointF(position) + strokeCentre(), QPointF(to) + strokeCentre());
    position = to;
  }
  // The painter's one-pixel pen is drawn here, exactly as the painter draws
  // it; a wider or scaled pen is outlined and filled by the painter, whose
  // pixels nothing here could promise to match, so it goes one segment at a time.
  void polylineTo(std::span<const POINT> points) override {
    if (!hasVisiblePen() || !cosmeticPen()) {
      DeviceContext::polylineTo(points);
      return;
    }
    const PixelRows rows{bits, stride, width, height};
    const QRgb rgb = ToRgb(pen->color);
    for (const POINT& p : points) {
      DrawCosmeticLine(rows, position.x(), position.y(), p.x, p.y, rgb);
      position = QPoint(p.x, p.y);
    }
  }
  void ellipse(int left, int top, int right, int bottom) override { painter.drawEllipse(shapeRect(left, top, right, bottom)); }
  void rectangle(int left, int top, int right, int bottom) override { painter.drawRect(shapeRect(left, top, right, bottom)); }
  // In the font the label buttons show their texts in.
  void drawText(const RECT& box, const std::string& text, COLORREF color) override {
    painter.save();
    painter.setPen(ToQColor(color));
    painter.setFont(QApplication::font());
    painter.drawText(QRect(box.left, box.top, box.right - box.left, box.bottom - box.top), Qt::AlignCenter, QString::fromStdString(text));
    painter.restore();
  }

 private:
  bool hasVisiblePen() const { return pen && pen->style == PenStyle::Solid; }
  bool scaled() const { return ratio != 1.0; }
  // One pixel wide on an image of one device pixel a pixel: the painter's cosmetic pen.
  bool cosmeticPen() const { return pen->width <= 1 && !scaled(); }
  static QRgb ToRgb(COLORREF color) { return qRgb(GetRValue(color), GetGValue(color), GetBValue(color)); }

  void fillPixel(int x, int y, QRgb rgb) {
    if (x < 0 || y < 0) return;
    if (!scaled()) {
      if (x < width && y < height) pixelRow(y)[x] = rgb;
      return;
    }
    const int right = std::min(devicePixel(x + 1), width), bottom = std::min(devicePixel(y + 1), height);
    for (int row = devicePixel(y); row < bottom; ++row)
      for (int column = devicePixel(x); column < right; ++column) pixelRow(row)[column] = rgb;
  }

  // The box of the pattern's offsets; the offsets also as steps through the
  // pixel rows, kept in patternOffsets.
  QRect patternExtent(std::span<const POINT> pattern) {
    QRect extent(pattern.front().x, pattern.front().y, 1, 1);
    patternOffsets.clear();
    for (const POINT& offset : pattern) {
      extent |= QRect(offset.x, offset.y, 1, 1);
      patternOffsets.push_back(offset.y * stride / static_cast<qsizetype>(sizeof(QRgb)) + offset.x);
    }
    return extent;
  }
  QRgb* pixelRow(int row) const { return reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(row) * stride); }
  int devicePixel(int x) const { return static_cast<int>(std::floor(x * ratio)); }

  // At one device pixel a pixel, a line through pixel x lights pixel x. A
  // scaled stroke is as many device pixels wide as a pixel is, and runs
  // through the middle of the pixel's block, so that lines meet the points.
  QPointF strokeCentre() const { return scaled() ? QPointF(0.5, 0.5) : QPointF(); }

  // The box's right and bottom edges are outside the shape; an outline is
  // drawn on the box's inner edge, a fill alone covers the whole box.
  QRectF shapeRect(int left, int top, int right, int bottom) const {
    if (!hasVisiblePen()) return QRectF(left, top, right - left, bottom - top);
    return QRectF(left, top, right - left - 1, bottom - top - 1).translated(strokeCentre());
  }

  void applyPen() {
    if (!hasVisiblePen()) {
      painter.setPen(Qt::NoPen);
      return;
    }
    QPen qpen(ToQColor(pen->color));
    // Width 0 is Qt's cosmetic pen of one device pixel, whatever the scale.
    qpen.setWidth(cosmeticPen() ? 0 : std::max(pen->width, 1));
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(qpen);
  }
  void applyBrush() { painter.setBrush(brush ? QBrush(ToQColor(brush->color)) : QBrush(Qt::NoBrush)); }

  QImage& image;
  QPainter painter;
  uchar* bits;
  qsizetype stride;
  int width, height;
  HPEN pen;
  HBRUSH brush;
  QPoint position;
  qreal ratio;  // device pixels to a pixel
  std::vector<qsizetype> patternOffsets;
};

}  // namespace

std::unique_ptr<DeviceContext> MakeImageDC(QImage& image) { return std::make_unique<ImageDC>(image); }
