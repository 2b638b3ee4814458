#include "app/undo_redo.h"

#include <algorithm>

#include "app/animation_timer.h"
#include "app/hover.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/new_game.h"
#include "app/program.h"
#include "app/sound_actions.h"
#include "engine/board_limits.h"
#include "engine/history.h"

namespace kotari {

void EnableRedo(Program& p, bool on) {
  EnableToolButton(p, cmd::Redo, on);
  EnableMenuItem(p, cmd::Redo, on);
}

bool ReplayNext(Program& p) {
  StopAnimation(p);
  if (!ReplayNextMove(p.game)) return false;
  UpdateScoreBar(p);
  UpdateMoveCounter(p);
  return true;
}

void Undo(Program& p) {
  GameState& game = p.game;
  MoveHistory& history = game.history;
  if (history.MoveCount <= 0 || game.removal == RemovalState::Running) return;
  StopAnimation(p);
  PlayEventSound(p, SoundEvent::Click);
  history.FurthestMove = std::max(history.FurthestMove, history.MoveCount);
  game.ReplayFlag = true;  // an open saved game is read again as it was loaded
  const bool fromFile = game.openSavedGame.has_value();
  GenerateBoard(p, true);
  if (fromFile && !game.openSavedGame) return;  // the file was refused and a new game began
  ReplayMoves(game, history.MoveCount - 1);
  --history.MoveCount;
  EnableRedo(p, true);
  UpdateScoreBar(p);
  UpdateMoveCounter(p);
}

void Redo(Program& p) {
  GameState& game = p.game;
  MoveHistory& history = game.history;
  game.RedoFlag = true;
  DropWaitingRemoval(p);
  if (history.MoveCount < history.FurthestMove) {
    PlayEventSound(p, SoundEvent::Click);
    ReplayNext(p);
  }
  game.RedoFlag = false;
  if (history.MoveCount == history.FurthestMove) EnableRedo(p, false);
}

void PreviewRedo(Program& p) {
  const std::optional<MoveEntry> entry = NextRecordedMove(p.game);
  if (!entry || !OnBoard(p.game, entry->column, entry->row) ||
      IsSelected(p.game.board.at(entry->column, entry->row)))
    return;
  SelectGroupAt(p, entry->column, entry->row);
  UpdateMoveCounter(p);
}

}  // namespace kotari
