// The Qt platform's pictures: a bitmap drawn on an image like the window's
// backing image, and a PDF page painted from the records.
#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

#include "platform/qt/imagedc.h"
#include "platform/qt/qtplatform.h"
#include "platform/qt/recordpainter.h"

namespace {

PictureBytes BytesOf(const QByteArray& data) { return PictureBytes(data.begin(), data.end()); }

// A point is 1/72 inch, so this converts record units to the points in which the page size is
// given.
constexpr double kPointsPerPixel = 72.0 / kMetaUnitsPerInch;

}  // namespace

std::optional<PictureBytes> QtPlatform::pngPicture(int cx, int cy, int scale, const std::function<void(DeviceContext&)>& draw) {
  // At scale 2, a 400 by 300 picture gets 800 by 600 device pixels, while the drawing code keeps
  // using 400 by 300 coordinates. An image that cannot be made is null.
  QImage image(QSize(cx, cy) * scale, QImage::Format_RGB32);
  if (image.isNull()) return std::nullopt;
  image.setDevicePixelRatio(scale);
  image.fill(Qt::black);
  // The temporary context dies at the end of this statement, which ends its painter before the
  // image is saved.
  draw(*MakeImageDC(image));
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return std::nullopt;
  return BytesOf(data);
}

std::optional<PictureBytes> QtPlatform::pdfPicture(const std::vector<MetaRecord>& records, int cx, int cy) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner block destroys the writer before the buffer's bytes are returned, so the document
    // is complete by then.
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Quorda"));
    writer.setResolution(kMetaUnitsPerInch);
    writer.setPageSize(QPageSize(QSizeF(cx * kPointsPerPixel, cy * kPointsPerPixel), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&writer)) return std::nullopt;
    PaintRecords(painter, records);
    if (!painter.end()) return std::nullopt;
  }
  return BytesOf(data);
}
