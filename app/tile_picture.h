#pragma once
// The tile picture in play: loading it, the game its shape decides, and the sheet it gives.

#include <string>

#include "graphics/graphics_state.h"
#include "graphics/tile_bitmap.h"

namespace kotari {
struct Program;

// The game a picture of this shape plays; sets OfferedColours, lowers CellNo, sets FrameCount
// and, for animated pictures, the cell size 32. None when the shape is not recognised.
SheetLayout KindFromShape(Program& p, const DibInfo& header);
// Loads the picture (built-in 103 when absent or unusable), sets the kind, builds the sheet.
bool BuildTileSheet(Program& p, const std::string* path);
// The flow of "Bitmap(&B)", of start-up and of opening a saved game.
void ApplyTileBitmap(Program& p, const std::string& path);

}  // namespace kotari
