#pragma once
// The state of record for every check mark and greying of the menu. The platform only
// mirrors it into its real menus (see MirrorMenu in desktop/bars.h).

#include <map>
#include <utility>

namespace kotari {

struct MenuItemState {
  bool checked = false;
  bool enabled = true;
};

struct MenuModel {
  std::map<int, MenuItemState> items;                  // by command number
  std::map<std::pair<int, int>, bool> submenuEnabled;  // (top position, position) -> enabled

  bool IsChecked(int id) const {
    auto it = items.find(id);
    return it != items.end() && it->second.checked;
  }
  bool IsEnabled(int id) const {
    auto it = items.find(id);
    return it == items.end() || it->second.enabled;
  }
  bool IsSubmenuEnabled(int top, int position) const {
    auto it = submenuEnabled.find({top, position});
    return it == submenuEnabled.end() || it->second;
  }
};

}  // namespace kotari
