/*
 * Forwards each tree operation to a tree-view control named by dialog handle and control id. The
 * control is looked up afresh on every call and no pointer is kept, so a dialog may end between
 * two calls. When the lookup fails, the operation does nothing and the caller is not told.
 */
#include "qt/dialog_trees.h"

#include "qt/tree_view_control.h"

namespace kotari::qt {

TreeViewControl* DialogTrees::Tree(DialogHandle dialog, int control) const {
  TemplateDialog* d = host_.Find(dialog);
  // The cast also gives null when the id belongs to another kind of control.
  return d ? dynamic_cast<TreeViewControl*>(d->Control(control)) : nullptr;
}

void DialogTrees::TreeSetImages(DialogHandle dialog, int control, const Surface& images) {
  if (TreeViewControl* tree = Tree(dialog, control)) tree->SetImages(images);
}

void DialogTrees::TreeAdd(DialogHandle dialog, int control, TreeItem parent,
                          std::span<const TreeItemDef> items) {
  if (TreeViewControl* tree = Tree(dialog, control)) tree->Add(parent, items);
}

void DialogTrees::TreeSetExpandable(DialogHandle dialog, int control, TreeItem item, bool expandable) {
  if (TreeViewControl* tree = Tree(dialog, control)) tree->SetExpandable(item, expandable);
}

void DialogTrees::TreeExpand(DialogHandle dialog, int control, TreeItem item) {
  if (TreeViewControl* tree = Tree(dialog, control)) tree->ExpandItem(item);
}

void DialogTrees::TreeSelect(DialogHandle dialog, int control, TreeItem item) {
  if (TreeViewControl* tree = Tree(dialog, control)) tree->SelectItem(item);
}

}  // namespace kotari::qt
