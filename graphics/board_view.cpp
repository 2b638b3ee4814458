#include "graphics/board_view.h"

#include <cstring>

#include "engine/board_limits.h"
#include "graphics/board_drawing.h"
#include "graphics/graphics_state.h"

namespace kotari {

std::uint8_t CellLook(const GameState& game, std::uint8_t cell) {
  const std::uint8_t content = cell & kContentMask;
  const bool highlight = game.selection.size > 1 && ShowsHighlight(cell);
  return highlight ? static_cast<std::uint8_t>(content | SelectedFlag) : content;
}

std::uint8_t DrawnLook(const GameState& game, std::uint8_t cell) {
  return game.kind == GameKind::AnimatedCluster ? cell & kContentMask : CellLook(game, cell);
}

Rect SyncBoardView(GraphicsState& g, const GameState& game, int y0, std::vector<std::pair<int, int>>* trace) {
  const int columns = BoardColumns(game), rows = BoardRows(game);
  const Selection& s = game.selection;
  CellCopier copier(g, game, y0, columns, rows);
  Rect changed;
  for (int c = 0; c < columns; ++c) {
    const std::uint8_t* now = &game.board.cells[static_cast<std::size_t>(c) * kColumnStride];
    const std::uint8_t* shown = &g.view.shown[static_cast<std::size_t>(c) * kColumnStride];
    // Outside the selection no cell is flagged, and a byte without the flag is its own look
    // and drawn look: such a column whose bytes equal the looks shown is up to date.
    const bool flagsPossible = c >= s.left && c <= s.right;
    if (!flagsPossible && std::memcmp(now, shown, static_cast<std::size_t>(rows)) == 0) continue;
    for (int r = 0; r < rows; ++r) {
      if (shown[r] == copier.LookOf(now[r]) || shown[r] == copier.DrawnLookOf(now[r])) continue;
      if (trace) trace->emplace_back(c, r);
      changed = Union(changed, copier.Copy(c, r));
    }
  }
  return changed;
}

}  // namespace kotari
