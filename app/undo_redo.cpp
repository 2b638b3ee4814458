/*
 * Steps the board back and forward through the recorded moves. Undo rebuilds the starting board
 * before TakeBackMove, while Redo goes forward through ReplayNext; MoveCount against FurthestMove
 * tells whether a move is left to redo.
 */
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
  // Only a running removal blocks Undo; a waiting one goes on to StopAnimation.
  if (history.MoveCount <= 0 || p.play.removal == RemovalState::Running) return;
  StopAnimation(p);
  PlayEventSound(p, SoundEvent::Click);
  // Noted before the rebuild, because a refused file is forgotten there and its absence afterwards
  // is the only sign.
  const bool fromFile = p.play.openSavedGame.has_value();
  // The board as it was generated; an open saved game is read again as it was loaded.
  GenerateBoard(p, true, true);
  if (fromFile && !p.play.openSavedGame) return;  // the file was refused and a new game began
  TakeBackMove(game);
  EnableRedo(p, true);
  UpdateScoreBar(p);
  UpdateMoveCounter(p);
}

void Redo(Program& p) {
  GameState& game = p.game;
  MoveHistory& history = game.history;
  DropWaitingRemoval(p);
  if (history.MoveCount < history.FurthestMove) {
    PlayEventSound(p, SoundEvent::Click);
    ReplayNext(p);
  }
  // Tested even when nothing was replayed: going from 3 to 4 of 4 moves greys Redo, and so does a
  // call already at 4.
  if (history.MoveCount == history.FurthestMove) EnableRedo(p, false);
}

void PreviewRedo(Program& p) {
  const std::optional<MoveEntry> entry = NextRecordedMove(p.game);
  // A cell already selected is left alone, so repeated previews do not select its group again.
  if (!entry || !OnBoard(p.game, entry->column, entry->row) ||
      IsSelected(p.game.board.at(entry->column, entry->row)))
    return;
  SelectGroupAt(p, entry->column, entry->row);
  UpdateMoveCounter(p);
}

}  // namespace kotari
