/*
 * A child widget laid along the top of its window that draws icon and title itself and leaves the
 * boxes to tool buttons. It filters the window's events: a resize gives it the new width, and a
 * change of title, icon or activation repaints it. Its own resizeEvent then places the boxes and
 * sets titleEnd_, which paintEvent uses to cut the title short.
 */
#include "qt/window_caption.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QWindow>

namespace kotari::qt {
namespace {

constexpr int kHeight = 24, kButton = 20, kIcon = 16, kGap = 4;

}  // namespace

int WindowCaption::Height() { return kHeight; }

// A box the window does not have stays null, and each use of the two pointers checks for that.
WindowCaption::WindowCaption(QWidget* window, bool minimiseBox, bool closeBox)
    : QWidget(window),
      window_(window),
      minimise_(minimiseBox ? new QToolButton(this) : nullptr),
      close_(closeBox ? new QToolButton(this) : nullptr) {
  setObjectName(QStringLiteral("caption"));
  for (QToolButton* button : {minimise_, close_}) {
    if (!button) continue;
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(kButton, kButton);
  }
  if (minimise_) {
    minimise_->setObjectName(QStringLiteral("minimise"));
    minimise_->setIcon(style()->standardIcon(QStyle::SP_TitleBarMinButton));
    connect(minimise_, &QToolButton::clicked, this, [this] { window_->setWindowState(Qt::WindowMinimized); });
  }
  if (close_) {
    close_->setObjectName(QStringLiteral("close"));
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    // close() goes through the window's closeEvent, so the window can still refuse.
    connect(close_, &QToolButton::clicked, this, [this] { window_->close(); });
  }
  setGeometry(0, 0, window_->width(), kHeight);
  // The title, the active look and the width follow the window.
  window_->installEventFilter(this);
}

// The window's events are only observed and still reach the window. The title and icon are not
// stored here, as paintEvent reads them afresh.
bool WindowCaption::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ &&
      (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ActivationChange ||
       event->type() == QEvent::WindowIconChange))
    update();
  if (watched == window_ && event->type() == QEvent::Resize) setGeometry(0, 0, window_->width(), kHeight);
  return QWidget::eventFilter(watched, event);
}

// At width 200 the close box stands at x 176 and the minimise box at 154, and titleEnd_ becomes
// 152. Without a close box the minimise box takes 176.
void WindowCaption::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Right to left: the close box, then the minimise box.
  const int y = (height() - kButton) / 2;
  int right = width() - kGap;
  for (QToolButton* button : {close_, minimise_}) {
    if (!button) continue;
    button->move(right - kButton, y);
    right -= kButton + 2;
  }
  titleEnd_ = right;
}

void WindowCaption::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool active = window_->isActiveWindow();
  const QPalette::ColorGroup group = active ? QPalette::Active : QPalette::Inactive;
  p.fillRect(rect(), palette().color(group, QPalette::Highlight));
  const QPixmap icon = window_->windowIcon().pixmap(kIcon, kIcon);
  p.drawPixmap(kGap, (height() - kIcon) / 2, icon);
  // The title starts at 24, after the icon and a gap on each side of it. With titleEnd_ 152 it is
  // 124 wide and ends at 148, one gap before the end; longer titles get an ellipsis.
  const QRect text(kGap * 2 + kIcon, 0, titleEnd_ - kGap * 3 - kIcon, height());
  p.setPen(palette().color(group, QPalette::HighlightedText));
  QFont font = p.font();
  font.setBold(true);
  p.setFont(font);
  p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
             p.fontMetrics().elidedText(window_->windowTitle(), Qt::ElideRight, text.width()));
  // The line that parts the caption from the menu bar.
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(0, height() - 1, width(), height() - 1);
}

void WindowCaption::mousePressEvent(QMouseEvent* event) {
  // The window system moves the window; double clicks maximise nothing.
  if (event->button() == Qt::LeftButton && window_->windowHandle())
    window_->windowHandle()->startSystemMove();
  // Accepting keeps the press from passing on to the window underneath.
  event->accept();
}

}  // namespace kotari::qt
