#include "app/play.h"

#include <algorithm>

#include "app/animation_timer.h"
#include "app/board_painting.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/new_game.h"
#include "app/program.h"
#include "app/record_actions.h"
#include "app/sound_actions.h"
#include "app/undo_redo.h"
#include "engine/board_limits.h"
#include "engine/history.h"
#include "engine/move_flow.h"
#include "resources/translatable.h"

namespace kotari {

bool PlayMoveAt(Program& p, int column, int row) {
  GameState& game = p.game;
  PlayState& play = p.play;
  if (!CanPlayAt(game, column, row)) return false;
  PlayEventSound(p, SoundEvent::Click);
  EnableRedo(p, false);
  StopAnimation(p);
  if (game.kind == GameKind::AnimatedCluster && play.removal == RemovalState::Idle) {
    // The group vanishes first; the timer clicks the cell again after the last frame. The move
    // is only recorded then, and if the animation is dropped, nothing is left for Redo.
    CutRedoLine(game);
    play.storedColumn = column;
    play.storedRow = row;
    play.animationFrame = 0;
    play.removal = RemovalState::Running;
    StartAnimationTimer(p);
    return false;
  }
  play.removal = RemovalState::Idle;
  // The cell is in the highlighted group that CanPlayAt allowed: the engine takes it as it is.
  if (!PlayMove(game, column, row)) return false;
  UpdateScoreBar(p);
  UpdateMoveCounter(p);
  return true;
}

void ClickAt(Program& p, int x, int y) {
  const int cellSize = CellPixels(p.game);
  ClickCell(p, x / cellSize, y / cellSize);
}

void ClickCell(Program& p, int column, int row) {
  if (!PlayMoveAt(p, column, row)) return;
  if (!p.game.GameOver) return;
  // The last board is on the screen before any record or campaign message.
  SyncBoard(p);
  if (!IsMenuChecked(p, cmd::Campaign))
    CheckGameRecord(p);
  else
    EndCampaignStage(p);
}

void StartGame(Program& p, bool again, bool reread) {
  GameState& game = p.game;
  MoveHistory& history = game.history;
  PlayEventSound(p, SoundEvent::Start);
  LoadRecordTables(p);
  game.selection.left = game.selection.right = game.selection.top = game.selection.bottom = 0;
  // Again keeps the moves of the game just played for Redo; a board chosen by number or
  // opened from a file comes with none, and neither does New.
  history.FurthestMove = again ? std::max(history.FurthestMove, history.MoveCount) : 0;
  EnableRedo(p, history.FurthestMove > 0);
  history.MoveCount = 0;
  GenerateBoard(p, again, reread);
  game.GameOver = 0;
  DrawAllCells(p, BoardTop(p));
  UpdateScoreBar(p);
  UpdateMoveCounter(p);
}

void RetryPrompt(Program& p) {
  SyncBoard(p);
  const MessageBoxAnswer answer =
      ShowMessage(p, KOTARI_TEXT("同じ面でやり直しますか？"), "Kotari32", MessageBoxKind::YesNo);
  MoveHistory& history = p.game.history;
  if (answer == MessageBoxAnswer::Yes) {
    // Never below 0: every move may have been taken back since the game ended.
    history.MoveCount = std::max(history.MoveCount - 1, 0);
    history.FurthestMove = history.MoveCount;
    StartGame(p, true);
  } else {
    StartGame(p, false);
  }
}

}  // namespace kotari
