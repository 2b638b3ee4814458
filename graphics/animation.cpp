#include "graphics/animation.h"

#include <algorithm>

#include "app/layout.h"
#include "app/menu.h"
#include "app/program.h"
#include "engine/move_flow.h"
#include "graphics/board_drawing.h"
#include "sound/sound_events.h"

namespace kotari {
namespace {

// Copies frame `frame` of the row `rowOf(v)` onto every flagged cell of the selection.
template <typename RowOf>
void DrawSelectionFrame(Program& p, int frame, RowOf rowOf) {
  const Selection& s = p.game.selection;
  const int c = p.game.geometry.CellSize;
  const int y0 = BoardTop(p);
  const int right = std::min(s.right, kMaxColumns - 1), bottom = std::min(s.bottom, kMaxRows - 1);
  for (int i = std::max(0, s.left); i <= right; ++i)
    for (int j = std::max(0, s.top); j <= bottom; ++j) {
      const std::uint8_t cell = p.game.board.at(i, j);
      if (cell < 32) continue;
      BlitFromSheet(p, 32 * frame, rowOf(cell & kContentMask), c, c, 2 + i * c, y0 + j * c);
    }
}

}  // namespace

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
  int& frame = p.game.animationFrame;
  if (p.shell.busy) {
    frame = (frame + 1) % frames;
    return;
  }
  // A hidden bar that has popped up over the board holds the animation still.
  if (p.platform.IsToolBarVisible() && !IsMenuChecked(p, cmd::ToolBar)) return;
  if (p.platform.IsScoreBarVisible() && !IsMenuChecked(p, cmd::ScoreBar)) return;
  if (p.platform.IsMinimised()) return;
  if (p.shell.soundDialog != 0 && p.platform.IsDialogVisible(p.shell.soundDialog)) return;
  if (frame < 0 || frame >= frames) frame = 0;
  if (frame == 0) PlayEventSound(p, SoundEvent::Select);
  p.shell.busy = 1;
  DrawSelectionFrame(p, frame, [](int v) { return 96 * v - 32; });
  p.shell.busy = 0;
  frame = (frame + 1) % frames;
}

RemovalState RemovalAnimationStep(Program& p) {
  int& frame = p.game.animationFrame;
  if (p.shell.busy) {
    ++frame;
    return RemovalState::Running;
  }
  if (frame >= p.graphics.FrameCount) return RemovalState::Finished;
  if (frame < 0) frame = 0;
  if (frame == 0) PlayEventSound(p, SoundEvent::Disappear);
  p.shell.busy = 1;
  DrawSelectionFrame(p, frame, [](int v) { return 96 * v; });
  p.shell.busy = 0;
  ++frame;
  return RemovalState::Running;
}

void AnimationTick(Program& p) {
  if (p.game.removal != RemovalState::Running) {
    SelectionAnimationStep(p);
    return;
  }
  p.game.removal = RemovalAnimationStep(p);
  if (p.game.removal != RemovalState::Finished) return;
  const int c = p.game.geometry.CellSize;
  ClickAt(p, p.game.storedColumn * c, p.game.storedRow * c);
  p.game.removal = RemovalState::Idle;
}

void DropWaitingRemoval(Program& p) {
  StopAnimation(p);
  if (p.game.removal != RemovalState::Idle && p.game.history.FurthestMove > p.game.history.MoveCount)
    p.game.history.FurthestMove = p.game.history.MoveCount;
  p.game.removal = RemovalState::Idle;
}

}  // namespace kotari
