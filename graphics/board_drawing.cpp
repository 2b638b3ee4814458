/*
 * Copies board cells as square tiles from the sheet into the client buffer, and draws frames and
 * filled areas. A CellCopier first tabulates the look, drawn look and sheet position of all 256
 * cell bytes, then serves its cells from those tables. They hold only while selection, game kind,
 * cell size and surfaces stay unchanged, so a copier is built for one drawing call and not kept.
 * Copying a cell also notes it in the board view, which must match the pixels; CopyFromSheet alone
 * notes nothing.
 */
#include "graphics/board_drawing.h"

#include <algorithm>
#include <cstring>

#include "engine/board_limits.h"
#include "graphics/board_view.h"

namespace kotari {
namespace {

// Strides count pixels, not bytes. With C known at compile time, each row's memcpy can become a
// few plain moves.
template <int C>
void CopyRowsFast(const std::uint32_t* from, std::size_t fromStride, std::uint32_t* to,
                  std::size_t toStride) {
  for (int r = 0; r < C; ++r, from += fromStride, to += toStride)
    std::memcpy(to, from, C * sizeof(std::uint32_t));
}

// One square of a cell size the game offers, its size known to the compiler.
inline void CopySquare(int c, const std::uint32_t* from, std::size_t fromStride, std::uint32_t* to,
                       std::size_t toStride) {
  switch (c) {
    case 4:
      CopyRowsFast<4>(from, fromStride, to, toStride);
      break;
    case 8:
      CopyRowsFast<8>(from, fromStride, to, toStride);
      break;
    case 16:
      CopyRowsFast<16>(from, fromStride, to, toStride);
      break;
    // Any size not listed is copied as 32, so callers must come here only with the four sizes a
    // fast CellCopier accepts.
    default:
      CopyRowsFast<32>(from, fromStride, to, toStride);
      break;
  }
}

// Tests the capacity of the arrays, not the board in use, so a cell past the current sheet size
// still passes.
bool OnArray(int column, int row) {
  return column >= 0 && column < kMaxColumns && row >= 0 && row < kMaxRows;
}

Rect ClipTo(const Surface& s, Rect r) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, s.width);
  r.bottom = std::min(r.bottom, s.height);
  // An empty result becomes all zeros, not a reversed range. Filling at x = 600 on a surface 500
  // wide would otherwise give left 600 and right 500, and std::fill in FillArea would run past the
  // row.
  return r.Empty() ? Rect{} : r;
}

void Plot(Surface& s, int x, int y, std::uint32_t colour) {
  if (x >= 0 && y >= 0 && x < s.width && y < s.height) s.At(x, y) = colour;
}

}  // namespace

SourceSquare CellSource(const GameState& game, std::uint8_t cell) {
  const int v = cell & kContentMask;
  const bool selected = ShowsHighlight(cell);
  const int c = game.geometry.CellSize;
  switch (game.kind) {
    case GameKind::Path:
      // Eight tiles to a row, two plain rows above two highlighted ones: content 10, selected, at
      // cell size 16 gives x = 2 * 16 = 32 and y = (1 + 2) * 16 = 48.
      return {(v % 8) * c, (v / 8 + (selected ? 2 : 0)) * c, c};
    case GameKind::AnimatedCluster:
      // Contents lie 96 pixels apart in one column: 1 at y = 32, 2 at y = 128. The square is 32
      // whatever the cell size, so fast copying needs cell size 32.
      return {0, v > 0 ? 96 * v - 64 : 0, 32};
    default:
      return {v * c, selected ? c : 0, c};
  }
}

Rect CopyFromSheet(GraphicsState& g, int sx, int sy, int w, int h, int dx, int dy) {
  // The bounds below are offsets within the w x h block, so the same ones serve both surfaces:
  // with sx = 0 and dx = -5, left is 5, and sheet column 5 lands on client column 0.
  const Surface& sheet = g.TileSheet;
  Surface& client = g.client;
  // Clip against the sheet, then against the client, moving both corners together.
  const int left = std::max({0, -sx, -dx});
  const int top = std::max({0, -sy, -dy});
  const int right = std::min({w, sheet.width - sx, client.width - dx});
  const int bottom = std::min({h, sheet.height - sy, client.height - dy});
  if (left >= right || top >= bottom) return {};
  const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
  for (int y = top; y < bottom; ++y)
    std::memcpy(client.Row(dy + y) + dx + left, sheet.Row(sy + y) + sx + left, bytes);
  return {dx + left, dy + top, dx + right, dy + bottom};
}

CellCopier::CellCopier(GraphicsState& g, const GameState& game, int y0, int endColumn, int endRow)
    : g_(g), game_(game), y0_(y0), cellSize_(game.geometry.CellSize) {
  const int c = cellSize_;
  const Surface& sheet = g.TileSheet;
  // Fast copies write without clipping, so endColumn and endRow must lie beyond every cell this
  // copier is asked for. The left edge needs no test, as kBoardLeft and valid columns are not
  // negative.
  fast_ = (c == 32 || c == 16 || c == 8 || c == 4) && y0 >= 0 &&
          kBoardLeft + endColumn * c <= g.client.width && y0 + endRow * c <= g.client.height;
  for (int b = 0; b < 256; ++b) {
    look_[b] = CellLook(game, static_cast<std::uint8_t>(b));
    drawn_[b] = DrawnLook(game, static_cast<std::uint8_t>(b));
    // Looks up the look, not the raw byte, so a flagged cell in a group of one gets its plain
    // square.
    const SourceSquare s = CellSource(game, look_[b]);
    fast_ = fast_ && s.size == c && s.x >= 0 && s.y >= 0 && s.x + c <= sheet.width && s.y + c <= sheet.height;
    // A pixel index, 48 * 512 + 32 = 24608 for a square at (32, 48) of a 512-wide sheet; read only
    // when fast_ holds.
    offset_[b] =
        static_cast<std::size_t>(s.y) * static_cast<std::size_t>(sheet.width) + static_cast<std::size_t>(s.x);
  }
}

Rect CellCopier::Copy(int column, int row) {
  Note(column, row);
  return CopyPixels(column, row);
}

Rect CellCopier::CopyPixels(int column, int row) {
  const std::uint8_t cell = game_.board.at(column, row);
  const int c = cellSize_;
  const int x = kBoardLeft + column * c, y = y0_ + row * c;
  if (!fast_) {
    const SourceSquare s = CellSource(game_, look_[cell]);
    return CopyFromSheet(g_, s.x, s.y, s.size, s.size, x, y);
  }
  const std::size_t fromStride = static_cast<std::size_t>(g_.TileSheet.width);
  const std::size_t toStride = static_cast<std::size_t>(g_.client.width);
  const std::uint32_t* from = g_.TileSheet.pixels.data() + offset_[cell];
  std::uint32_t* to = g_.client.Row(y) + x;
  CopySquare(c, from, fromStride, to, toStride);
  return {x, y, x + c, y + c};
}

Rect CopyCell(GraphicsState& g, const GameState& game, int column, int row, int y0) {
  if (!OnArray(column, row)) return {};
  // This fills all 256 table entries for one cell; to draw several, share one copier as
  // CopyCellBlock does.
  return CellCopier(g, game, y0, column + 1, row + 1).Copy(column, row);
}

// The pixels row of cells by row of cells, so the client is written in order; the notes
// column by column, as the board view stores them.
Rect CopyCellBlock(GraphicsState& g, const GameState& game, int firstColumn, int endColumn, int firstRow,
                   int endRow, int y0) {
  firstColumn = std::max(firstColumn, 0);
  firstRow = std::max(firstRow, 0);
  endColumn = std::min(endColumn, kMaxColumns);
  endRow = std::min(endRow, kMaxRows);
  if (firstColumn >= endColumn || firstRow >= endRow) return {};
  CellCopier copier(g, game, y0, endColumn, endRow);
  const int c = game.geometry.CellSize;
  if (copier.Fast()) {
    // Locals throughout: a store into the pixels may otherwise stand for any int of the surfaces.
    const std::size_t fromStride = static_cast<std::size_t>(g.TileSheet.width);
    const std::size_t toStride = static_cast<std::size_t>(g.client.width);
    const std::uint32_t* base = g.TileSheet.pixels.data();
    const std::size_t* offset = copier.Offsets();
    const Board& board = game.board;
    for (int j = firstRow; j < endRow; ++j) {
      std::uint32_t* row = g.client.Row(y0 + j * c) + kBoardLeft;
      for (int i = firstColumn; i < endColumn; ++i) {
        const std::uint32_t* from = base + offset[board.at(i, j)];
        std::uint32_t* to = row + i * c;
        CopySquare(c, from, fromStride, to, toStride);
      }
    }
  } else {
    for (int j = firstRow; j < endRow; ++j)
      for (int i = firstColumn; i < endColumn; ++i) copier.CopyPixels(i, j);
  }
  // Only the selection's columns hold flags; elsewhere each byte is its own drawn look (a byte
  // that is not would only be drawn once more by the next sync).
  const std::uint8_t* drawn = copier.DrawnLooks();
  const Selection& s = game.selection;
  for (int i = firstColumn; i < endColumn; ++i) {
    const std::uint8_t* cells = &game.board.cells[static_cast<std::size_t>(i) * kColumnStride];
    std::uint8_t* shown = &g.view.shown[static_cast<std::size_t>(i) * kColumnStride];
    if (i < s.left || i > s.right) {
      std::memcpy(shown + firstRow, cells + firstRow, static_cast<std::size_t>(endRow - firstRow));
      continue;
    }
    for (int j = firstRow; j < endRow; ++j) shown[j] = drawn[cells[j]];
  }
  return ClipTo(g.client, {kBoardLeft + firstColumn * c, y0 + firstRow * c, kBoardLeft + endColumn * c,
                           y0 + endRow * c});
}

Rect CopyAllCells(GraphicsState& g, const GameState& game, int y0) {
  const GameKind kind = game.kind;
  // CellSource would lay out an unset kind like Cluster through its default case, so such a game
  // is stopped here.
  if (kind != GameKind::Cluster && kind != GameKind::Path && kind != GameKind::AnimatedCluster) return {};
  const Geometry& geometry = game.geometry;
  return CopyCellBlock(g, game, 0, geometry.SheetSizeX, 0, geometry.SheetSizeY, y0);
}

// w and h are distances between opposite corners, so the frame covers (w + 1) x (h + 1) pixels.
// The first colour draws the left and top edges, the second the right and bottom, and the
// half-open segments plot each corner once.
Rect PlotFrame(Surface& s, int x, int y, int w, int h, FrameStyle style) {
  const bool firstWhite = style == FrameStyle::Raised || style == FrameStyle::AllWhite;
  const bool secondWhite = style == FrameStyle::Sunken || style == FrameStyle::AllWhite;
  const std::uint32_t first = firstWhite ? kWhite : kBlack;
  const std::uint32_t second = secondWhite ? kWhite : kBlack;
  // Each segment includes its start and leaves out its end point.
  for (int yy = y + h; yy > y; --yy) Plot(s, x, yy, first);       // (x, y + h) up to (x, y)
  for (int xx = x; xx < x + w; ++xx) Plot(s, xx, y, first);       // (x, y) right to (x + w, y)
  for (int yy = y; yy < y + h; ++yy) Plot(s, x + w, yy, second);  // down to (x + w, y + h)
  for (int xx = x + w; xx > x; --xx) Plot(s, xx, y + h, second);  // left to (x, y + h)
  return ClipTo(s, {x, y, x + w + 1, y + h + 1});
}

Rect PlotBoardFrame(Surface& s, const Geometry& g, int y0) {
  // With cell size 16 and 20 columns the cells fill x = 2 to 321; the frame starts at 1 and its
  // right edge falls at 1 + 321 = 322.
  return PlotFrame(s, kBoardLeft - 1, y0 - 1, g.CellSize * g.SheetSizeX + 1, g.CellSize * g.SheetSizeY + 1,
                   FrameStyle::Sunken);
}

// Every pixel is tested, so negative offsets are allowed. Copying runs down and rightwards: within
// one surface, an overlapping destination below the source would read pixels already overwritten.
void CopyBlock(const Surface& from, int sx, int sy, Surface& to, int dx, int dy, int w, int h) {
  for (int j = 0; j < h; ++j) {
    const int fy = sy + j, ty = dy + j;
    if (fy < 0 || fy >= from.height || ty < 0 || ty >= to.height) continue;
    for (int i = 0; i < w; ++i) {
      const int fx = sx + i, tx = dx + i;
      if (fx < 0 || fx >= from.width || tx < 0 || tx >= to.width) continue;
      to.At(tx, ty) = from.At(fx, fy);
    }
  }
}

Rect FillArea(Surface& s, int x, int y, int w, int h, std::uint32_t colour) {
  const Rect r = ClipTo(s, {x, y, x + w, y + h});
  for (int yy = r.top; yy < r.bottom; ++yy) std::fill(s.Row(yy) + r.left, s.Row(yy) + r.right, colour);
  return r;
}

}  // namespace kotari
