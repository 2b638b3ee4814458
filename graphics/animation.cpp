#include "graphics/animation.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
void StopAnimation(Program& p) {
  if (p.graphics.timerRunning) {
    p.platform.StopTimer();
    p.graphics.timerRunning = false;
  }
}
void SelectionAnimationStep(Program&) {}
RemovalState RemovalAnimationStep(Program&) { return RemovalState::Finished; }

}  // namespace kotari
