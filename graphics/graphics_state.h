#pragma once
// Tile picture, tile sheet, client buffer and animation state.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/surface.h"

namespace kotari {

constexpr int kTileSheetWidth = 512;
constexpr int kTileSheetHeight = 552;

struct GraphicsState {
  Surface TileSheet;      // 512 x 552: all tile images at the current cell size
  Surface client;         // the main window's client area, drawn by the game
  std::vector<std::uint8_t> TileBitmap;  // packed picture in memory (info header, colours, pixels)
  bool hasTileBitmap = false;
  int OfferedColours = 5;
  int FrameCount = 0;
  bool timerRunning = false;  // timer 1
  std::string tileBitmapPath;  // "Bitmap" setting; empty for the built-in picture
};

}  // namespace kotari
