#include "platform/qt/imagedc.h"

#include <QApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

COLORREF FromQColor(QColor color) { return RGB(color.red(), color.green(), color.blue()); }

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
  void setPixel(int x, int y, COLORREF color) override {
    if (x < 0 || y < 0) return;
    const QRgb rgb = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
    if (!scaled()) {
      if (x < width && y < height) pixelRow(y)[x] = rgb;
      return;
    }
    const int right = std::min(devicePixel(x + 1), width), bottom = std::min(devicePixel(y + 1), height);
    for (int row = devicePixel(y); row < bottom; ++row)
      for (int column = devicePixel(x); column < right; ++column) pixelRow(row)[column] = rgb;
  }
  void moveTo(int x, int y) override { position = QPoint(x, y); }
  void lineTo(int x, int y) override {
    const QPoint to(x, y);
    if (hasVisiblePen()) painter.drawLine(QPointF(position) + strokeCentre(), QPointF(to) + strokeCentre());
    position = to;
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
    qpen.setWidth(pen->width <= 1 && !scaled() ? 0 : std::max(pen->width, 1));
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
};

}  // namespace

std::unique_ptr<DeviceContext> MakeImageDC(QImage& image) { return std::make_unique<ImageDC>(image); }
