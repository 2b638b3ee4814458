#pragma once
// The tree-view operations of the desktop (GameDialogs) on the dialogs of a DialogHost, by
// dialog handle and control id.

#include "desktop/dialogs.h"
#include "qt/dialog_host.h"

namespace kotari::qt {

class TreeViewControl;

class DialogTrees {
 public:
  explicit DialogTrees(DialogHost& host) : host_(host) {}

  void TreeSetImages(DialogHandle dialog, int control, const Surface& images);
  void TreeAdd(DialogHandle dialog, int control, TreeItem parent, std::span<const TreeItemDef> items);
  void TreeSetExpandable(DialogHandle dialog, int control, TreeItem item, bool expandable);
  void TreeExpand(DialogHandle dialog, int control, TreeItem item);
  void TreeSelect(DialogHandle dialog, int control, TreeItem item);

 private:
  TreeViewControl* Tree(DialogHandle dialog, int control) const;
  DialogHost& host_;
};

}  // namespace kotari::qt
