#include "engine/move_flow.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
void ClickAt(Program&, int, int) {}
bool ClusterMovesLeft(const Program&) { return false; }
bool PathMovesLeft(const Program&) { return false; }
int IsGameOver(const Program&) { return 0; }
void StartGame(Program&, bool) {}
void RetryPrompt(Program&) {}

}  // namespace kotari
