#pragma once
// The move-history slider (153): jump back or forward to any move made so far.

namespace kotari {
struct Program;

void ShowHistoryDialog(Program& p);
void CloseHistoryDialog(Program& p);
// After any change of the moves (a move, Undo, Redo, a new game): an open dialog shows the
// history as it now is.
void FollowHistory(Program& p);  // closes it without effect, if open

}  // namespace kotari
