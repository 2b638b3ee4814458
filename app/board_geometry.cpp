#include "app/board_geometry.h"

#include <algorithm>
#include <cstdint>

#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "engine/board_limits.h"
#include "graphics/tile_sheet.h"

namespace kotari {
namespace {

int SheetItemFor(std::int64_t width, std::int64_t height) {
  if (width == 256 && height == 192) return cmd::SheetSmall;
  if (width == 512 && height == 384) return cmd::SheetNormal;
  if (width == 768 && height == 576) return cmd::SheetLarge;
  return cmd::SheetCustomize;
}

}  // namespace

int CellSizeItem(int cellSize) {
  switch (cellSize) {
    case 32:
      return cmd::CellNormal;
    case 16:
      return cmd::CellSmall;
    case 8:
      return cmd::CellVerySmall;
    case 4:
      return cmd::CellMicro;
  }
  return 0;
}

int ColourCountItem(int colours) { return colours >= 3 && colours <= 5 ? cmd::Colours3 + colours - 3 : 0; }

void MoveColourCheck(Program& p, int from, int to) {
  if (const int item = ColourCountItem(from)) SetMenuCheck(p, item, false);
  if (const int item = ColourCountItem(to)) SetMenuCheck(p, item, true);
}

bool SetSheetSize(Program& p, int columns, int rows) {
  Geometry& g = p.game.geometry;
  const int c = g.CellSize;
  // At least one cell each way, whatever a caller hands in: the drawing and the engine
  // index the board with these.
  // Pixel sizes in 64 bits: a count read from a file may be anything.
  const std::int64_t width = std::int64_t{columns} * c, height = std::int64_t{rows} * c;
  g.SheetSizeX = std::max(1, width > kMaxBoardWidth ? kMaxBoardWidth / c : columns);
  g.SheetSizeY = std::max(1, height > kMaxBoardHeight ? kMaxBoardHeight / c : rows);
  const int chosen = SheetItemFor(width, height);
  for (int id = cmd::SheetSmall; id <= cmd::SheetCustomize; ++id) {
    const bool was = IsMenuChecked(p, id);
    SetMenuCheck(p, id, false);
    if (was && id == chosen) {
      SetMenuCheck(p, id, true);
      // The same standard size again changes nothing; a custom size always counts as new.
      if (id != cmd::SheetCustomize) return false;
    }
  }
  SetMenuCheck(p, chosen, true);
  FitWindowToBoard(p, c * g.SheetSizeX, c * g.SheetSizeY);
  return true;
}

bool SetCellSize(Program& p, int n) {
  Geometry& g = p.game.geometry;
  if (n == g.CellSize || CellSizeItem(n) == 0) return false;
  // The board keeps its size in pixels, rounded down to whole cells.
  g.SheetSizeX = std::max(1, g.CellSize * g.SheetSizeX / n);
  g.SheetSizeY = std::max(1, g.CellSize * g.SheetSizeY / n);
  if (int old = CellSizeItem(g.CellSize)) SetMenuCheck(p, old, false);
  g.CellSize = n;
  SetMenuCheck(p, CellSizeItem(n), true);
  ScaleTilesToCell(p.graphics, n);
  FitWindowToBoard(p, n * g.SheetSizeX, n * g.SheetSizeY);
  return true;
}

bool SetColourCount(Program& p, int n) {
  Geometry& g = p.game.geometry;
  const int b = std::min(n, p.graphics.OfferedColours);
  if (b == g.CellNo) return false;
  if (const int item = ColourCountItem(b)) SetMenuCheck(p, item, true);
  if (const int item = ColourCountItem(g.CellNo)) SetMenuCheck(p, item, false);
  g.CellNo = static_cast<std::int8_t>(b);
  DrawScoreLegend(p, BoardTop(p));
  return true;
}

}  // namespace kotari
