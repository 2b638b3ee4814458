/*
 * Paints tabbed list items in columns: the style draws the item with its text removed, then the
 * pieces between the tabs are drawn over it one by one. The running x is in pixels from the text's
 * left edge; it grows by each piece's width and then jumps to what NextStop returns. Text without
 * a tab is left to the base class.
 */
#include "qt/tab_stop_delegate.h"

#include <QApplication>
#include <QPainter>

namespace kotari::qt {

TabStopDelegate::TabStopDelegate(QObject* parent, int defaultStop)
    : QStyledItemDelegate(parent), defaultStop_(std::max(1, defaultStop)) {}

int TabStopDelegate::NextStop(int x) const {
  // The stops must ascend, as the first one beyond x is taken. Text that ends exactly on a stop
  // moves on to the next.
  for (int stop : stops_)
    if (stop > x) return stop;
  // Past the last stop (or none set) the stops repeat at the last interval.
  const int step = stops_.size() == 1 ? stops_[0] : defaultStop_;
  if (stops_.size() >= 2) {
    const int last = stops_.back();
    const int interval = std::max(1, last - stops_[stops_.size() - 2]);
    // With stops 40 and 100 the interval is 60, so x = 130 gives 100 + (30 / 60 + 1) * 60 = 160.
    return last + ((x - last) / interval + 1) * interval;
  }
  return (x / step + 1) * step;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  const QString text = index.data(Qt::DisplayRole).toString();
  if (!text.contains(QLatin1Char('\t'))) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  opt.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

  painter->save();
  painter->setFont(opt.font);
  const bool selected = opt.state & QStyle::State_Selected;
  painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  const QRect area = opt.rect.adjusted(2, 0, -1, 0);
  const QFontMetrics metrics(opt.font);
  int x = 0;
  const QStringList pieces = text.split(QLatin1Char('\t'));
  for (int i = 0; i < pieces.size(); ++i) {
    if (i > 0) x = NextStop(x);
    if (x >= area.width()) break;
    painter->drawText(QRect(area.left() + x, area.top(), area.width() - x, area.height()),
                      Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, pieces[i]);
    x += metrics.horizontalAdvance(pieces[i]);
  }
  painter->restore();
}

}  // namespace kotari::qt
