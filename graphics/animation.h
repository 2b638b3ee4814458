#pragma once
#include "engine/game_state.h"

namespace kotari {
struct Program;

void StopAnimation(Program& p);
void SelectionAnimationStep(Program& p);
RemovalState RemovalAnimationStep(Program& p);

}  // namespace kotari
