#pragma once
// Whether a move can be made, and a whole move as the backend plays it.

#include <optional>

#include "engine/game_state.h"
#include "engine/removal.h"

namespace kotari {

bool ClusterMovesLeft(const GameState& game);
bool PathMovesLeft(const GameState& game);
// 1 when the game's kind has no move left, else 0.
int IsGameOver(const GameState& game);
// A click on the cell takes a group: it is flagged, the group has two cells or more, and the
// history has room for the move.
bool CanPlayAt(const GameState& game, int column, int row);
// Selects the group under the cell (a highlighted one is taken as it stands) and takes it when
// it can be taken: the move is recorded, the moves Redo could make again are cut off, and
// GameOver is brought up to date; the whole move without drawing, sound or waiting. Nothing
// when no move was made.
std::optional<MoveResult> PlayMove(GameState& game, int column, int row);

}  // namespace kotari
