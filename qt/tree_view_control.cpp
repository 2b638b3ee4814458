/*
 * A tree whose rows are addressed by the caller's numbers: items_ leads from number to row, and
 * each row carries its number as item data for the way back. The player's selections, openings and
 * double clicks go to sink_ with that number. Methods that change the tree raise quiet_ around the
 * change, so the sink does not hear of the program's own work. Pictures are put into a row when it
 * is added, so SetImages has to come before Add.
 */
#include "qt/tree_view_control.h"

#include <QImage>
#include <QPalette>

#include "graphics/surface.h"
#include "qt/utf8_text.h"
#include "resources/dialog_template.h"

namespace kotari::qt {
namespace {

constexpr int kImageSize = 16;
constexpr int kIdRole = Qt::UserRole;

}  // namespace

TreeViewControl::TreeViewControl(QWidget* parent, std::uint32_t style, Sink sink)
    : QTreeWidget(parent), sink_(std::move(sink)) {
  setHeaderHidden(true);
  setColumnCount(1);
  setRootIsDecorated((style & kLinesAtRoot) || (style & kHasButtons));
  setIconSize(QSize(kImageSize, kImageSize));
  setDragEnabled(false);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformRowHeights(true);  // thousands of folders stay quick to lay out
  // The selection stays marked while the focus is elsewhere.
  QPalette pal = palette();
  // Inactive colours are copied from the active ones, as many styles grey the selection without
  // focus.
  for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
    pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
  setPalette(pal);
  connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
    // The number is 0 when the selection became empty.
    if (!quiet_ && sink_) sink_(DialogEventKind::SelChange, Selection());
  });
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (!quiet_ && sink_) sink_(DialogEventKind::Expand, item->data(0, kIdRole).toInt());
  });
  connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
    // No quiet_ check is needed: adding, expanding or selecting from code raises no double click.
    if (sink_) sink_(DialogEventKind::DoubleClick, item->data(0, kIdRole).toInt());
  });
}

// Replaces the pictures for rows added later; rows already there keep their icons. A strip 40 wide
// gives two pictures, at x 0 and 16, and the last 8 columns are left out.
void TreeViewControl::SetImages(const Surface& strip) {
  images_.clear();
  if (strip.height < kImageSize || strip.pixels.empty()) return;
  const QImage image(reinterpret_cast<const uchar*>(strip.pixels.data()), strip.width, strip.height,
                     strip.width * 4, QImage::Format_ARGB32);
  for (int x = 0; x + kImageSize <= strip.width; x += kImageSize)
    images_.push_back(QPixmap::fromImage(image.copy(x, 0, kImageSize, kImageSize)));
}

// An index outside the strip, such as -1, adds no picture. With only the normal picture, QIcon
// derives the selected look from it.
QIcon TreeViewControl::Icon(int image, int selectedImage) const {
  QIcon icon;
  const auto valid = [this](int i) { return i >= 0 && i < static_cast<int>(images_.size()); };
  if (valid(image)) icon.addPixmap(images_[static_cast<std::size_t>(image)], QIcon::Normal);
  if (valid(selectedImage)) icon.addPixmap(images_[static_cast<std::size_t>(selectedImage)], QIcon::Selected);
  return icon;
}

QTreeWidgetItem* TreeViewControl::Find(TreeItem item) const {
  auto it = items_.find(item);
  return it == items_.end() ? nullptr : it->second;
}

void TreeViewControl::Add(TreeItem parent, std::span<const TreeNode> defs) {
  QTreeWidgetItem* under = parent == 0 ? nullptr : Find(parent);
  // Parent 0 means the top level; an unknown parent drops the whole batch.
  if (parent != 0 && !under) return;
  QList<QTreeWidgetItem*> made;
  made.reserve(static_cast<qsizetype>(defs.size()));
  for (const TreeNode& def : defs) {
    // 0 is kept for "no item", and a number already in use is skipped, also within one batch: 5,
    // 0, 5, 7 adds 5 and 7.
    if (def.id == 0 || items_.count(def.id)) continue;
    auto* item = new QTreeWidgetItem(QStringList{Utf8(def.text)});
    item->setData(0, kIdRole, def.id);
    item->setIcon(0, Icon(def.image, def.selectedImage));
    // An expandable row shows its opener even without children, so they can be added once the
    // player opens it.
    item->setChildIndicatorPolicy(def.expandable ? QTreeWidgetItem::ShowIndicator
                                                 : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    items_[def.id] = item;
    made.push_back(item);
  }
  ++quiet_;
  // From here the tree owns the new rows; items_ only points at them.
  if (under)
    under->addChildren(made);
  else
    addTopLevelItems(made);
  --quiet_;
}

void TreeViewControl::SetExpandable(TreeItem id, bool expandable) {
  if (QTreeWidgetItem* item = Find(id))
    item->setChildIndicatorPolicy(expandable ? QTreeWidgetItem::ShowIndicator
                                             : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void TreeViewControl::ExpandItem(TreeItem id) {
  QTreeWidgetItem* item = Find(id);
  if (!item) return;
  ++quiet_;
  item->setExpanded(true);
  --quiet_;
}

void TreeViewControl::SelectItem(TreeItem id) {
  QTreeWidgetItem* item = Find(id);
  if (!item) return;
  ++quiet_;
  setCurrentItem(item);
  // Scrolling also opens closed parents of the row, so it must stay inside the quiet_ section or
  // those openings would be reported as the player's.
  scrollToItem(item);
  --quiet_;
}

TreeItem TreeViewControl::Selection() const {
  const QList<QTreeWidgetItem*> selected = selectedItems();
  return selected.isEmpty() ? 0 : selected.front()->data(0, kIdRole).toInt();
}

}  // namespace kotari::qt
