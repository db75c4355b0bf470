#include "platform/qt/recordpainter.h"

#include <QPolygonF>
#include <cmath>
#include <cstdint>
#include <unordered_set>

#include "platform/metafileplay.h"
#include "platform/qt/imagedc.h"

namespace {

// The filled circles of one size and colour in a row (the points of a
// graph) go to the painter at once, as round dots of a pen as wide as the
// circle: a PDF page writes two numbers for each instead of the curves of
// a circle, many times faster, and they look the same. A dot on one that is
// already there changes nothing, so it is left out; a dense graph has many.
class ShapePainter : public MetafileShapes {
 public:
  explicit ShapePainter(QPainter& painter) : painter(painter) {}
  ~ShapePainter() override { flush(); }

  void rectangle(double x, double y, double width, double height, const ShapeStyle& style) override {
    if (width <= 0 || height <= 0) return;
    flush();
    use(style);
    painter.drawRect(QRectF(x, y, width, height));
  }
  void ellipse(double cx, double cy, double rx, double ry, const ShapeStyle& style) override {
    if (rx <= 0 || ry <= 0) return;
    if (rx != ry || style.stroke || !style.fill) {
      flush();
      use(style);
      painter.drawEllipse(QPointF(cx, cy), rx, ry);
      return;
    }
    if (!dots.isEmpty() && (*style.fill != dotColour || rx != dotRadius)) flush();
    dotColour = *style.fill;
    dotRadius = rx;
    // Centres fall on half pixels.
    const auto key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::lround(2 * cx))) << 32) |
                     static_cast<std::uint32_t>(std::lround(2 * cy));
    if (dotCentres.insert(key).second) dots << QPointF(cx, cy);
  }
  void polyline(const std::vector<ShapePoint>& points, const ShapeStroke& stroke) override {
    flush();
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const ShapePoint& p : points) line << QPointF(p.x, p.y);
    use(ShapeStyle{stroke, std::nullopt});
    painter.drawPolyline(line);
  }
  void text(const ShapeText& t) override {
    flush();
    QFont font(QString::fromStdString(t.face));
    font.setPixelSize(std::max(t.pixelSize, 1));
    painter.setFont(font);
    painter.setPen(ToQColor(t.color));
    painter.drawText(QRectF(t.box.left, t.box.top, t.box.right - t.box.left, t.box.bottom - t.box.top), Qt::AlignCenter,
                     QString::fromStdString(t.text));
  }

 private:
  void flush() {
    if (dots.isEmpty()) return;
    QPen pen(ToQColor(dotColour), 2 * dotRadius);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawPoints(dots);
    dots.clear();
    dotCentres.clear();
  }

  void use(const ShapeStyle& style) {
    if (style.stroke) {
      QPen pen(ToQColor(style.stroke->color), style.stroke->width);
      pen.setCapStyle(Qt::RoundCap);
      pen.setJoinStyle(Qt::RoundJoin);
      painter.setPen(pen);
    } else {
      painter.setPen(Qt::NoPen);
    }
    painter.setBrush(style.fill ? QBrush(ToQColor(*style.fill)) : QBrush(Qt::NoBrush));
  }

  QPainter& painter;
  QPolygonF dots;
  std::unordered_set<std::uint64_t> dotCentres;
  COLORREF dotColour = 0;
  double dotRadius = 0;
};

}  // namespace

void PaintRecords(QPainter& painter, const std::vector<MetaRecord>& records) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  ShapePainter shapes(painter);
  PlayMetafile(records, shapes);
  // The shapes' destructor paints what is left before the caller ends the painter.
}
