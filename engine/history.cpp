#include "engine/history.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/layout.h"
#include "app/menu_model.h"
#include "app/program.h"
#include "app/scroll_rule.h"
#include "engine/board_limits.h"
#include "engine/generate.h"
#include "engine/removal.h"
#include "engine/selection.h"
#include "graphics/animation.h"
#include "graphics/board_drawing.h"
#include "resources/dialogs.h"
#include "sound/sound_events.h"

namespace kotari {

namespace {

constexpr int kHistoryText = 1036;
constexpr int kHistoryScroll = 1024;

// Replays one recorded move silently: board, score and counters change, nothing is drawn.
void ReplaySilently(Program& p, MoveEntry entry) {
  GameState& game = p.game;
  const int c = entry.column, r = entry.row;
  if (!OnBoard(game, c, r)) return;
  std::uint8_t& cell = game.board.at(c, r);
  if ((cell & kContentMask) == 0) return;
  Selection& s = game.selection;
  FlagGroupFrom(p, c, r);
  if (s.size < 2) {  // not a move of this board (the saved game changed on disk)
    cell = static_cast<std::uint8_t>(cell & ~SelectedFlag);
    return;
  }
  RemoveSelection(p, c, r);
}

// Replays entry MoveCount visibly. A recorded cell that is no longer a group of two or more
// belongs to another board: the moves from there on cannot be replayed.
bool ReplayNextMove(Program& p) {
  MoveHistory& history = p.game.history;
  if (history.MoveCount < 0 || history.MoveCount >= std::min(history.FurthestMove, kHistoryRoom))
    return false;
  const MoveEntry entry = history.entries[history.MoveCount];
  if (OnBoard(p.game, entry.column, entry.row)) {
    SelectGroupAt(p, entry.column, entry.row);
    if (p.game.selection.size >= 2) {
      RemoveSelection(p, entry.column, entry.row);
      return true;
    }
  }
  history.FurthestMove = history.MoveCount;
  return false;
}

// The number of non-empty columns when no column has a gap and the empty columns are all at
// the right; -1 for any other board.
int SettledColumns(const GameState& game) {
  const int columns = BoardColumns(game), rows = BoardRows(game);
  int inUse = 0;
  for (int c = 0; c < columns; ++c) {
    const std::uint8_t* cells = &game.board.cells[static_cast<std::size_t>(c) * kColumnStride];
    int r = 0;
    while (r < rows && cells[r] == 0) ++r;
    const int start = r;
    while (r < rows && cells[r] != 0) ++r;
    if (r != rows) return -1;  // a gap below a cell
    if (start < rows) {
      if (inUse != c) return -1;  // a cell right of an empty column
      ++inUse;
    }
  }
  return inUse;
}

std::string PositionText(int moveCount, int position) {
  std::string text = "現在" + std::to_string(moveCount) + "手です。";
  if (position < moveCount) text += std::to_string(position) + "手まで戻ります。";
  if (position > moveCount) text += std::to_string(position) + "手まで進めます";
  return text;
}

void CloseDialog(Program& p, DialogHandle dialog) {
  p.platform.DestroyDialog(dialog);
  if (p.shell.historyDialog == dialog) p.shell.historyDialog = 0;
}

void JumpTo(Program& p, int position) {
  GameState& game = p.game;
  MoveHistory& history = game.history;
  DropWaitingRemoval(p);  // timer 1 stays stopped, so a waiting removal could never finish
  position = std::clamp(position, 0, history.FurthestMove);
  if (position == history.MoveCount) return;
  if (position < history.MoveCount) {
    history.MoveCount = position + 1;
    Undo(p);
    return;
  }
  PlayEventSound(p, SoundEvent::Click);
  game.RedoFlag = true;
  for (int steps = position - history.MoveCount; steps > 0; --steps)
    if (!ReplayNextMove(p)) break;
  game.RedoFlag = false;
}

void OnHistoryEvent(Program& p, DialogHandle dialog, const DialogEvent& event) {
  MoveHistory& history = p.game.history;
  switch (event.kind) {
    case DialogEventKind::Init:
      history.FurthestMove = std::max(history.FurthestMove, history.MoveCount);
      p.platform.SetScrollRange(dialog, kHistoryScroll, 0, history.FurthestMove);
      p.platform.SetScrollPos(dialog, kHistoryScroll, history.MoveCount);
      p.platform.SetControlText(dialog, kHistoryText, PositionText(history.MoveCount, history.MoveCount));
      break;
    case DialogEventKind::Scroll: {
      const int position =
          ScrolledPosition(p.platform.GetScrollPos(dialog, kHistoryScroll), event, 0, history.FurthestMove);
      p.platform.SetScrollPos(dialog, kHistoryScroll, position);
      p.platform.SetControlText(dialog, kHistoryText, PositionText(history.MoveCount, position));
      break;
    }
    case DialogEventKind::Command:
      if (event.control == 1) {
        const int position = p.platform.GetScrollPos(dialog, kHistoryScroll);
        CloseDialog(p, dialog);
        JumpTo(p, position);
      } else if (event.control == 2) {
        CloseDialog(p, dialog);
      }
      break;
    case DialogEventKind::Close:
      CloseDialog(p, dialog);
      break;
    default:
      break;
  }
}

}  // namespace

void Undo(Program& p) {
  GameState& game = p.game;
  MoveHistory& history = game.history;
  if (history.MoveCount <= 0 || game.removal == RemovalState::Running) return;
  StopAnimation(p);
  PlayEventSound(p, SoundEvent::Click);
  history.FurthestMove = std::max(history.FurthestMove, history.MoveCount);
  game.ReplayFlag = true;
  if (game.redrawCopy.size() < kBoardCells) game.redrawCopy.resize(kBoardCells);
  std::memcpy(game.redrawCopy.data(), game.board.cells.data(), kBoardCells);

  GenerateBoard(p, true);
  game.replayColumns = SettledColumns(game);
  const int replayed = std::min(history.MoveCount - 1, kHistoryRoom);
  for (int i = 0; i < replayed; ++i) ReplaySilently(p, history.entries[i]);
  game.ReplayFlag = false;
  game.replayColumns = -1;
  --history.MoveCount;

  // Whole bytes are compared, so a group that was highlighted before is redrawn plain too.
  p.shell.busy = 1;
  const int columns = BoardColumns(game), rows = BoardRows(game);
  const int y0 = BoardTop(p);
  for (int c = 0; c < columns; ++c) {
    const std::uint8_t* now = &game.board.at(c, 0);
    const std::uint8_t* before = &game.redrawCopy[static_cast<std::size_t>(c) * kColumnStride];
    for (int r = 0; r < rows; ++r)
      if (now[r] != before[r]) DrawCell(p, c, r, y0);
  }
  p.shell.busy = 0;
  EnableToolButton(p, cmd::Redo, true);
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
    ReplayNextMove(p);
  }
  game.RedoFlag = false;
  if (history.MoveCount == history.FurthestMove) EnableToolButton(p, cmd::Redo, false);
}

void PreviewRedo(Program& p) {
  const MoveHistory& history = p.game.history;
  if (history.MoveCount < 0 || history.MoveCount >= std::min(history.FurthestMove, kHistoryRoom)) return;
  const MoveEntry entry = history.entries[history.MoveCount];
  if (!OnBoard(p.game, entry.column, entry.row) || p.game.board.at(entry.column, entry.row) > 31) return;
  SelectGroupAt(p, entry.column, entry.row);
  UpdateMoveCounter(p);
}

void ShowHistoryDialog(Program& p) {
  DropWaitingRemoval(p);
  if (p.shell.historyDialog != 0) return;
  const DialogHandle dialog = p.platform.CreateModelessDialog(
      kHistoryDialog, [&p](DialogHandle d, const DialogEvent& event) { OnHistoryEvent(p, d, event); });
  p.shell.historyDialog = dialog;
  p.platform.ShowDialog(dialog, true);
}

void CloseHistoryDialog(Program& p) {
  if (p.shell.historyDialog != 0) CloseDialog(p, p.shell.historyDialog);
}

}  // namespace kotari
