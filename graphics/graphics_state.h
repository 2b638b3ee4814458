#pragma once
// Tile picture, tile sheet, client buffer and animation state.

#include <array>
#include <cstdint>
#include <string>

#include "graphics/board_view.h"
#include "graphics/surface.h"
#include "graphics/tile_bitmap.h"

namespace kotari {

constexpr int kTileSheetWidth = 512;
constexpr int kTileSheetHeight = 552;
constexpr int kTileAreaHeight = 512;  // rows 0 ... 511 hold the tiles
constexpr int kLegendStripY = 512;    // 20 x 20 legend icons
constexpr int kLabelStripY = 532;     // hand icon and SCORE label

// How the current picture lays out its tiles; decided from its shape.
enum class SheetLayout : std::uint8_t { None, Cluster, Path, Animated24, Animated32 };

struct GraphicsState {
  Surface TileSheet;      // 512 x 552: all tile images at the current cell size
  Surface client;         // the main window's client area, drawn by the game
  BoardView view;         // what `client` shows of each cell
  DibInfo pictureHeader;  // the current picture's, which decides its layout
  bool hasTileBitmap = false;
  int OfferedColours = 5;
  int FrameCount = 0;
  bool timerRunning = false;   // timer 1
  std::string tileBitmapPath;  // "Bitmap" setting; empty for the built-in picture

  Surface picture;  // the current picture decoded, top row first: what every stretch reads
  SheetLayout layout = SheetLayout::None;
};

}  // namespace kotari
