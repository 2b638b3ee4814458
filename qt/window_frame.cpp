#include "qt/window_frame.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>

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

QPoint KeptOnScreen(const QRect& outer, const QList<QRect>& screens) {
  const QRect* best = nullptr;
  std::int64_t bestArea = 0, bestDistance = 0;
  for (const QRect& screen : screens) {
    const QRect common = screen.intersected(outer);
    const std::int64_t area = common.isEmpty() ? 0 : std::int64_t{common.width()} * common.height();
    // Apart from the screen: the squared gap between the two rectangles.
    const std::int64_t dx = std::max({0, screen.left() - outer.right(), outer.left() - screen.right()});
    const std::int64_t dy = std::max({0, screen.top() - outer.bottom(), outer.top() - screen.bottom()});
    const std::int64_t distance = dx * dx + dy * dy;
    if (!best || area > bestArea || (area == 0 && bestArea == 0 && distance < bestDistance)) {
      best = &screen;
      bestArea = area;
      bestDistance = distance;
    }
  }
  if (!best) return outer.topLeft();
  const int left = std::max(best->left(), std::min(outer.left(), best->right() + 1 - outer.width()));
  const int top = std::max(best->top(), std::min(outer.top(), best->bottom() + 1 - outer.height()));
  return {left, top};
}

}  // namespace kotari::qt
