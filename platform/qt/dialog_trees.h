/*
 * Keeps no tree state of its own: each override is told the dialog handle and control id on every
 * call, and the only field is the host reference.
 */
#pragma once
// The tree-view operations on the dialogs of a DialogHost, by dialog handle and control id.

#include "platform/qt/dialog_host.h"
#include "platform/tree_control.h"

namespace kotari::qt {

// A forward declaration is enough while only a pointer to it appears here.
class TreeViewControl;

class DialogTrees : public TreeControl {
 public:
  explicit DialogTrees(DialogHost& host) : host_(host) {}

  void TreeSetImages(DialogHandle dialog, int control, const Surface& images) override;
  void TreeAdd(DialogHandle dialog, int control, TreeItem parent,
               std::span<const TreeItemDef> items) override;
  void TreeSetExpandable(DialogHandle dialog, int control, TreeItem item, bool expandable) override;
  void TreeExpand(DialogHandle dialog, int control, TreeItem item) override;
  void TreeSelect(DialogHandle dialog, int control, TreeItem item) override;
  TreeItem TreeSelection(DialogHandle dialog, int control) override;

 private:
  TreeViewControl* Tree(DialogHandle dialog, int control) const;
  // Borrowed, not owned: the host must outlive this object.
  DialogHost& host_;
};

}  // namespace kotari::qt
