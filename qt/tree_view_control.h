#pragma once
// The tree-view control of template dialogs: items numbered by the system, pictures from
// one strip, a picture of its own for the selected item, and the player's selections and
// openings reported with the item's number.

#include <QIcon>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "desktop/dialog_values.h"
#include "graphics/surface.h"

namespace kotari::qt {

class TreeViewControl : public QTreeWidget {
 public:
  using Sink = std::function<void(DialogEventKind kind, TreeItem item)>;

  TreeViewControl(QWidget* parent, std::uint32_t style, Sink sink);

  void SetImages(const Surface& strip);
  void Add(TreeItem parent, std::span<const TreeNode> items);
  void SetExpandable(TreeItem item, bool expandable);
  void ExpandItem(TreeItem item);
  void SelectItem(TreeItem item);
  TreeItem Selection() const;
  QTreeWidgetItem* Find(TreeItem item) const;

 private:
  QIcon Icon(int image, int selectedImage) const;

  Sink sink_;
  std::vector<QPixmap> images_;
  std::unordered_map<TreeItem, QTreeWidgetItem*> items_;
  int quiet_ = 0;  // raised while the system itself changes the tree
};

}  // namespace kotari::qt
