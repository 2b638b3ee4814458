#pragma once

namespace kotari {
struct Program;

void ClickAt(Program& p, int x, int y);
// A click on the highlighted group at that cell, without the end-of-game handling: true when
// a move was made (GameOver is then up to date).
bool PlayMoveAt(Program& p, int column, int row);
bool ClusterMovesLeft(const Program& p);
bool PathMovesLeft(const Program& p);
int IsGameOver(const Program& p);
void StartGame(Program& p, bool again);
void RetryPrompt(Program& p);

}  // namespace kotari
