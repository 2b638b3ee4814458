#include "app/saved_game_actions.h"

#include "app/program.h"

namespace kotari {

// No saved game is read or written: Open chooses nothing.
void LoadSavedGame(Program&, bool) {}
bool ChooseSavedGame(Program&) { return false; }
void SaveGame(Program&) {}

}  // namespace kotari
