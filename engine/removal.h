#pragma once
// Taking the selected group off the board: the cells above fall into its gaps and empty
// columns close up from the right.

#include "engine/game_state.h"

namespace kotari {

// What one removal did.
struct MoveResult {
  int removed = 0;         // cells taken off
  double scoreChange = 0;  // (removed - 2)^2
  int firstColumn = 0;     // columns whose cells may have changed: first ... last
  int lastColumn = -1;
};

// A replay of recorded moves in progress. While the board stays settled (no gap in a column,
// empty columns only at the right) `settledColumns` counts its non-empty columns, so that each
// replayed move looks only at the columns it can change; -1 for any other board.
struct Replay {
  int settledColumns = -1;
};

// Removes the selection, of which the cell (column, row) is a part: score, counters and, for a
// move that is no replay (`replay` null), the history entry; then the fall and the close-up.
// Nothing happens for a cell off the board.
MoveResult RemoveGroup(GameState& game, int column, int row, Replay* replay = nullptr);

}  // namespace kotari
