#pragma once
// Playing: the click on a group, a new game, and the question after the last move.

namespace kotari {
struct Program;

// A click at board pixels (x, y), relative to the board's top-left corner.
void ClickAt(Program& p, int x, int y);
// The click on a cell: the move, then the end of the game when it was the last.
void ClickCell(Program& p, int column, int row);
// A click on the highlighted group at that cell, without the end-of-game handling: true when
// a move was made (GameOver is then up to date). In the animated game the first click starts
// the group's vanishing and makes no move yet.
bool PlayMoveAt(Program& p, int column, int row);
// Starts a game on a new board, or with `again` on the same one; `reread` reads an open saved
// game again as it was loaded, with the kind and picture in play.
void StartGame(Program& p, bool again, bool reread = false);
void RetryPrompt(Program& p);

}  // namespace kotari
