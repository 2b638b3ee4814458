#pragma once
// The group under a cell: flagged in the board bytes, grown by a flood, cleared again.

#include <cstdint>

#include "engine/game_state.h"

namespace kotari {

void FloodCluster(GameState& game, int column, int row, std::uint8_t colour);
void FloodPath(GameState& game, int column, int row, std::uint8_t arms);
// Makes the group of a non-empty cell the selection: the cell alone first, then the flood
// of its kind.
void FlagGroupFrom(GameState& game, int column, int row);
// Takes the flag off every cell inside the selection's bounds; the bounds stay.
void ClearSelectionFlags(GameState& game);
// The group under the cell becomes the selection (size 0 for an empty cell, whose bounds are
// the cell alone); the old selection's flags go first. Returns the group's size.
int SelectGroup(GameState& game, int column, int row);

}  // namespace kotari
