#pragma once
// Drawing into the client buffer: board cells from the tile sheet, frames, filled areas.
// Each procedure returns the rectangle of the client it changed (clipped; empty for none),
// for the caller to show.

#include <cstdint>

#include "engine/game_state.h"
#include "graphics/graphics_state.h"
#include "graphics/rect.h"

namespace kotari {

enum class FrameStyle { Raised, Sunken, AllWhite, AllBlack };

struct SourceSquare {
  int x, y, size;
};
// A flagged empty cell shows as empty: only a piece is drawn highlighted.
constexpr bool ShowsHighlight(std::uint8_t cell) { return IsSelected(cell) && cell != SelectedFlag; }
SourceSquare CellSource(const GameState& game, std::uint8_t cell);

// The cells [firstColumn, endColumn) x [firstRow, endRow), with the top-left cell at (2, y0),
// each as its look (see CellLook); the board view notes what each drawn cell now shows.
Rect CopyCellBlock(GraphicsState& g, const GameState& game, int firstColumn, int endColumn, int firstRow,
                   int endRow, int y0);
Rect CopyCell(GraphicsState& g, const GameState& game, int column, int row, int y0);
// Every cell of the board in use; nothing while no game kind is set.
Rect CopyAllCells(GraphicsState& g, const GameState& game, int y0);

Rect PlotFrame(Surface& s, int x, int y, int w, int h, FrameStyle style);
// The frame one pixel outside the board's cells.
Rect PlotBoardFrame(Surface& s, const Geometry& geometry, int y0);

// Copies a w x h rectangle of the tile sheet to (dx, dy) of the client buffer, clipped to both.
Rect CopyFromSheet(GraphicsState& g, int sx, int sy, int w, int h, int dx, int dy);
// Copies a w x h block between any two surfaces, clipped to both.
void CopyBlock(const Surface& from, int sx, int sy, Surface& to, int dx, int dy, int w, int h);
Rect FillArea(Surface& s, int x, int y, int w, int h, std::uint32_t colour);

}  // namespace kotari
