#pragma once
// The Hint command: the solver searches the board in play on other threads; the group that
// starts its best line is highlighted as a hover does, with the best final score found so far
// in a tool tip beside it, and follows the search as it finds better. Any change of the board
// (a move, Undo, a new game) drops the search. Nothing of it is saved.

namespace kotari {
struct Program;

// The command; nothing while it is greyed.
void StartHint(Program& p);
// At the end of every message: greys or enables the command, and drops a search whose board
// is no longer the one in play.
void UpdateHint(Program& p);
// Whether the command may run: a board in play with a move left, no removal animation
// running, not in campaign mode (a campaign is a test of the player).
bool HintAllowed(const Program& p);

}  // namespace kotari
