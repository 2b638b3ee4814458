#pragma once
// The area of the board in use, kept inside the fixed array whatever the geometry says.

#include <algorithm>

#include "engine/game_state.h"

namespace kotari {

inline int BoardColumns(const GameState& game) {
  return std::clamp<int>(game.geometry.SheetSizeX, 1, kMaxColumns);
}
inline int BoardRows(const GameState& game) { return std::clamp<int>(game.geometry.SheetSizeY, 1, kMaxRows); }
inline int CellPixels(const GameState& game) { return std::max<int>(game.geometry.CellSize, 1); }

inline bool OnBoard(const GameState& game, int column, int row) {
  return column >= 0 && row >= 0 && column < BoardColumns(game) && row < BoardRows(game);
}

}  // namespace kotari
