#pragma once
// The main window's menu bar, wrapped onto as many rows as the window's width needs, as
// classic desktops wrap theirs: at any width every menu stays on the bar, one click away,
// and the window grows by the rows it takes.

#include <QWidget>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace kotari::qt {

class MenuRows : public QWidget {
  Q_OBJECT
 public:
  explicit MenuRows(QWidget* parent);

  // A menu of its own on the bar, after the others.
  QMenu* addMenu(const QString& title);
  // A command right on the bar.
  void addAction(QAction* action);
  // Nothing to show between menus that sit in rows.
  void addSeparator() {}

  // One row, as the system's menu height; the bar's height at a width is RowsAt x this.
  int RowHeight() const;
  int RowsAt(int width) const;
  // The menus and commands on the bar, in order, and the bar that holds each.
  QList<QAction*> TopActions() const;
  const std::vector<QMenuBar*>& Items() const { return items_; }

  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return RowsAt(width) * RowHeight(); }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QMenuBar* AddItem();
  void LayOut();

  // One menu bar per menu: each keeps its own look, mnemonic and opening, and the rows
  // only place them.
  std::vector<QMenuBar*> items_;
};

}  // namespace kotari::qt
