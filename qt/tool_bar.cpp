/*
 * Buttons are built from an image strip and kept in a map by command number, and that map serves
 * enabling, lookup and tips. Clicks, right clicks and tip requests end in the callbacks of
 * handlers_, which are looked up when the event comes, so they may be set before or after the
 * buttons. The bar watches its buttons and the counter through one event filter, because the mouse
 * events over them go to those children and not to the bar.
 */
#include "qt/tool_bar.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>

#include "qt/translation.h"

namespace kotari::qt {
namespace {

constexpr int kButtonSize = 20;
constexpr int kImageSize = 16;
constexpr int kSeparatorWidth = 8;
constexpr int kButtonTop = 4;

// Cuts picture number index from the strip: index 2 needs a width of at least 48 and takes x 32 to
// 47. A strip that is too small gives a null pixmap, and the button then has no picture.
QPixmap StripImage(const Surface& strip, int index) {
  if (strip.width < (index + 1) * kImageSize || strip.height < kImageSize ||
      strip.pixels.size() < static_cast<std::size_t>(strip.width) * strip.height)
    return {};
  const QImage whole(reinterpret_cast<const uchar*>(strip.pixels.data()), strip.width, strip.height,
                     static_cast<qsizetype>(strip.width) * 4, QImage::Format_ARGB32);
  // QImage only wraps the strip's pixels; copy() makes the cell independent of them, so the strip
  // need not outlive this call.
  return QPixmap::fromImage(whole.copy(index * kImageSize, 0, kImageSize, kImageSize));
}

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QWidget(parent), counter_(new QLineEdit(this)) {
  // Mouse moves over the bar are the bar's, not the board's underneath.
  setAttribute(Qt::WA_NoMousePropagation);
  setAutoFillBackground(true);
  counter_->setReadOnly(true);
  // Neither the counter nor the buttons take the focus, so a click here leaves the keyboard where
  // it was.
  counter_->setFocusPolicy(Qt::NoFocus);
  counter_->setContextMenuPolicy(Qt::NoContextMenu);
  QFont font = counter_->font();
  font.setPixelSize(12);
  counter_->setFont(font);
  counter_->installEventFilter(this);
  // A child hidden explicitly stays hidden when its parent is shown, so the bar appears only once
  // it is shown itself.
  hide();
}

void ToolBar::SetButtons(const Surface& images, std::span<const ToolButtonDef> buttons) {
  for (auto& [command, button] : buttons_) delete button;
  buttons_.clear();
  int x = 0;
  for (const ToolButtonDef& def : buttons) {
    // A separator is just an 8 pixel gap: button, separator, button stand at x 0, 20 and 28 less
    // the gap's own start, so the second button is at 28.
    if (def.command == 0 || def.image < 0) {
      x += kSeparatorWidth;
      continue;
    }
    auto* button = new QToolButton(this);
    button->setIcon(QIcon(StripImage(images, def.image)));
    button->setIconSize(QSize(kImageSize, kImageSize));
    button->setGeometry(x, kButtonTop, kButtonSize, kButtonSize);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(false);
    button->installEventFilter(this);
    const int command = def.command;
    connect(button, &QToolButton::clicked, this, [this, command] {
      if (handlers_.command) handlers_.command(command);
    });
    // Children made after their parent became visible stay hidden until they are shown.
    button->show();
    buttons_[command] = button;
    x += kButtonSize;
  }
}

void ToolBar::EnableButton(int command, bool enabled) {
  if (QToolButton* button = Button(command)) button->setEnabled(enabled);
}

QToolButton* ToolBar::Button(int command) const {
  auto it = buttons_.find(command);
  return it == buttons_.end() ? nullptr : it->second;
}

// A counter at y 6 with height 24 makes the bar 31 high; at y 4 with height 20 the sum is 25 and
// the minimum of 28 holds. Negative sizes count as 0 for the counter.
void ToolBar::PlaceMoveCounter(int x, int y, int width, int height) {
  counter_->setGeometry(x, y, std::max(0, width), std::max(0, height));
  // The bar grows to hold the counter, whatever the menu bar's height made of its place.
  height_ = std::max(28, y + height + 1);
  resize(this->width(), height_);
}

void ToolBar::SetMoveCounterText(const QString& text) {
  counter_->setText(text);
  // setText leaves the cursor at the end, which would scroll a long text; position 0 keeps its
  // beginning in view.
  counter_->setCursorPosition(0);
}

bool ToolBar::ShowTip(QToolButton* button, const QPoint& globalPos) {
  // SetButtons gives no button command 0, so 0 can mean that the button was not found.
  int command = 0;
  for (auto& [id, b] : buttons_)
    if (b == button) command = id;
  // Asked at the moment the tip shows: the Redo tip also previews the group Redo removes.
  const std::string text = handlers_.toolTip && command ? handlers_.toolTip(command) : std::string();
  if (text.empty()) {
    QToolTip::hideText();
    return true;
  }
  QToolTip::showText(globalPos, Shown(text), button);
  return true;
}

bool ToolBar::event(QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    if (handlers_.rightClick) handlers_.rightClick();
    return true;
  }
  return QWidget::event(event);
}

bool ToolBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    if (auto* button = qobject_cast<QToolButton*>(watched))
      return ShowTip(button, static_cast<QHelpEvent*>(event)->globalPos());
  }
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
    if (handlers_.rightClick) handlers_.rightClick();
    // Consumed here, or the release could travel on to the bar and event() would report the same
    // click again.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void ToolBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  // The etched line along the top edge separates the bar from the menu bar.
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(0, 0, width(), 0);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawLine(0, 1, width(), 1);
}

}  // namespace kotari::qt
