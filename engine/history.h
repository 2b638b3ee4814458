#pragma once
// Replaying the recorded moves: silently onto a fresh board for Undo, one at a time for Redo.

#include <optional>

#include "engine/game_state.h"
#include "engine/removal.h"

namespace kotari {

// The number of non-empty columns when no column has a gap and the empty columns are all at
// the right; -1 for any other board.
int SettledColumns(const GameState& game);
// Replays the first `count` recorded moves on the board as generated: board, score and
// counters change, the history does not. A recorded cell that is no group of this board (the
// saved game changed on disk) is skipped.
void ReplayMoves(GameState& game, int count);
// Undo on the board as generated again (the position before the first move): every recorded
// move but the last is replayed, and the moves taken back stay for Redo. False, with nothing
// changed, when no move was made.
bool TakeBackMove(GameState& game);
// A move that is not the next recorded one is coming: the moves taken back can no longer be
// made again.
void CutRedoLine(GameState& game);
// The recorded move Redo would replay next, if there is one.
std::optional<MoveEntry> NextRecordedMove(const GameState& game);
// Replays entry MoveCount and records it again. A recorded cell that is no longer a group of
// two or more belongs to another board: the moves from there on cannot be replayed, and the
// redo limit comes back to the moves made. Nothing when no move was replayed.
std::optional<MoveResult> ReplayNextMove(GameState& game);

}  // namespace kotari
