#pragma once
// The main window's client area: shows the game's client buffer with one image blit per
// paint and hands mouse input to the game in client coordinates.

#include <QWidget>
#include <functional>

#include "graphics/surface.h"

namespace kotari::qt {

class ClientView : public QWidget {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void(const QRect&)> beforePaint;  // the game may draw into the buffer first
    std::function<void(int x, int y, unsigned keys)> mouseMove;
    std::function<void(int x, int y)> leftButtonUp;
    std::function<void(int x, int y)> rightButtonDown;
    std::function<void()> layoutChanged;  // the view's size changed
  };

  ClientView(QWidget* parent, const Surface* buffer);
  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
  void SetBuffer(const Surface* buffer) { buffer_ = buffer; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const Surface* buffer_;
  Handlers handlers_;
};

// Key flags of a mouse message from Qt's buttons and modifiers.
unsigned MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

}  // namespace kotari::qt
