/*
 * Runs two frame-by-frame animations from one timer, with p.play.animationFrame as the frame
 * counter of both. AnimationTick picks the step by p.play.removal: while it is Running the
 * vanishing frames advance, otherwise the selection highlight loops. When the vanishing is over,
 * the click stored in p.play is passed on to ClickCell.
 */
#include "app/animation_timer.h"

#include <algorithm>

#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/play.h"
#include "app/program.h"
#include "app/sound_actions.h"
#include "graphics/animation.h"

namespace kotari {

void StartAnimationTimer(Program& p) {
  if (p.graphics.timerRunning) return;
  p.platform.StartTimer(std::max(5, p.shell.animationInterval));
  p.graphics.timerRunning = true;
}

void StopAnimation(Program& p) {
  if (p.graphics.timerRunning) {
    p.platform.StopTimer();
    p.graphics.timerRunning = false;
  }
}

void SelectionAnimationStep(Program& p) {
  const int frames = p.graphics.FrameCount;
  // A picture without frames never reaches the animation; this only guards the modulo.
  if (frames <= 0) return;
  int& frame = p.play.animationFrame;
  if (p.shell.busy) {
    // While busy the loop keeps its pace without drawing or sound.
    frame = (frame + 1) % frames;
    return;
  }
  // A hidden bar that has popped up over the board holds the animation still.
  if (p.shell.bars.toolBarVisible && !IsMenuChecked(p, cmd::ToolBar)) return;
  if (p.shell.bars.scoreBarVisible && !IsMenuChecked(p, cmd::ScoreBar)) return;
  if (p.platform.IsMinimised()) return;
  if (p.shell.soundDialog != 0 && p.platform.IsDialogVisible(p.shell.soundDialog)) return;
  // The removal animation shares this counter and can leave it at FrameCount, so it is brought
  // into range before a frame is drawn.
  if (frame < 0 || frame >= frames) frame = 0;
  if (frame == 0) PlayEventSound(p, SoundEvent::Select);
  const Rect changed = DrawSelectionFrame(p.graphics, p.game, frame, BoardTop(p));
  if (!changed.Empty()) p.platform.Invalidate(changed);
  frame = (frame + 1) % frames;
}

RemovalState RemovalAnimationStep(Program& p) {
  int& frame = p.play.animationFrame;
  if (p.shell.busy) {
    ++frame;
    return RemovalState::Running;
  }
  // Finished comes one tick after the last drawing: with 8 frames, ticks draw 0 to 7 and the ninth
  // ends here. Busy ticks count frames undrawn but never report the end.
  if (frame >= p.graphics.FrameCount) return RemovalState::Finished;
  if (frame < 0) frame = 0;
  if (frame == 0) PlayEventSound(p, SoundEvent::Disappear);
  const Rect changed = DrawVanishingFrame(p.graphics, p.game, frame, BoardTop(p));
  if (!changed.Empty()) p.platform.Invalidate(changed);
  ++frame;
  return RemovalState::Running;
}

void AnimationTick(Program& p) {
  if (p.play.removal != RemovalState::Running) {
    SelectionAnimationStep(p);
    return;
  }
  p.play.removal = RemovalAnimationStep(p);
  if (p.play.removal != RemovalState::Finished) return;
  // The click waited at its cell for the last frame: it goes on from there.
  ClickCell(p, p.play.storedColumn, p.play.storedRow);
  // The state stays Finished while ClickCell runs and turns Idle only after it returns.
  p.play.removal = RemovalState::Idle;
}

void DropWaitingRemoval(Program& p) {
  StopAnimation(p);
  if (p.play.removal != RemovalState::Idle && p.game.history.FurthestMove > p.game.history.MoveCount)
    p.game.history.FurthestMove = p.game.history.MoveCount;
  p.play.removal = RemovalState::Idle;
}

}  // namespace kotari
