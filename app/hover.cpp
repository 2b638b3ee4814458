/*
 * Turns a pointer position into the selected group. HoverAt first puts away the record and history
 * windows and settles the pop-up bars, then asks about a finished game, and after that lets
 * SelectGroupAt select the group. Keyboard play takes the same path with cell centres and no keys
 * held.
 */
#include "app/hover.h"

#include <algorithm>
#include <string>

#include "app/animation_timer.h"
#include "app/history_dialog.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/play.h"
#include "app/program.h"
#include "app/record_actions.h"
#include "engine/board_limits.h"
#include "engine/selection.h"

namespace kotari {

void SelectGroupAt(Program& p, int column, int row) {
  GameState& game = p.game;
  StopAnimation(p);
  if (SelectGroup(game, column, row) > 1 && game.kind == GameKind::AnimatedCluster) {
    StartAnimationTimer(p);
    p.play.animationFrame = 0;
  }
}

void HoverAt(Program& p, int x, int y, unsigned keys) {
  GameState& game = p.game;
  if (!p.platform.HasFocus() || p.play.removal != RemovalState::Idle) return;
  HideRecordWindows(p);
  CloseHistoryDialog(p);

  const int cellSize = CellPixels(game);
  const bool shiftOnly = keys == kKeyShift;
  const bool autoBars = IsMenuChecked(p, cmd::BarAuto);
  const bool shiftBars = !autoBars && IsMenuChecked(p, cmd::BarShift);
  if (!IsMenuChecked(p, cmd::ToolBar) && (autoBars || shiftBars)) {
    // With cells of 20 pixels the automatic bar appears for y below 5. Returning here leaves the
    // selection as it was.
    if (autoBars ? y < cellSize / 4 : shiftOnly) {
      ShowToolBar(p, true);
      return;
    }
    ShowToolBar(p, false);
  }
  if (!IsMenuChecked(p, cmd::ScoreBar) && (autoBars || shiftBars)) {
    if (autoBars ? y > cellSize * BoardRows(game) - cellSize / 4 : shiftOnly) {
      ShowScoreBar(p, true);
      return;
    }
    ShowScoreBar(p, false);
  }

  if (game.GameOver) RetryPrompt(p);

  const int column = std::clamp(x / cellSize, 0, BoardColumns(game) - 1);
  const int row = std::clamp(y / cellSize, 0, BoardRows(game) - 1);
  // Movement inside the selected group ends here; otherwise each mouse move would restart the
  // highlight at frame 0.
  if (IsSelected(game.board.at(column, row))) return;
  SelectGroupAt(p, column, row);
  SetScoreBarText(p, 5, game.selection.size > 0 ? std::to_string(game.selection.size) : " ");
}

}  // namespace kotari
