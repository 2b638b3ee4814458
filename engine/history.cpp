#include "engine/history.h"

#include <algorithm>

#include "engine/board_limits.h"
#include "engine/selection.h"

namespace kotari {

namespace {

// Replays one recorded move silently: board, score and counters change, nothing is recorded.
void ReplaySilently(GameState& game, MoveEntry entry, Replay& replay) {
  const int c = entry.column, r = entry.row;
  if (!OnBoard(game, c, r)) return;
  std::uint8_t& cell = game.board.at(c, r);
  if ((cell & kContentMask) == 0) return;
  FlagGroupFrom(game, c, r);
  if (game.selection.size < 2) {  // not a move of this board (the saved game changed on disk)
    cell = static_cast<std::uint8_t>(cell & ~SelectedFlag);
    return;
  }
  RemoveGroup(game, c, r, &replay);
}

}  // namespace

int SettledColumns(const GameState& game) {
  const int columns = BoardColumns(game), rows = BoardRows(game);
  int inUse = 0;
  for (int c = 0; c < columns; ++c) {
    const std::uint8_t* cells = &game.board.cells[static_cast<std::size_t>(c) * kColumnStride];
    int r = 0;
    while (r < rows && cells[r] == 0) ++r;
    const int start = r;
    while (r < rows && cells[r] != 0) ++r;
    if (r != rows) return -1;  // a gap below a cell
    if (start < rows) {
      if (inUse != c) return -1;  // a cell right of an empty column
      ++inUse;
    }
  }
  return inUse;
}

void ReplayMoves(GameState& game, int count) {
  // On a settled board each replayed move can skip the columns it cannot change.
  Replay replay{SettledColumns(game)};
  const int replayed = std::min(count, kHistoryRoom);
  for (int i = 0; i < replayed; ++i) ReplaySilently(game, game.history.entries[i], replay);
}

bool TakeBackMove(GameState& game) {
  MoveHistory& history = game.history;
  if (history.MoveCount <= 0) return false;
  history.FurthestMove = std::max(history.FurthestMove, history.MoveCount);
  ReplayMoves(game, history.MoveCount - 1);
  --history.MoveCount;
  return true;
}

void CutRedoLine(GameState& game) {
  MoveHistory& history = game.history;
  history.FurthestMove = history.MoveCount;
}

std::optional<MoveEntry> NextRecordedMove(const GameState& game) {
  const MoveHistory& history = game.history;
  if (history.MoveCount < 0 || history.MoveCount >= std::min(history.FurthestMove, kHistoryRoom))
    return std::nullopt;
  return history.entries[history.MoveCount];
}

std::optional<MoveResult> ReplayNextMove(GameState& game) {
  const std::optional<MoveEntry> entry = NextRecordedMove(game);
  if (!entry) return std::nullopt;
  if (OnBoard(game, entry->column, entry->row) && SelectGroup(game, entry->column, entry->row) >= 2)
    return RemoveGroup(game, entry->column, entry->row);
  game.history.FurthestMove = game.history.MoveCount;
  return std::nullopt;
}

}  // namespace kotari
