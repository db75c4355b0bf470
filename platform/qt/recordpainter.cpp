#include "platform/qt/recordpainter.h"

#include <QPolygonF>

#include "platform/metafileplay.h"
#include "platform/qt/imagedc.h"

namespace {

class ShapePainter : public MetafileShapes {
 public:
  explicit ShapePainter(QPainter& painter) : painter(painter) {}

  void rectangle(double x, double y, double width, double height, const ShapeStyle& style) override {
    if (width <= 0 || height <= 0) return;
    use(style);
    painter.drawRect(QRectF(x, y, width, height));
  }
  void ellipse(double cx, double cy, double rx, double ry, const ShapeStyle& style) override {
    if (rx <= 0 || ry <= 0) return;
    use(style);
    painter.drawEllipse(QPointF(cx, cy), rx, ry);
  }
  void polyline(const std::vector<ShapePoint>& points, const ShapeStroke& stroke) override {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const ShapePoint& p : points) line << QPointF(p.x, p.y);
    use(ShapeStyle{stroke, std::nullopt});
    painter.drawPolyline(line);
  }
  void text(const ShapeText& t) override {
    QFont font(QString::fromStdString(t.face));
    font.setPixelSize(std::max(t.pixelSize, 1));
    painter.setFont(font);
    painter.setPen(ToQColor(t.color));
    painter.drawText(QRectF(t.box.left, t.box.top, t.box.right - t.box.left, t.box.bottom - t.box.top), Qt::AlignCenter,
                     QString::fromStdString(t.text));
  }

 private:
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
};

}  // namespace

void PaintRecords(QPainter& painter, const std::vector<MetaRecord>& records) {
  painter.setRenderHint(QPainter::Antialiasing, true);
  ShapePainter shapes(painter);
  PlayMetafile(records, shapes);
}
