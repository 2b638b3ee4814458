#pragma once
// The board of a new or repeated game, and the caption that names it.

#include <string>

namespace kotari {
struct Program;

// Produces the board of the current game; again = false draws a new GameNumber first, and
// `reread` reads an open saved game again as it was loaded (see LoadSavedGame).
void GenerateBoard(Program& p, bool again, bool reread = false);
// The window caption from the kind, campaign mode and the board's name.
std::string TitleText(const Program& p);
void UpdateTitle(Program& p);

}  // namespace kotari
