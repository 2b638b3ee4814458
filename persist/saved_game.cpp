#include "persist/saved_game.h"

#include "app/program.h"

namespace kotari {

// Saved games arrive with their own work; until then Open chooses nothing.
void LoadSavedGame(Program&, bool) {}
bool ChooseSavedGame(Program&) { return false; }
void SaveGame(Program&) {}

}  // namespace kotari
