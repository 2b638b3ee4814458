#pragma once

namespace kotari {
struct Program;

void ClickAt(Program& p, int x, int y);
bool ClusterMovesLeft(const Program& p);
bool PathMovesLeft(const Program& p);
int IsGameOver(const Program& p);
void StartGame(Program& p, bool again);
void RetryPrompt(Program& p);

}  // namespace kotari
