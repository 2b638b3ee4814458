#include "resources/menu.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
std::span<const MenuItemDef> MainMenu() { return {}; }
std::span<const AcceleratorDef> Accelerators() { return {}; }

}  // namespace kotari
