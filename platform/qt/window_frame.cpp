#include "platform/qt/window_frame.h"

#include <QWidget>
#include <QWindow>

namespace kotari::qt {

QMargins WindowFrame::Of(const QWidget* window) {
  if (window && window->isVisible() && window->windowHandle()) {
    const QMargins measured = window->windowHandle()->frameMargins();
    // Frameless windows say nothing about the desktop's usual frame.
    if (!(window->windowFlags() & Qt::FramelessWindowHint)) estimate_ = measured;
    return measured;
  }
  if (window && (window->windowFlags() & Qt::FramelessWindowHint)) return {};
  return estimate_;
}

QRect WindowFrame::OuterRect(const QWidget* window) {
  const QMargins m = Of(window);
  const QRect inner = window->geometry();
  if (window->isVisible()) return inner.marginsAdded(m);
  // A hidden window's position is where its frame will start (as move() places windows).
  return QRect(inner.topLeft(), inner.size().grownBy(m));
}

}  // namespace kotari::qt
