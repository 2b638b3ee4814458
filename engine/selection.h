#pragma once
#include <cstdint>

namespace kotari {
struct Program;

void SelectGroupAt(Program& p, int column, int row);
// Makes the group of a non-empty cell the selection: the cell alone first, then the flood
// of its kind. Nothing is drawn.
void FlagGroupFrom(Program& p, int column, int row);
void FloodCluster(Program& p, int column, int row, std::uint8_t colour);
void FloodPath(Program& p, int column, int row, std::uint8_t arms);
// The mouse-move handler; x, y relative to the board's top-left corner.
void HoverAt(Program& p, int x, int y, unsigned keys);

}  // namespace kotari
