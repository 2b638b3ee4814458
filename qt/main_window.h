#pragma once
// The main window: a fixed-size top-level window with caption, system menu and minimise
// box, the menu bar at the top and the client view below it. Its size is set in outer
// (frame-included) terms, as the game measures windows.

#include <QWidget>
#include <functional>

#include "graphics/surface.h"
#include "qt/window_frame.h"

namespace kotari::qt {

class ClientView;
class MenuRows;
class WindowCaption;

class MainWindow : public QWidget {
  Q_OBJECT
 public:
  struct Handlers {
    std::function<void()> close;
    std::function<void(bool active)> activate;  // also: inactive means focus lost
    std::function<void()> minimised;
    std::function<void()> restored;
  };

  MainWindow(WindowFrame& frame, const Surface* buffer);
  void SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

  MenuRows* MenuBar() const { return menuBar_; }
  ClientView* Client() const { return client_; }
  // All rows of the menu bar at the window's width, and one row.
  int MenuBarHeight() const;
  int MenuRowHeight() const;

  QRect OuterRect();
  QSize ClientSize() const { return clientSize_; }
  void ResizeOuter(int outerWidth, int outerHeight);
  void PlaceOuter(int left, int top, int outerWidth, int outerHeight);
  // After the menu bar changed its height: same client size, window grows or shrinks.
  void KeepClientSize();
  // Un-minimise, raise and activate: what a second start asks for.
  void BringToFront();
  // False where the window system places windows itself and frames none (Wayland): the
  // window then keeps its stored place unused and draws its own caption.
  static bool WindowSystemPlaces();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void SetInnerSize(QSize inner);
  void LayOut();
  void KeepPlacedFrame();
  int CaptionHeight() const;
  // The top-left corner that keeps the whole outer frame on a screen, from `frameAt`.
  QPoint OnScreen(QPoint frameAt);

  WindowFrame& frame_;
  Handlers handlers_;
  MenuRows* menuBar_;
  ClientView* client_;
  WindowCaption* caption_ = nullptr;
  // The outer frame's place the settings asked for.
  QPoint askedAt_{10, 10};
  QSize clientSize_{516, 455};
  bool placed_ = false;
  bool wasMinimised_ = false;
  // Where the outer frame was asked to stand while the window was not framed yet: a window
  // manager that places the client there instead is corrected once the frame is known.
  bool framePending_ = false;
  QPoint pendingFrameAt_;
  int frameChecks_ = 0;
  bool checkScheduled_ = false;
};

}  // namespace kotari::qt
