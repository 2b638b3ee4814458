#include "engine/move_flow.h"

#include <algorithm>

#include "app/layout.h"
#include "app/menu.h"
#include "app/program.h"
#include "engine/board_limits.h"
#include "engine/generate.h"
#include "engine/removal.h"
#include "graphics/board_drawing.h"
#include "records/records.h"
#include "sound/sound_events.h"

namespace kotari {

namespace {

// The walk shared by both end tests: columns from the left, each from its bottom cell
// upwards over its pieces; `pairs(cell, above, right)` reports a removable pair.
template <typename Pairs>
bool AnyMoveLeft(const GameState& game, Pairs pairs) {
  const int columns = BoardColumns(game), rows = BoardRows(game);
  const Board& board = game.board;
  for (int c = 0; c < columns; ++c) {
    if (board.at(c, rows - 1) == 0) return false;  // every column further right is empty too
    const bool hasRight = c < columns - 1;
    for (int r = rows - 1; r >= 0; --r) {
      const std::uint8_t cell = board.at(c, r);
      if (cell == 0) break;
      const int above = r > 0 ? board.at(c, r - 1) : -1;
      const int right = hasRight ? board.at(c + 1, r) : -1;
      if (pairs(cell, above, right)) return true;
    }
  }
  return false;
}

}  // namespace

bool ClusterMovesLeft(const Program& p) {
  return AnyMoveLeft(p.game, [](int cell, int above, int right) { return above == cell || right == cell; });
}

bool PathMovesLeft(const Program& p) {
  return AnyMoveLeft(p.game, [](int cell, int above, int right) {
    return ((cell & kArmUp) && above > 0 && (above & kArmDown)) ||
           ((cell & kArmRight) && right > 0 && (right & kArmLeft));
  });
}

int IsGameOver(const Program& p) {
  if (IsClusterKind(p.game.kind)) return ClusterMovesLeft(p) ? 0 : 1;
  if (p.game.kind == GameKind::Path) return PathMovesLeft(p) ? 0 : 1;
  return 0;
}

bool PlayMoveAt(Program& p, int column, int row) {
  GameState& game = p.game;
  if (!OnBoard(game, column, row)) return false;
  const std::uint8_t cell = game.board.at(column, row);
  if (game.selection.size < 2 || (cell & kContentMask) == 0 || (cell & SelectedFlag) == 0) return false;
  // The history has room for every move of the largest board; refuse rather than overrun it.
  if (game.history.MoveCount >= kHistoryRoom) return false;
  PlayEventSound(p, SoundEvent::Click);
  EnableToolButton(p, cmd::Redo, false);
  game.history.FurthestMove = game.history.MoveCount + 1;
  RemoveSelection(p, column, row);
  if (game.removal == RemovalState::Running) {
    // The move is only recorded once its animation has run; if the animation is dropped,
    // nothing is left for Redo to replay.
    game.history.FurthestMove = game.history.MoveCount;
    return false;
  }
  game.GameOver = IsGameOver(p);
  return true;
}

void ClickAt(Program& p, int x, int y) {
  const int cellSize = CellPixels(p.game);
  if (!PlayMoveAt(p, x / cellSize, y / cellSize)) return;
  if (!p.game.GameOver) return;
  if (!IsMenuChecked(p, cmd::Campaign))
    CheckGameRecord(p);
  else
    EndCampaignStage(p);
}

void StartGame(Program& p, bool again) {
  GameState& game = p.game;
  MoveHistory& history = game.history;
  p.shell.busy = 1;
  PlayEventSound(p, SoundEvent::Start);
  LoadRecordTables(p);
  game.selection.left = game.selection.right = game.selection.top = game.selection.bottom = 0;
  if (again) {
    history.FurthestMove = std::max(history.FurthestMove, history.MoveCount);
    if (history.FurthestMove > 0) EnableToolButton(p, cmd::Redo, true);
  } else {
    history.FurthestMove = 0;
    EnableToolButton(p, cmd::Redo, false);
  }
  history.MoveCount = 0;
  GenerateBoard(p, again);
  game.ReplayFlag = false;
  game.RedoFlag = false;
  game.GameOver = 0;
  DrawAllCells(p, BoardTop(p));
  UpdateScoreBar(p);
  UpdateMoveCounter(p);
  p.shell.busy = 0;
}

void RetryPrompt(Program& p) {
  PlayEventSound(p, SoundEvent::Message);
  const MessageBoxAnswer answer =
      p.platform.ShowMessageBox("同じ面でやり直しますか？", "Kotari32", MessageBoxKind::YesNo);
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
