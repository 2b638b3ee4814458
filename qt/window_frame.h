#pragma once
// The frame the window manager adds around top-level windows. Before a window is shown
// its frame is unknown, so the last frame measured (or a sensible guess) stands in.

#include <QList>
#include <QMargins>
#include <QRect>

class QWidget;

namespace kotari::qt {

class WindowFrame {
 public:
  // The frame of `window`: measured when it is on screen, else the estimate.
  QMargins Of(const QWidget* window);
  // Outer rectangle (frame included) of a top-level widget, screen coordinates.
  QRect OuterRect(const QWidget* window);
  QMargins Estimate() const { return estimate_; }

 private:
  QMargins estimate_{4, 26, 4, 4};
};

// Where a window's outer rectangle `outer` stands whole on the screen (of the available areas
// `screens`) that holds most of it, or on the one nearest to it when none holds any: moved as
// little as that takes. A window larger than the screen keeps its top-left corner on it.
QPoint KeptOnScreen(const QRect& outer, const QList<QRect>& screens);

}  // namespace kotari::qt
