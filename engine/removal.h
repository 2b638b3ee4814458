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

// Removes the selection, of which the cell (column, row) is a part: score, counters and,
// unless a replay runs, the history entry, then the fall and the close-up. Nothing happens
// for a cell off the board.
MoveResult RemoveGroup(GameState& game, int column, int row);

}  // namespace kotari
