// The Qt platform's clipboard: one QMimeData per copy, offering the data
// under every MIME type the other programs of the desktop ask for.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPixmap>
#include <QStringList>

#include "platform/qt/qtplatform.h"

namespace {

// The types a copy offers besides its text, which Qt's own text type
// carries with its UTF-8 and X11 string targets.
QStringList WrittenTypes(ClipFormat format) {
  switch (format) {
    case ClipFormat::Text: return {};
    case ClipFormat::Wave: return {"audio/wav", "audio/x-wav"};
    case ClipFormat::Metafile: return {"image/x-wmf", "image/wmf"};
  }
  return {};
}

// A paste also takes the other names the desktop's MIME database knows.
QStringList ReadTypes(ClipFormat format) {
  if (format == ClipFormat::Wave) return WrittenTypes(format) << "audio/vnd.wave";
  if (format == ClipFormat::Metafile) return WrittenTypes(format) << "application/x-wmf" << "application/x-msmetafile";
  return {};
}

QString OfferedType(const QMimeData* mime, ClipFormat format) {
  if (!mime) return {};
  if (format == ClipFormat::Text) return mime->hasText() ? QStringLiteral("text/plain") : QString();
  for (const QString& type : ReadTypes(format))
    if (mime->hasFormat(type)) return type;
  return {};
}

}  // namespace

bool QtPlatform::setClipboardData(ClipFormat format, std::span<const unsigned char> bytes) {
  QClipboard* board = QGuiApplication::clipboard();
  if (!board) return false;
  const QByteArray data(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
  auto* mime = new QMimeData;
  if (format == ClipFormat::Text) {
    mime->setText(QString::fromUtf8(data));
  } else {
    for (const QString& type : WrittenTypes(format)) mime->setData(type, data);
  }
  board->setMimeData(mime);
  return true;
}

bool QtPlatform::setClipboardBitmap(HWND window) {
  QWidget* client = widget(window);
  QClipboard* board = QGuiApplication::clipboard();
  if (!client || !board) return false;
  const QImage picture = client->grab().toImage();
  if (picture.isNull()) return false;
  board->setImage(picture);
  return true;
}

bool QtPlatform::isClipboardFormatAvailable(ClipFormat format) const {
  const QClipboard* board = QGuiApplication::clipboard();
  return board && !OfferedType(board->mimeData(), format).isEmpty();
}

std::optional<ClipBytes> QtPlatform::getClipboardData(ClipFormat format) const {
  const QClipboard* board = QGuiApplication::clipboard();
  const QMimeData* mime = board ? board->mimeData() : nullptr;
  const QString type = OfferedType(mime, format);
  if (type.isEmpty()) return std::nullopt;
  const QByteArray data = format == ClipFormat::Text ? mime->text().toUtf8() : mime->data(type);
  return ClipBytes(data.begin(), data.end());
}
