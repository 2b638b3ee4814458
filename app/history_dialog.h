#pragma once
// The move-history slider (153): jump back or forward to any move made so far.

namespace kotari {
struct Program;

void ShowHistoryDialog(Program& p);
void CloseHistoryDialog(Program& p);  // closes it without effect, if open

}  // namespace kotari
