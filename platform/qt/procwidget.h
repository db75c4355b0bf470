// A window with a procedure: its client area is a backing image that the
// procedure draws into, in or out of a paint request, and its Qt events
// (size, paint, mouse) become the procedure's messages.
#pragma once
#include <QImage>
#include <QWidget>

#include "platform/types.h"

class QtPlatform;

class ProcWidget : public QWidget {
  Q_OBJECT
 public:
  ProcWidget(QtPlatform& platform, HWND handle, QWidget* parent);

  QImage image;
  COLORREF background = 0;
  bool invalid = true;
  bool painting = false;

  void eraseBackground();
  // The backing image, made to the widget's size when it has none yet.
  QImage& backing();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void sendMouse(UINT msg, QMouseEvent* event);
  QImage blankImage(QSize pixels) const;
  QtPlatform& platform;
  HWND handle;
};
