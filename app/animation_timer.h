#pragma once
// Timer 1 and the animated game's two animations: the highlight of the selection and the
// vanishing of a clicked group, whose removal waits for the last frame.

#include "app/play_state.h"

namespace kotari {
struct Program;

// Starts timer 1 with the "AnimIntrvl" interval (at least 5 ms) unless it runs already.
void StartAnimationTimer(Program& p);
void StopAnimation(Program& p);
void SelectionAnimationStep(Program& p);
RemovalState RemovalAnimationStep(Program& p);

// One tick of timer 1: the removal animation while a removal waits, else the selection
// animation; the tick after the last removal frame takes the group off.
void AnimationTick(Program& p);
// Stops the timer and forgets a waiting removal; its group stays flagged. The click already
// counted the move as the redo limit, so that limit goes back to the moves actually made.
void DropWaitingRemoval(Program& p);

}  // namespace kotari
