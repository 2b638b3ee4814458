#include "graphics/board_drawing.h"

#include <algorithm>
#include <cstring>

#include "app/layout.h"
#include "app/program.h"

namespace kotari {
namespace {

// The copy itself, without telling the desktop; the callers invalidate once per batch.
// Returns false when nothing of it lies inside both surfaces.
bool CopyFromSheet(Program& p, int sx, int sy, int w, int h, int dx, int dy, Rect* changed = nullptr) {
  const Surface& sheet = p.graphics.TileSheet;
  Surface& client = p.graphics.client;
  // Clip against the sheet, then against the client, moving both corners together.
  int left = std::max({0, -sx, -dx});
  int top = std::max({0, -sy, -dy});
  int right = std::min({w, sheet.width - sx, client.width - dx});
  int bottom = std::min({h, sheet.height - sy, client.height - dy});
  if (left >= right || top >= bottom) return false;
  const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
  for (int y = top; y < bottom; ++y)
    std::memcpy(client.Row(dy + y) + dx + left, sheet.Row(sy + y) + sx + left, bytes);
  if (changed) *changed = {dx + left, dy + top, dx + right, dy + bottom};
  return true;
}

void CopyCell(Program& p, int column, int row, int y0) {
  const int c = p.game.geometry.CellSize;
  const SourceSquare s = CellSource(p, p.game.board.at(column, row));
  CopyFromSheet(p, s.x, s.y, s.size, s.size, 2 + column * c, y0 + row * c);
}

template <int C>
void CopyRowsFast(const std::uint32_t* from, std::size_t fromStride, std::uint32_t* to,
                  std::size_t toStride) {
  for (int r = 0; r < C; ++r, from += fromStride, to += toStride)
    std::memcpy(to, from, C * sizeof(std::uint32_t));
}

// Cells [firstColumn, endColumn) x [firstRow, endRow). When the whole block and every source
// square lie inside both surfaces the clipping is done once, row of cells by row of cells so
// the client is written in order; otherwise each cell is clipped on its own.
void CopyCells(Program& p, int firstColumn, int endColumn, int firstRow, int endRow, int y0) {
  if (firstColumn >= endColumn || firstRow >= endRow) return;
  const int c = p.game.geometry.CellSize;
  const Surface& sheet = p.graphics.TileSheet;
  Surface& client = p.graphics.client;
  std::size_t offset[256];
  bool fast = c == 32 || c == 16 || c == 8 || c == 4;
  fast = fast && 2 + firstColumn * c >= 0 && y0 + firstRow * c >= 0 && 2 + endColumn * c <= client.width &&
         y0 + endRow * c <= client.height;
  for (int b = 0; fast && b < 256; ++b) {
    const SourceSquare s = CellSource(p, static_cast<std::uint8_t>(b));
    fast = s.size == c && s.x >= 0 && s.y >= 0 && s.x + c <= sheet.width && s.y + c <= sheet.height;
    offset[b] =
        static_cast<std::size_t>(s.y) * static_cast<std::size_t>(sheet.width) + static_cast<std::size_t>(s.x);
  }
  if (!fast) {
    for (int i = firstColumn; i < endColumn; ++i)
      for (int j = firstRow; j < endRow; ++j) CopyCell(p, i, j, y0);
    return;
  }
  const std::size_t fromStride = static_cast<std::size_t>(sheet.width);
  const std::size_t toStride = static_cast<std::size_t>(client.width);
  const std::uint32_t* base = sheet.pixels.data();
  const Board& board = p.game.board;
  for (int j = firstRow; j < endRow; ++j) {
    std::uint32_t* row = client.Row(y0 + j * c) + 2;
    for (int i = firstColumn; i < endColumn; ++i) {
      const std::uint32_t* from = base + offset[board.at(i, j)];
      std::uint32_t* to = row + i * c;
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
        default:
          CopyRowsFast<32>(from, fromStride, to, toStride);
          break;
      }
    }
  }
}

bool OnBoard(int column, int row) {
  return column >= 0 && column < kMaxColumns && row >= 0 && row < kMaxRows;
}

void InvalidateClipped(Program& p, Rect r) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, p.graphics.client.width);
  r.bottom = std::min(r.bottom, p.graphics.client.height);
  if (r.left < r.right && r.top < r.bottom) p.platform.Invalidate(r);
}

void Plot(Surface& s, int x, int y, std::uint32_t colour) {
  if (x >= 0 && y >= 0 && x < s.width && y < s.height) s.At(x, y) = colour;
}

}  // namespace

SourceSquare CellSource(const Program& p, std::uint8_t cell) {
  const int v = cell & kContentMask;
  const bool selected = cell > 32;
  const int c = p.game.geometry.CellSize;
  switch (p.game.kind) {
    case GameKind::Path:
      return {(v % 8) * c, (v / 8 + (selected ? 2 : 0)) * c, c};
    case GameKind::AnimatedCluster:
      return {0, v > 0 ? 96 * v - 64 : 0, 32};
    default:
      return {v * c, selected ? c : 0, c};
  }
}

void DrawCell(Program& p, int column, int row, int y0) {
  if (p.drawTrace) p.drawTrace->emplace_back(column, row);
  if (!OnBoard(column, row)) return;
  const int c = p.game.geometry.CellSize;
  const SourceSquare s = CellSource(p, p.game.board.at(column, row));
  Rect changed;
  if (CopyFromSheet(p, s.x, s.y, s.size, s.size, 2 + column * c, y0 + row * c, &changed))
    p.platform.Invalidate(changed);
}

void DrawAllCells(Program& p, int y0) {
  const GameKind kind = p.game.kind;
  if (kind != GameKind::Cluster && kind != GameKind::Path && kind != GameKind::AnimatedCluster) return;
  p.shell.busy = 1;
  const Geometry& g = p.game.geometry;
  const int columns = std::min(g.SheetSizeX, kMaxColumns), rows = std::min(g.SheetSizeY, kMaxRows);
  CopyCells(p, 0, columns, 0, rows, y0);
  if (columns > 0 && rows > 0)
    InvalidateClipped(p, {2, y0, 2 + columns * g.CellSize, y0 + rows * g.CellSize});
  p.shell.busy = 0;
}

void Draw3dFrame(Program& p, int x, int y, int w, int h, FrameStyle style) {
  const bool firstWhite = style == FrameStyle::Raised || style == FrameStyle::AllWhite;
  const bool secondWhite = style == FrameStyle::Sunken || style == FrameStyle::AllWhite;
  const std::uint32_t first = firstWhite ? kWhite : kBlack;
  const std::uint32_t second = secondWhite ? kWhite : kBlack;
  Surface& s = p.graphics.client;
  // Each segment includes its start and leaves out its end point.
  for (int yy = y + h; yy > y; --yy) Plot(s, x, yy, first);       // (x, y + h) up to (x, y)
  for (int xx = x; xx < x + w; ++xx) Plot(s, xx, y, first);       // (x, y) right to (x + w, y)
  for (int yy = y; yy < y + h; ++yy) Plot(s, x + w, yy, second);  // down to (x + w, y + h)
  for (int xx = x + w; xx > x; --xx) Plot(s, xx, y + h, second);  // left to (x, y + h)
  InvalidateClipped(p, {x, y, x + w + 1, y + h + 1});
}

void DrawBoardFrame(Program& p, int y0) {
  const Geometry& g = p.game.geometry;
  Draw3dFrame(p, 1, y0 - 1, g.CellSize * g.SheetSizeX + 1, g.CellSize * g.SheetSizeY + 1, FrameStyle::Sunken);
}

void RepaintAll(Program& p) {
  if (!p.graphics.hasTileBitmap) return;
  // Selecting the palette is a no-op on a true-colour display.
  const int y0 = BoardTop(p);
  DrawBoardFrame(p, y0);
  DrawScoreLegend(p, y0);
  DrawAllCells(p, y0);
  UpdateScoreBar(p);
}

void PaintBoard(Program& p, const Rect& update) {
  if (!p.graphics.hasTileBitmap) return;
  p.shell.busy = 1;
  const int y0 = BoardTop(p);
  DrawBoardFrame(p, y0);
  DrawScoreLegend(p, y0);
  const Geometry& g = p.game.geometry;
  const int c = g.CellSize;
  const int firstColumn = std::max(0, update.left / c - 1);
  const int endColumn = std::min({g.SheetSizeX, update.right / c + 2, kMaxColumns});
  const int firstRow = std::max(0, (update.top - y0) / c - 1);
  const int endRow = std::min({g.SheetSizeY, (update.bottom - y0) / c + 2, kMaxRows});
  CopyCells(p, firstColumn, endColumn, firstRow, endRow, y0);
  if (firstColumn < endColumn && firstRow < endRow)
    InvalidateClipped(p, {2 + firstColumn * c, y0 + firstRow * c, 2 + endColumn * c, y0 + endRow * c});
  UpdateMoveCounter(p);
  p.shell.busy = 0;
}

void BlitFromSheet(Program& p, int sx, int sy, int w, int h, int dx, int dy) {
  Rect changed;
  if (CopyFromSheet(p, sx, sy, w, h, dx, dy, &changed)) p.platform.Invalidate(changed);
}

void FillClient(Program& p, int x, int y, int w, int h, std::uint32_t colour) {
  Surface& s = p.graphics.client;
  const int left = std::max(0, x), right = std::min(s.width, x + w);
  const int top = std::max(0, y), bottom = std::min(s.height, y + h);
  if (left >= right || top >= bottom) return;
  for (int yy = top; yy < bottom; ++yy) std::fill(s.Row(yy) + left, s.Row(yy) + right, colour);
  p.platform.Invalidate({left, top, right, bottom});
}

}  // namespace kotari
