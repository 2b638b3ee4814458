#pragma once
// Tile picture, tile sheet, client buffer and animation state.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/board_view.h"
#include "graphics/surface.h"

namespace kotari {

constexpr int kTileSheetWidth = 512;
constexpr int kTileSheetHeight = 552;
constexpr int kTileAreaHeight = 512;  // rows 0 ... 511 hold the tiles
constexpr int kLegendStripY = 512;    // 20 x 20 legend icons
constexpr int kLabelStripY = 532;     // hand icon and SCORE label

// How the current picture lays out its tiles; decided from its shape.
enum class SheetLayout : std::uint8_t { None, Cluster, Path, Animated24, Animated32 };

struct PaletteEntry {
  std::uint8_t red = 0, green = 0, blue = 0, flags = 0;
};
struct LogicalPalette {
  std::uint16_t version = 0x300;
  std::vector<PaletteEntry> entries;
};

struct GraphicsState {
  Surface TileSheet;                     // 512 x 552: all tile images at the current cell size
  Surface client;                        // the main window's client area, drawn by the game
  BoardView view;                        // what `client` shows of each cell
  std::vector<std::uint8_t> TileBitmap;  // packed picture in memory (info header, colours, pixels)
  bool hasTileBitmap = false;
  int OfferedColours = 5;
  int FrameCount = 0;
  bool timerRunning = false;   // timer 1
  std::string tileBitmapPath;  // "Bitmap" setting; empty for the built-in picture

  Surface picture;  // TileBitmap decoded, top row first: what every stretch reads
  SheetLayout layout = SheetLayout::None;
  std::optional<LogicalPalette> palette;
  // The display's colour planes; a palette is only made below 16. Selecting one is a no-op on
  // a true-colour display, so the value only decides whether the palette data exists.
  int displayPlanes = 1;
};

}  // namespace kotari
