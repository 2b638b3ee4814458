#include "graphics/geometry.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
bool SetSheetSize(Program&, int, int) { return false; }
bool SetCellSize(Program&, int) { return false; }
bool SetColourCount(Program&, int) { return false; }
void OpenCustomizeDialog(Program&) {}

}  // namespace kotari
