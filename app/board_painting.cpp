/*
 * Draws into the client buffer through the graphics functions, which return the rectangle they
 * changed, and passes that to Show so the desktop repaints it. RepaintAll redraws the whole board,
 * PaintBoard only the cells near an exposed area, and both do nothing until a tile bitmap is
 * loaded.
 */
#include "app/board_painting.h"

#include <algorithm>

#include "app/keyboard_play.h"
#include "app/layout.h"
#include "app/program.h"
#include "graphics/board_view.h"

namespace kotari {
namespace {

void Show(Program& p, const Rect& changed) {
  if (!changed.Empty()) p.platform.Invalidate(changed);
}

}  // namespace

void SyncBoard(Program& p) {
  // The cursor frame comes off before the cells are compared and goes back on top afterwards.
  EraseCursorFrame(p);
  Show(p, SyncBoardView(p.graphics, p.game, BoardTop(p), p.drawTrace));
  DrawCursorFrame(p);
}

void DrawAllCells(Program& p, int y0) { Show(p, CopyAllCells(p.graphics, p.game, y0)); }

void Draw3dFrame(Program& p, int x, int y, int w, int h, FrameStyle style) {
  Show(p, PlotFrame(p.graphics.client, x, y, w, h, style));
}

void DrawBoardFrame(Program& p, int y0) { Show(p, PlotBoardFrame(p.graphics.client, p.game.geometry, y0)); }

void RepaintAll(Program& p) {
  if (!p.graphics.hasTileBitmap) return;
  const int y0 = BoardTop(p);
  DrawBoardFrame(p, y0);
  DrawScoreLegend(p, y0);
  DrawAllCells(p, y0);
  UpdateScoreBar(p);
}

void PaintBoard(Program& p, const Rect& update) {
  if (!p.graphics.hasTileBitmap) return;
  const int y0 = BoardTop(p);
  DrawBoardFrame(p, y0);
  DrawScoreLegend(p, y0);
  const Geometry& g = p.game.geometry;
  const int c = g.CellSize;
  // The block reaches past the exposed area on both sides, with exclusive ends: with 32-pixel
  // cells, left 100 and right 200 give columns 2 to 7.
  const int firstColumn = std::max(0, update.left / c - 1);
  const int endColumn = std::min({g.SheetSizeX, update.right / c + 2, kMaxColumns});
  const int firstRow = std::max(0, (update.top - y0) / c - 1);
  const int endRow = std::min({g.SheetSizeY, (update.bottom - y0) / c + 2, kMaxRows});
  Show(p, CopyCellBlock(p.graphics, p.game, firstColumn, endColumn, firstRow, endRow, y0));
  UpdateMoveCounter(p);
}

}  // namespace kotari
