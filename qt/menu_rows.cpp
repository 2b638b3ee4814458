/*
 * Places one QMenuBar per menu or command from left to right, starting a new row when the next
 * would pass the width. RowsAt counts the rows for a width that need not be applied yet, and
 * LayOut positions the items at the current one. Both must break rows alike, or the height from
 * heightForWidth no longer fits the rows.
 */
#include "qt/menu_rows.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace kotari::qt {

MenuRows::MenuRows(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Button);
}

QMenuBar* MenuRows::AddItem() {
  auto* item = new QMenuBar(this);
  item->setNativeMenuBar(false);
  items_.push_back(item);
  LayOut();
  updateGeometry();
  return item;
}

QMenu* MenuRows::addMenu(const QString& title) {
  QMenuBar* item = AddItem();
  QMenu* menu = item->addMenu(title);
  // AddItem laid the bar out while it was still empty; its title changes its width.
  LayOut();
  return menu;
}

void MenuRows::addAction(QAction* action) {
  AddItem()->addAction(action);
  LayOut();
}

QList<QAction*> MenuRows::TopActions() const {
  QList<QAction*> actions;
  for (const QMenuBar* item : items_) actions += item->actions();
  return actions;
}

int MenuRows::RowHeight() const {
  int height = 0;
  for (const QMenuBar* item : items_) height = std::max(height, item->sizeHint().height());
  if (height == 0) height = QMenuBar().sizeHint().height();
  return height;
}

int MenuRows::RowsAt(int width) const {
  int rows = 1, x = 0;
  for (const QMenuBar* item : items_) {
    const int w = item->sizeHint().width();
    // With x at 0 an item wider than the whole row stays put, so no row is left empty. Widths 60,
    // 50 and 40 at width 100 give two rows: 60, then 50 + 40.
    if (x > 0 && x + w > width) {
      ++rows;
      x = 0;
    }
    x += w;
  }
  return rows;
}

QSize MenuRows::sizeHint() const {
  int width = 0;
  for (const QMenuBar* item : items_) width += item->sizeHint().width();
  return {width, RowHeight()};
}

QSize MenuRows::minimumSizeHint() const {
  int width = 0;
  // Items can wrap, so the widest single one sets the limit.
  for (const QMenuBar* item : items_) width = std::max(width, item->sizeHint().width());
  return {width, RowHeight()};
}

void MenuRows::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  LayOut();
}

void MenuRows::LayOut() {
  const int row = RowHeight();
  int x = 0, y = 0;
  for (QMenuBar* item : items_) {
    const int w = item->sizeHint().width();
    if (x > 0 && x + w > width()) {
      x = 0;
      y += row;
    }
    item->setGeometry(x, y, w, row);
    x += w;
  }
}

}  // namespace kotari::qt
