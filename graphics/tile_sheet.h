#pragma once
#include <optional>
#include <string>

#include "graphics/graphics_state.h"
#include "graphics/tile_bitmap.h"

namespace kotari {
struct Program;

// Makes the 512 x 552 sheet with its tile area and legend strip in the button-face colour.
void CreateTileSheet(Program& p);
// The game a picture of this shape plays; sets OfferedColours, lowers CellNo, sets FrameCount
// and, for animated pictures, the cell size 32. None when the shape is not recognised.
SheetLayout KindFromShape(Program& p, const DibInfo& header);
// A 256-entry palette for a 256-colour picture on a display with fewer than 16 planes.
std::optional<LogicalPalette> MakeTilePalette(const Program& p);
// Loads the picture (built-in 103 when absent or unusable), sets the kind, builds the sheet.
bool BuildTileSheet(Program& p, const std::string* path);
void ScaleTilesToCell(Program& p, int cellSize);
// The flow of "Bitmap(&B)", of start-up and of opening a saved game.
void ApplyTileBitmap(Program& p, const std::string& path);

}  // namespace kotari
