/*
 * Shows a window from a backing image and turns its Qt events into messages for the window
 * procedure. A resize replaces the image, sends WM_SIZE and marks the window invalid; the next
 * paint event then lets the procedure redraw through WM_PAINT before the image goes to the screen.
 */
#include "platform/qt/procwidget.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/messages.h"
#include "platform/qt/imagedc.h"
#include "platform/qt/qtplatform.h"

ProcWidget::ProcWidget(QtPlatform& platform, HWND handle, QWidget* parent)
    : QWidget(parent), platform(platform), handle(handle) {
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void ProcWidget::eraseBackground() { backing().fill(ToQColor(background)); }

// At the screen's resolution, so that a scaled screen shows sharp points
// and lines; the program draws in pixels all the same.
QImage ProcWidget::blankImage(QSize pixels) const {
  const qreal ratio = devicePixelRatioF();
  // An empty size would give a null image, hence at least one pixel each way. At ratio 1.5, 200 by
  // 100 becomes 300 by 150 device pixels.
  QImage blank(pixels.expandedTo(QSize(1, 1)) * ratio, QImage::Format_RGB32);
  blank.setDevicePixelRatio(ratio);
  blank.fill(ToQColor(background));
  return blank;
}

QImage& ProcWidget::backing() {
  if (image.isNull()) image = blankImage(size());
  return image;
}

void ProcWidget::paintEvent(QPaintEvent*) {
  // The procedure draws into the image, so it must finish before the copy below. The painting flag
  // keeps a paint event that arrives between beginPaint and endPaint from starting a second
  // WM_PAINT.
  if (invalid && !painting) platform.sendMessage(handle, WM_PAINT, 0, 0);
  QPainter painter(this);
  painter.drawImage(0, 0, image);
}

void ProcWidget::resizeEvent(QResizeEvent* event) {
  image = blankImage(event->size());
  // Sent after the image is replaced, so that drawing done in answer lands in the new one.
  platform.sendMessage(handle, WM_SIZE, 0, MAKELONG(width(), height()));
  invalid = true;
  update();
}

namespace {

WPARAM KeyAndButtonState(QMouseEvent* event) {
  WPARAM state = 0;
  if (event->buttons() & Qt::LeftButton) state |= MK_LBUTTON;
  if (event->buttons() & Qt::RightButton) state |= MK_RBUTTON;
  if (event->modifiers() & Qt::ShiftModifier) state |= MK_SHIFT;
  if (event->modifiers() & Qt::ControlModifier) state |= MK_CONTROL;
  return state;
}

}  // namespace

void ProcWidget::sendMouse(UINT msg, QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  platform.sendMessage(handle, msg, KeyAndButtonState(event), MAKELONG(p.x(), p.y()));
}

void ProcWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) sendMouse(WM_LBUTTONDOWN, event);
  if (event->button() == Qt::RightButton) sendMouse(WM_RBUTTONDOWN, event);
}

void ProcWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) sendMouse(WM_LBUTTONUP, event);
  if (event->button() == Qt::RightButton) sendMouse(WM_RBUTTONUP, event);
}

void ProcWidget::mouseMoveEvent(QMouseEvent* event) { sendMouse(WM_MOUSEMOVE, event); }

// A second press arriving fast is still a press: the editing code counts
// presses, not double clicks.
void ProcWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ProcWidget::contextMenuEvent(QContextMenuEvent* event) { platform.showContextMenu(handle, event->globalPos()); }
