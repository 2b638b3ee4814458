#include "qt/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "qt/client_view.h"
#include "qt/menu_rows.h"
#include "qt/program_icon.h"
#include "qt/window_caption.h"
#include "qt/window_hints.h"

namespace kotari::qt {

MainWindow::MainWindow(WindowFrame& frame, const Surface* buffer)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      frame_(frame),
      menuBar_(new MenuRows(this)),
      client_(new ClientView(this, buffer)) {
  setObjectName(QStringLiteral("Kotari32"));
  setWindowTitle(QStringLiteral("Kotari32"));
  setWindowIcon(ProgramIcon());
  if (WindowSystemPlaces()) {
    AskForFixedFrame(this, true, true);
  } else {
    // Wayland leaves the frame to the program, and the toolkit's frame always offers a
    // maximise box: the window draws its own caption instead (a frameless window has no
    // buttons of the toolkit's).
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    caption_ = new WindowCaption(this, true, true);
  }
  SetInnerSize(QSize(clientSize_.width(), clientSize_.height() + MenuBarHeight()));
}

bool MainWindow::WindowSystemPlaces() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

int MainWindow::CaptionHeight() const { return caption_ ? WindowCaption::Height() : 0; }

int MainWindow::MenuBarHeight() const { return menuBar_->heightForWidth(clientSize_.width()); }
int MainWindow::MenuRowHeight() const { return menuBar_->RowHeight(); }

void MainWindow::SetInnerSize(QSize inner) {
  // The menu rows at this width: a narrow window wraps them and grows by the rows it adds.
  const int menuHeight = menuBar_->heightForWidth(inner.width());
  inner = inner.expandedTo(QSize(1, menuHeight + 1));
  clientSize_ = QSize(inner.width(), inner.height() - menuHeight);
  // A fixed size, which the window system is told as equal least and largest sizes.
  setFixedSize(inner + QSize(0, CaptionHeight()));
  LayOut();
}

void MainWindow::LayOut() {
  const int menuHeight = MenuBarHeight(), top = CaptionHeight();
  if (caption_) caption_->setGeometry(0, 0, clientSize_.width(), top);
  menuBar_->setGeometry(0, top, clientSize_.width(), menuHeight);
  client_->setGeometry(0, top + menuHeight, clientSize_.width(), clientSize_.height());
}

void MainWindow::KeepClientSize() {
  SetInnerSize(QSize(clientSize_.width(), clientSize_.height() + MenuBarHeight()));
}

QRect MainWindow::OuterRect() {
  const QRect outer = frame_.OuterRect(this);
  // Where windows have no place the program knows, the stored place stands, for the next
  // start on a desktop that has one.
  if (!WindowSystemPlaces()) return QRect(askedAt_, outer.size());
  return outer;
}

void MainWindow::ResizeOuter(int outerWidth, int outerHeight) {
  // The own caption counts as frame, as the window system's would.
  const QMargins m = frame_.Of(this) + QMargins(0, CaptionHeight(), 0, 0);
  SetInnerSize(QSize(outerWidth - m.left() - m.right(), outerHeight - m.top() - m.bottom()));
}

void MainWindow::PlaceOuter(int left, int top, int outerWidth, int outerHeight) {
  ResizeOuter(outerWidth, outerHeight);
  placed_ = true;
  askedAt_ = QPoint(left, top);
  if (!WindowSystemPlaces()) return;
  pendingFrameAt_ = OnScreen(askedAt_);
  move(pendingFrameAt_);
  framePending_ = true;
  frameChecks_ = 0;
  KeepPlacedFrame();
}

QPoint MainWindow::OnScreen(QPoint frameAt) {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.push_back(screen->availableGeometry());
  return KeptOnScreen(QRect(frameAt, OuterRect().size()), screens);
}

void MainWindow::KeepPlacedFrame() {
  if (!framePending_ || !isVisible() || !windowHandle()) return;
  const QMargins m = windowHandle()->frameMargins();
  if (m.isNull()) {
    // Not framed yet, and framing moves nothing the widget hears of: look again shortly,
    // for ten seconds at most (a desktop without frames never reports one; a busy window
    // manager may take seconds to frame a new window).
    if (!checkScheduled_ && ++frameChecks_ < 500) {
      checkScheduled_ = true;
      QTimer::singleShot(20, this, [this] {
        checkScheduled_ = false;
        KeepPlacedFrame();
      });
    }
    return;
  }
  framePending_ = false;
  // With the real frame the window may reach past the screen's edge.
  pendingFrameAt_ = OnScreen(pendingFrameAt_);
  // The client's own place (frame excluded) is what every window system honours.
  const QPoint clientAt = pendingFrameAt_ + QPoint(m.left(), m.top());
  if (geometry().topLeft() != clientAt) setGeometry(QRect(clientAt, geometry().size()));
}

void MainWindow::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  // Wayland lets no program take the focus for itself.
  if (!WindowSystemPlaces()) return;
  activateWindow();
  if (windowHandle()) windowHandle()->requestActivate();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The window stays; the game's close handling ends the loop when it is done.
  event->ignore();
  if (handlers_.close) handlers_.close();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    if (handlers_.activate) handlers_.activate(isActiveWindow());
  } else if (event->type() == QEvent::WindowStateChange) {
    const bool minimised = isMinimized();
    if (minimised && !wasMinimised_ && handlers_.minimised) handlers_.minimised();
    if (!minimised && wasMinimised_ && handlers_.restored) handlers_.restored();
    wasMinimised_ = minimised;
  }
}

void MainWindow::showEvent(QShowEvent* event) {
  if (framePending_) {
    // Fitted around the board since it was placed: the whole window stays on the screen.
    const QPoint at = OnScreen(pendingFrameAt_);
    if (at != pendingFrameAt_) {
      pendingFrameAt_ = at;
      move(at);
    }
  }
  if (!placed_ && !testAttribute(Qt::WA_Moved) && WindowSystemPlaces()) {
    // A first show without a stored place: centred on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect outer = OuterRect();
      const QRect avail = screen->availableGeometry();
      move(avail.left() + std::max(0, (avail.width() - outer.width()) / 2),
           avail.top() + std::max(0, (avail.height() - outer.height()) / 2));
    }
    placed_ = true;
  }
  QWidget::showEvent(event);
}

bool MainWindow::event(QEvent* event) {
  // Once the window manager has framed the window, its real frame replaces the estimate;
  // the client size stays what the game asked for.
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show) {
    frame_.Of(this);
    KeepPlacedFrame();
  }
  return handled;
}

}  // namespace kotari::qt
