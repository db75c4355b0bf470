#include "platform/qt/imagedc.h"

#include <QPainter>

QColor ToQColor(COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); }

COLORREF FromQColor(QColor color) { return RGB(color.red(), color.green(), color.blue()); }

namespace {

class ImageDC : public DeviceContext {
 public:
  // The painter holds the image detached for as long as the context lives,
  // so its pixels stay where they are.
  explicit ImageDC(QImage& image)
      : image(image), painter(&image), bits(image.bits()), stride(image.bytesPerLine()), width(image.width()),
        height(image.height()) {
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
  // single pixels, far too many to send through the painter one by one.
  void setPixel(int x, int y, COLORREF color) override {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    reinterpret_cast<QRgb*>(bits + static_cast<qsizetype>(y) * stride)[x] =
        qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
  }
  void moveTo(int x, int y) override { position = QPoint(x, y); }
  void lineTo(int x, int y) override {
    const QPoint to(x, y);
    if (hasVisiblePen()) painter.drawLine(position, to);
    position = to;
  }
  void ellipse(int left, int top, int right, int bottom) override { painter.drawEllipse(shapeRect(left, top, right, bottom)); }
  void rectangle(int left, int top, int right, int bottom) override { painter.drawRect(shapeRect(left, top, right, bottom)); }

 private:
  bool hasVisiblePen() const { return pen && pen->style == PenStyle::Solid; }

  // The box's right and bottom edges are outside the shape; an outline is
  // drawn on the box's inner edge, a fill alone covers the whole box.
  QRectF shapeRect(int left, int top, int right, int bottom) const {
    const int inset = hasVisiblePen() ? 1 : 0;
    return QRectF(left, top, right - left - inset, bottom - top - inset);
  }

  void applyPen() {
    if (!hasVisiblePen()) {
      painter.setPen(Qt::NoPen);
      return;
    }
    QPen qpen(ToQColor(pen->color));
    qpen.setWidth(pen->width <= 1 ? 0 : pen->width);  // width 0 is Qt's one-pixel cosmetic pen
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
};

}  // namespace

std::unique_ptr<DeviceContext> MakeImageDC(QImage& image) { return std::make_unique<ImageDC>(image); }
