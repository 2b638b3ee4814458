#include "engine/move_flow.h"

#include <algorithm>

#include "engine/board_limits.h"
#include "engine/selection.h"

namespace kotari {

namespace {

// The walk shared by both end tests: columns from the left, each from its bottom cell
// upwards over its pieces; `pairs(cell, above, right)` reports a removable pair.
template <typename Pairs>
bool AnyMoveLeft(const GameState& game, Pairs pairs) {
  const int columns = BoardColumns(game), rows = BoardRows(game);
  const Board& board = game.board;
  for (int c = 0; c < columns; ++c) {
    if (board.at(c, rows - 1) == 0) return false;  // every column further right is empty too
    const bool hasRight = c < columns - 1;
    for (int r = rows - 1; r >= 0; --r) {
      const std::uint8_t cell = board.at(c, r);
      if (cell == 0) break;
      const int above = r > 0 ? board.at(c, r - 1) : -1;
      const int right = hasRight ? board.at(c + 1, r) : -1;
      if (pairs(cell, above, right)) return true;
    }
  }
  return false;
}

}  // namespace

bool ClusterMovesLeft(const GameState& game) {
  return AnyMoveLeft(game, [](int cell, int above, int right) { return above == cell || right == cell; });
}

bool PathMovesLeft(const GameState& game) {
  return AnyMoveLeft(game, [](int cell, int above, int right) {
    return ((cell & kArmUp) && above > 0 && (above & kArmDown)) ||
           ((cell & kArmRight) && right > 0 && (right & kArmLeft));
  });
}

int IsGameOver(const GameState& game) {
  if (IsClusterKind(game.kind)) return ClusterMovesLeft(game) ? 0 : 1;
  if (game.kind == GameKind::Path) return PathMovesLeft(game) ? 0 : 1;
  return 0;
}

bool CanPlayAt(const GameState& game, int column, int row) {
  if (!OnBoard(game, column, row)) return false;
  const std::uint8_t cell = game.board.at(column, row);
  if (game.selection.size < 2 || (cell & kContentMask) == 0 || !IsSelected(cell)) return false;
  // The history has room for every move of the largest board; refuse rather than overrun it.
  return game.history.MoveCount < kHistoryRoom;
}

std::optional<MoveResult> PlayMove(GameState& game, int column, int row) {
  if (!OnBoard(game, column, row)) return std::nullopt;
  if (!IsSelected(game.board.at(column, row))) SelectGroup(game, column, row);
  if (!CanPlayAt(game, column, row)) return std::nullopt;
  const MoveResult result = RemoveGroup(game, column, row);
  game.history.FurthestMove = game.history.MoveCount;
  game.GameOver = IsGameOver(game);
  return result;
}

}  // namespace kotari
