#pragma once
// Draws list box items whose text holds tab characters in columns at the list's tab stops.

#include <QStyledItemDelegate>
#include <vector>

namespace kotari::qt {

class TabStopDelegate : public QStyledItemDelegate {
 public:
  explicit TabStopDelegate(QObject* parent, int defaultStop);
  // Stops in pixels from the item's left edge; empty: every `defaultStop` pixels.
  void SetStops(std::vector<int> stops) { stops_ = std::move(stops); }
  const std::vector<int>& Stops() const { return stops_; }
  // The x (from the text's left edge) where text after tab number `index` (0-based) starts,
  // given the x where the tab was met.
  int NextStop(int x) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  std::vector<int> stops_;
  int defaultStop_;
};

}  // namespace kotari::qt
