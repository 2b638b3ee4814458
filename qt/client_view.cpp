#include "qt/client_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "desktop/platform.h"

namespace kotari::qt {

unsigned MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  unsigned keys = 0;
  if (buttons & Qt::LeftButton) keys |= kKeyLeftButton;
  if (buttons & Qt::RightButton) keys |= kKeyRightButton;
  if (buttons & Qt::MiddleButton) keys |= kKeyMiddleButton;
  if (modifiers & Qt::ShiftModifier) keys |= kKeyShift;
  if (modifiers & Qt::ControlModifier) keys |= kKeyControl;
  return keys;
}

ClientView::ClientView(QWidget* parent, const Surface* buffer) : QWidget(parent), buffer_(buffer) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel comes from the buffer or the face fill
  setAutoFillBackground(false);
}

void ClientView::paintEvent(QPaintEvent* event) {
  const QRect area = event->rect();
  if (handlers_.beforePaint) handlers_.beforePaint(area);
  QPainter painter(this);
  const Surface* s = buffer_;
  const QRect bufferRect = s ? QRect(0, 0, s->width, s->height) : QRect();
  if (!bufferRect.contains(area)) painter.fillRect(area, QColor::fromRgb(kButtonFace));
  const QRect part = area & bufferRect;
  if (part.isEmpty() || s->pixels.size() < static_cast<std::size_t>(s->width) * s->height) return;
  // The buffer's pixels are opaque 0xAARRGGBB words: shown as RGB32, Qt copies them straight
  // into the backing store. Drawn at one image pixel per logical pixel, no smoothing.
  const QImage image(reinterpret_cast<const uchar*>(s->pixels.data()), s->width, s->height,
                     static_cast<qsizetype>(s->width) * 4, QImage::Format_RGB32);
  painter.drawImage(part.topLeft(), image, part);
}

void ClientView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A held button keeps the moves coming after the pointer left the window; those are over
  // the menu, the frame or another window, not the board.
  if (handlers_.mouseMove && rect().contains(at))
    handlers_.mouseMove(at.x(), at.y(), MouseKeyFlags(event->buttons(), event->modifiers()));
}

void ClientView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton && handlers_.rightButtonDown) {
    const QPoint at = event->position().toPoint();
    handlers_.rightButtonDown(at.x(), at.y());
  }
}

void ClientView::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // A release after dragging out of the window belongs to whatever is there, not the board.
  if (event->button() == Qt::LeftButton && handlers_.leftButtonUp && rect().contains(at))
    handlers_.leftButtonUp(at.x(), at.y());
}

void ClientView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (handlers_.layoutChanged) handlers_.layoutChanged();
}

}  // namespace kotari::qt
