#include "graphics/tile_sheet.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
bool BuildTileSheet(Program&, const std::string*) { return true; }
void ScaleTilesToCell(Program&, int) {}
void ApplyTileBitmap(Program&, const std::string&) {}

}  // namespace kotari
