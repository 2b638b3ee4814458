#pragma once
// Menu 128 and accelerator table 112 as data. The platform builds its menu bar from these.

#include <span>
#include <string_view>

namespace kotari {

struct MenuItemDef {
  int id;                                 // command number; 0 for a separator or a submenu
  std::string_view text;                  // UTF-8; "\t" separates the accelerator text; empty for a separator
  std::span<const MenuItemDef> children;  // non-empty for a submenu
  bool separator = false;
};

// Top-level entries of the menu bar (position 0 ... 5).
std::span<const MenuItemDef> MainMenu();

struct AcceleratorDef {
  char key;  // 'A' ... 'Z', always with Ctrl
  int command;
};
std::span<const AcceleratorDef> Accelerators();

}  // namespace kotari
