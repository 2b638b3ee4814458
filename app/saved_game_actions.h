#pragma once
// Saved games as the program opens, reloads and saves them.

namespace kotari {
struct Program;

void LoadSavedGame(Program& p, bool reload);
bool ChooseSavedGame(Program& p);
void SaveGame(Program& p);

}  // namespace kotari
