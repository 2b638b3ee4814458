#pragma once
// The Hint command: the solver searches the board in play on other threads, on half the
// cores; the group that starts its best line is highlighted as a hover does, with the keyboard
// cursor on it and the best final score found so far in a tool tip beside it, and follows the
// search as it finds better. The search ends once its best line has held for a while, or after
// a few seconds, and the tip then says the answer is final. Any change of the board (a move,
// Undo, a new game) and an arrow key drop the search. Nothing of it is saved.

#include <string>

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
// Stops the search and hides its tip; the highlight stays, as a hover's would.
void EndHint(Program& p);

// The search's share of a machine of `cores`: half of them, at least one.
int HintThreads(unsigned cores);
// Whether a search that has run `elapsed` seconds, its best line unchanged for the last
// `held`, has searched enough.
bool HintSearchDone(double elapsed, double held);
// The tip for a best line ending at `score`.
std::string HintTip(long long score, bool final);

}  // namespace kotari
