#pragma once
// The pointer over the board: bars that pop up at the edges, the question after a finished
// game, and the group under the pointer.

namespace kotari {
struct Program;

// The group under the cell becomes the selection; the animated game starts its highlight.
void SelectGroupAt(Program& p, int column, int row);
// The mouse-move handler; x, y relative to the board's top-left corner.
void HoverAt(Program& p, int x, int y, unsigned keys);

}  // namespace kotari
