#pragma once
// Drawing into the client buffer: board cells from the tile sheet, frames, filled areas.
// Each procedure returns the rectangle of the client it changed (clipped; empty for none),
// for the caller to show.

#include <cstddef>
#include <cstdint>

#include "engine/game_state.h"
#include "graphics/board_view.h"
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

// The client column where the board's first column starts.
constexpr int kBoardLeft = 2;

// Copies cells of the board to the client, the top-left cell at (kBoardLeft, y0), each as its look (see
// CellLook); the board view notes what each copied cell now shows. When every square of the
// sheet a look can take and the whole area of cells given lie inside both surfaces, the
// clipping is settled once and each cell is a plain copy of rows.
class CellCopier {
 public:
  CellCopier(GraphicsState& g, const GameState& game, int y0, int endColumn, int endRow);
  // One cell (which must lie on the board array); returns the rectangle it changed.
  Rect Copy(int column, int row);
  // The pixels alone, and the note alone, for copying a block in the order each is stored.
  Rect CopyPixels(int column, int row);
  void Note(int column, int row) {
    g_.view.shown[column * kColumnStride + row] = drawn_[game_.board.at(column, row)];
  }
  bool Fast() const { return fast_; }
  // Where the square of each byte's look starts in the sheet (for a fast copier).
  const std::size_t* Offsets() const { return offset_; }
  const std::uint8_t* DrawnLooks() const { return drawn_; }
  std::uint8_t LookOf(std::uint8_t cell) const { return look_[cell]; }
  std::uint8_t DrawnLookOf(std::uint8_t cell) const { return drawn_[cell]; }

 private:
  GraphicsState& g_;
  const GameState& game_;
  int y0_, cellSize_;
  bool fast_;
  std::uint8_t look_[256], drawn_[256];
  std::size_t offset_[256];  // of each look's square in the sheet
};

// The cells [firstColumn, endColumn) x [firstRow, endRow), through a CellCopier.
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
