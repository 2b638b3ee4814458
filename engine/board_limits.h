#pragma once
// The area of the board in use, kept inside the fixed array whatever the geometry says.

#include <algorithm>

#include "engine/game_state.h"

namespace kotari {

// The board in pixels (cell size times cells) is kept within these.
constexpr int kMinBoardWidth = 256, kMaxBoardWidth = 800;
constexpr int kMinBoardHeight = 192, kMaxBoardHeight = 640;

// A cell size asked for, from a setting or a file, as the nearest offered one at or above it.
constexpr int SnapCellSize(int n) {
  if (n > 16) return 32;
  if (n > 8) return 16;
  if (n > 4) return 8;
  return 4;
}

inline int BoardColumns(const GameState& game) {
  return std::clamp<int>(game.geometry.SheetSizeX, 1, kMaxColumns);
}
inline int BoardRows(const GameState& game) { return std::clamp<int>(game.geometry.SheetSizeY, 1, kMaxRows); }
inline int CellPixels(const GameState& game) { return std::max<int>(game.geometry.CellSize, 1); }

inline bool OnBoard(const GameState& game, int column, int row) {
  return column >= 0 && row >= 0 && column < BoardColumns(game) && row < BoardRows(game);
}

}  // namespace kotari
