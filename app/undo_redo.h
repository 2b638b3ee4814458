#pragma once
// Taking moves back and making them again.

namespace kotari {
struct Program;

// Rebuilds the board as it was one move earlier: the board is generated again and every move
// but the last replayed.
void Undo(Program& p);
void Redo(Program& p);
// Highlights the group that Redo would remove.
void PreviewRedo(Program& p);
// Greys or enables Redo, the tool button and the menu item together.
void EnableRedo(Program& p, bool on);
// Replays the next recorded move in view; false when it cannot be replayed.
bool ReplayNext(Program& p);

}  // namespace kotari
