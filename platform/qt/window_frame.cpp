#include "platform/qt/window_frame.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace kotari::qt {

QMargins WindowFrame::Of(const QWidget* window) {
  if (window && window->isVisible() && window->windowHandle()) {
    const QMargins measured = window->windowHandle()->frameMargins();
    // Frameless windows say nothing about the desktop's usual frame, nor does a window the
    // window manager has not framed yet (all margins 0): the estimate for windows not shown
    // yet stays the last real frame, so a dialog is centred by its outer size.
    if (!(window->windowFlags() & Qt::FramelessWindowHint) && !measured.isNull()) estimate_ = measured;
    return measured;
  }
  if (window && (window->windowFlags() & Qt::FramelessWindowHint)) return {};
  // Not shown yet: the frame of a window that is on screen is the best guess for its own.
  for (const QWidget* shown : QApplication::topLevelWidgets()) {
    if (shown == window || !shown->isVisible() || !shown->windowHandle() ||
        (shown->windowFlags() & Qt::FramelessWindowHint))
      continue;
    const QMargins measured = shown->windowHandle()->frameMargins();
    if (!measured.isNull()) {
      estimate_ = measured;
      break;
    }
  }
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
