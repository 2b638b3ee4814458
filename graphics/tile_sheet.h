#pragma once
// The tile sheet: the tile picture stretched to the cell size, the legend icons and the
// SCORE label, laid out as the picture's shape says.

#include <optional>

#include "engine/board.h"
#include "graphics/graphics_state.h"
#include "graphics/tile_bitmap.h"

namespace kotari {

// Makes the 512 x 552 sheet with its tile area and legend strip in the button-face colour.
void CreateTileSheet(GraphicsState& g);

// What a picture's shape says: its layout (None when the shape is not recognised), the
// colours it offers and, for an animated picture, its frames.
struct PictureShape {
  SheetLayout layout = SheetLayout::None;
  int offeredColours = 0;
  int frameCount = 0;
};
PictureShape ShapeOf(const DibInfo& header);
// The game a layout plays.
GameKind KindOf(SheetLayout layout);

// Takes a loaded picture as the current one; false when it cannot be decoded.
bool TakePicture(GraphicsState& g, TileBitmapData&& data);
void DropPicture(GraphicsState& g);
// Draws the tile area at the cell size and the legend strip from the current picture (when
// there is one), then the SCORE label strip.
void DrawTileSheet(GraphicsState& g, int cellSize);
void ScaleTilesToCell(GraphicsState& g, int cellSize);

}  // namespace kotari
