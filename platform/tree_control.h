#pragma once
// Tree-view controls of template dialogs. Items carry numbers the system chooses (0 is the
// top level); a template dialog reports a new selection as SelChange and an item the player
// opens as Expand, both with the item's number in `position`.

#include <span>
#include <string>

#include "platform/platform.h"

namespace kotari {

struct Surface;

using TreeItem = int;

struct TreeItemDef {
  TreeItem id;
  std::string text;  // UTF-8
  int image;         // index into the control's image strip
  int selectedImage;
  bool expandable;  // shows an open button before its children are known
};

class TreeControl {
 public:
  virtual ~TreeControl() = default;
  // images: 16 x 16 ARGB images side by side.
  virtual void TreeSetImages(DialogHandle dialog, int control, const Surface& images) = 0;
  // Adds items under `parent` in the given order.
  virtual void TreeAdd(DialogHandle dialog, int control, TreeItem parent,
                       std::span<const TreeItemDef> items) = 0;
  // Whether the item shows an open button; an item with children always does.
  virtual void TreeSetExpandable(DialogHandle dialog, int control, TreeItem item, bool expandable) = 0;
  // Opens an item (no Expand event) / selects it and scrolls it into view (no SelChange).
  virtual void TreeExpand(DialogHandle dialog, int control, TreeItem item) = 0;
  virtual void TreeSelect(DialogHandle dialog, int control, TreeItem item) = 0;
  virtual TreeItem TreeSelection(DialogHandle dialog, int control) = 0;  // 0 for none
};

}  // namespace kotari
