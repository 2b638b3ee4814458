#pragma once
// A window's own caption where the window system leaves the frame to the program (Wayland):
// the program icon, the title, a minimise box and a close box (each where the window has
// one), and a drag on it moves the window. No maximise box and no resizing edges, as on the
// X11 frame. It spans the window's width at its top.

#include <QWidget>

class QToolButton;

namespace kotari::qt {

class WindowCaption : public QWidget {
  Q_OBJECT
 public:
  WindowCaption(QWidget* window, bool minimiseBox, bool closeBox);
  static int Height();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QToolButton* minimise_;
  QToolButton* close_;
  int titleEnd_ = 0;  // where the boxes begin
};

}  // namespace kotari::qt
