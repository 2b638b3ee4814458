#pragma once
// The main window's own caption where the window system leaves the frame to the program
// (Wayland): the program icon, the title, a minimise box and a close box, and a drag on it
// moves the window. No maximise box and no resizing edges, as on the X11 frame.

#include <QWidget>

class QToolButton;

namespace kotari::qt {

class WindowCaption : public QWidget {
  Q_OBJECT
 public:
  explicit WindowCaption(QWidget* window);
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
};

}  // namespace kotari::qt
