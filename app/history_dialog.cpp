/*
 * Shows the move history as a slider and jumps to the move chosen on it. The slider runs from 0 to
 * FurthestMove and starts at MoveCount; moving it only previews the target in the text, and
 * control 1 closes the dialog and calls JumpTo, which goes back through Undo or forward through
 * ReplayNext. FollowHistory resets an open dialog to the current history, dropping any position
 * the player had scrolled to.
 */
#include "app/history_dialog.h"

#include <algorithm>
#include <string>

#include "app/animation_timer.h"
#include "app/board_painting.h"
#include "app/program.h"
#include "app/sound_actions.h"
#include "app/undo_redo.h"
#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

namespace {

// The current count comes first, followed by a sentence for going back or forward. At move 12,
// position 8 adds the going-back one, 15 the other and 12 neither.
std::string PositionText(Program& p, int moveCount, int position) {
  std::string text =
      FillIn(p.platform.Translated(KOTARI_TEXT("現在%1手です。")), {std::to_string(moveCount)});
  if (position < moveCount)
    text += FillIn(p.platform.Translated(KOTARI_TEXT("%1手まで戻ります。")), {std::to_string(position)});
  if (position > moveCount)
    text += FillIn(p.platform.Translated(KOTARI_TEXT("%1手まで進めます")), {std::to_string(position)});
  return text;
}

// The slider's range and place and the text, from the history as it is now.
void ShowHistory(Program& p, DialogValues& v) {
  MoveHistory& history = p.game.history;
  // Keeps the slider's maximum from falling below its current place.
  history.FurthestMove = std::max(history.FurthestMove, history.MoveCount);
  ControlValue& bar = v[kHistoryScroll];
  bar.range.minimum = 0;
  bar.range.maximum = history.FurthestMove;
  bar.number = history.MoveCount;
  v[kHistoryText].text = PositionText(p, history.MoveCount, history.MoveCount);
}

void CloseDialog(Program& p, DialogHandle dialog) {
  p.platform.DestroyDialog(dialog);
  if (p.shell.historyDialog == dialog) p.shell.historyDialog = 0;
}

void JumpTo(Program& p, int position) {
  GameState& game = p.game;
  MoveHistory& history = game.history;
  DropWaitingRemoval(p);  // timer 1 stays stopped, so a waiting removal could never finish
  // The limit is applied after DropWaitingRemoval, which may just have lowered FurthestMove below
  // the position the slider offered.
  position = std::clamp(position, 0, history.FurthestMove);
  if (position == history.MoveCount) return;
  if (position < history.MoveCount) {
    // Moves in between are skipped rather than undone one by one: going from 12 to 5 sets the
    // count to 6 and leaves the last step to a single Undo.
    history.MoveCount = position + 1;
    Undo(p);
    return;
  }
  PlayEventSound(p, SoundEvent::Click);
  // The number of steps is fixed before the loop, since replaying changes MoveCount. A move that
  // can't be replayed ends the jump early, short of the chosen position.
  for (int steps = position - history.MoveCount; steps > 0; --steps)
    if (!ReplayNext(p)) break;
}

void OnHistoryEvent(Program& p, DialogHandle dialog, const DialogEvent& event) {
  const MoveHistory& history = p.game.history;
  DialogValues& v = p.platform.Values(dialog);
  switch (event.kind) {
    case DialogEventKind::Init:
      ShowHistory(p, v);
      break;
    case DialogEventKind::Scroll: {
      if (event.control != kHistoryScroll) break;
      ControlValue& bar = v[kHistoryScroll];
      bar.number = ScrolledNumber(bar, event);
      v[kHistoryText].text = PositionText(p, history.MoveCount, bar.number);
      break;
    }
    case DialogEventKind::Command:
      if (event.control == 1) {
        // The position is copied while the dialog still exists. Closing before the jump also means
        // that FollowHistory finds no dialog to refresh during it.
        const int position = v[kHistoryScroll].number;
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
  SyncBoard(p);
}

}  // namespace

void ShowHistoryDialog(Program& p) {
  // This comes before the dialog is created, so that the slider's range doesn't count a move whose
  // group is still waiting to vanish. It also happens when the dialog is already open.
  DropWaitingRemoval(p);
  if (p.shell.historyDialog != 0) return;
  const DialogHandle dialog = p.platform.CreateModelessDialog(
      kHistoryDialog, [&p](DialogHandle d, const DialogEvent& event) { OnHistoryEvent(p, d, event); });
  p.shell.historyDialog = dialog;
  p.platform.ShowDialog(dialog, true);
}

void FollowHistory(Program& p) {
  if (p.shell.historyDialog == 0) return;
  ShowHistory(p, p.platform.Values(p.shell.historyDialog));
  p.platform.UpdateDialog(p.shell.historyDialog);
}

void CloseHistoryDialog(Program& p) {
  if (p.shell.historyDialog != 0) CloseDialog(p, p.shell.historyDialog);
}

}  // namespace kotari
