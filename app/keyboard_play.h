#pragma once
// Keyboard play: the arrow keys move a cursor cell and hover its group exactly as the mouse
// does; Space or Return clicks the cursor cell. A player who never presses a key sees nothing
// of it.

#include "desktop/platform.h"

namespace kotari {
struct Program;

void KeyboardPlay(Program& p, GameKey key);
// The cursor shows on (column, row), so that the next key acts from there (the hint's group).
void PutCursorAt(Program& p, int column, int row);
// A mouse move at board pixels (x, y): the cursor follows the pointer and its frame goes.
void CursorFollowsMouse(Program& p, int x, int y);
// Around the board sync: the cell under an old frame is drawn afresh, then the frame is
// drawn where the cursor is.
void EraseCursorFrame(Program& p);
void DrawCursorFrame(Program& p);

}  // namespace kotari
