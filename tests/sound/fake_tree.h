/*
 * Keeps in memory what a tree control would show, so a test can look at it after the calls. Items
 * lie in a map by id while a separate list holds the ids in the order added, because the map alone
 * would sort them; lookups by parent walk that list. Dialog and control numbers are ignored, so
 * one object stands for one tree.
 */
#pragma once
// A tree control that remembers its items, for the folder browser's tests.

#include <map>
#include <string>
#include <vector>

#include "graphics/surface.h"
#include "platform/tree_control.h"

namespace kotari {

struct FakeTreeItem {
  TreeItem parent = 0;
  std::string text;
  int image = -1, selectedImage = -1;
  bool expandable = false;
  bool expanded = false;
};

class FakeTree : public TreeControl {
 public:
  std::map<TreeItem, FakeTreeItem> items;
  std::vector<TreeItem> order;  // in the order added
  TreeItem selection = 0;
  Surface images;
  int adds = 0;  // TreeAdd calls

  void TreeSetImages(DialogHandle, int, const Surface& strip) override { images = strip; }
  void TreeAdd(DialogHandle, int, TreeItem parent, std::span<const TreeItemDef> defs) override {
    ++adds;
    for (const TreeItemDef& d : defs) {
      items[d.id] = {parent, d.text, d.image, d.selectedImage, d.expandable, false};
      // Nothing filters repeats: an id added twice has its item replaced but is listed twice, so
      // Children shows the double.
      order.push_back(d.id);
    }
  }
  void TreeSetExpandable(DialogHandle, int, TreeItem item, bool on) override { items[item].expandable = on; }
  void TreeExpand(DialogHandle, int, TreeItem item) override { items[item].expanded = true; }
  void TreeSelect(DialogHandle, int, TreeItem item) override { selection = item; }
  TreeItem TreeSelection(DialogHandle, int) override { return selection; }

  // The texts under `parent`, in order.
  std::vector<std::string> Children(TreeItem parent) const {
    std::vector<std::string> texts;
    for (TreeItem id : order)
      if (items.at(id).parent == parent) texts.push_back(items.at(id).text);
    return texts;
  }
  // The first match in the order added wins. With no match the answer is 0, which is also the
  // default parent of an item.
  TreeItem Find(TreeItem parent, const std::string& text) const {
    for (TreeItem id : order)
      if (items.at(id).parent == parent && items.at(id).text == text) return id;
    return 0;
  }
};

}  // namespace kotari
