/*
 * Copies one animation frame from the tile sheet onto each flagged cell and returns the union of
 * the changed rectangles, which stays as default-built when no cell is flagged. Highlight and
 * vanishing share the loop and differ only in the sheet row.
 */
#include "graphics/animation.h"

#include <algorithm>

#include "graphics/board_drawing.h"
#include "graphics/board_view.h"

namespace kotari {
namespace {

// Copies frame `frame` of the row `rowOf(v)` onto every flagged cell of the selection.
template <typename RowOf>
Rect DrawFrame(GraphicsState& g, const GameState& game, int frame, int y0, RowOf rowOf) {
  const Selection& s = game.selection;
  const int c = game.geometry.CellSize;
  const int right = std::min(s.right, kMaxColumns - 1), bottom = std::min(s.bottom, kMaxRows - 1);
  Rect changed;
  for (int i = std::max(0, s.left); i <= right; ++i)
    for (int j = std::max(0, s.top); j <= bottom; ++j) {
      const std::uint8_t cell = game.board.at(i, j);
      if (!IsSelected(cell)) continue;
      // Keeps the view's record in step with what is drawn here.
      g.view.shown[i * kColumnStride + j] = CellLook(game, cell);
      changed = Union(changed, CopyFromSheet(g, 32 * frame, rowOf(cell & kContentMask), c, c,
                                             kBoardLeft + i * c, y0 + j * c));
    }
  return changed;
}

}  // namespace

Rect DrawSelectionFrame(GraphicsState& g, const GameState& game, int frame, int y0) {
  // For content 1 the highlight row is 64 and the vanishing row 96; for content 2 they are 160 and
  // 192.
  return DrawFrame(g, game, frame, y0, [](int v) { return 96 * v - 32; });
}

Rect DrawVanishingFrame(GraphicsState& g, const GameState& game, int frame, int y0) {
  return DrawFrame(g, game, frame, y0, [](int v) { return 96 * v; });
}

}  // namespace kotari
