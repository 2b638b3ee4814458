#include "app/window_events.h"

#include <algorithm>

#include "app/animation_timer.h"
#include "app/board_painting.h"
#include "app/commands.h"
#include "app/hidden_dialogs.h"
#include "app/hint.h"
#include "app/history_dialog.h"
#include "app/hover.h"
#include "app/keyboard_play.h"
#include "app/layout.h"
#include "app/play.h"
#include "app/program.h"
#include "app/settings_actions.h"
#include "app/sound_actions.h"
#include "app/undo_redo.h"
#include "engine/random.h"
#include "graphics/board_drawing.h"
#include "resources/strings.h"

namespace kotari {
namespace {

// Every window message is handled in one scope, which ends by showing the board changes it
// made (one rectangle). Messages that may run a nested loop (a command's dialog) raise the
// busy flag meanwhile, which holds the animation frames back. The flag counts: a paint
// handled inside a command's dialog lowers only its own raise, so the frames stay held until
// the command is done.
class MessageScope {
 public:
  explicit MessageScope(Program& p, bool raiseBusy = true) : program_(p), raised_(raiseBusy) {
    if (raised_) ++program_.shell.busy;
  }
  ~MessageScope() {
    UpdateHint(program_);
    SyncBoard(program_);
    if (raised_) --program_.shell.busy;
  }
  MessageScope(const MessageScope&) = delete;
  MessageScope& operator=(const MessageScope&) = delete;

 private:
  Program& program_;
  bool raised_;
};

}  // namespace

void StartUp(Program& p) {
  Surface& sheet = p.graphics.TileSheet;
  sheet.Resize(kTileSheetWidth, kTileSheetHeight, kBlack);
  // The rows from the label strip down hold images the tile picture places there.
  for (int y = 0; y < kLabelStripY; ++y) std::fill(sheet.Row(y), sheet.Row(y) + sheet.width, kButtonFace);
  const Rect client = p.platform.ClientRect();
  p.graphics.client.Resize(client.Width(), client.Height(), kButtonFace);

  p.fileDialog = FileDialogState{};
  SeedFromClock(p.game.random);
  CreateToolBar(p);
  CreateScoreBar(p);
  CreateHiddenDialogs(p);
  LoadSettings(p);
}

// The pointer and the timer leave the busy flag down: the timer is the animation itself, and
// the pointer's one question (after a finished game) comes while no animation runs.
void OnMouseMove(Program& p, int x, int y, unsigned keys) {
  MessageScope scope(p, false);
  CursorFollowsMouse(p, x - kBoardLeft, y - BoardTop(p));
  HoverAt(p, x - kBoardLeft, y - BoardTop(p), keys);
}

void OnGameKey(Program& p, GameKey key) {
  MessageScope scope(p, false);
  KeyboardPlay(p, key);
}

void OnLeftButtonUp(Program& p, int x, int y) {
  MessageScope scope(p, false);
  ClickAt(p, x - kBoardLeft, y - BoardTop(p));
}

void OnRightButtonDown(Program& p, int, int) {
  MessageScope scope(p, false);
  Undo(p);
}

// Timer 1 is the only timer: removal or selection animation, then the waiting click.
void OnTimer(Program& p) {
  MessageScope scope(p, false);
  AnimationTick(p);
}

void OnCommand(Program& p, int command) {
  MessageScope scope(p);
  RunCommand(p, command);
  MenuFixUp(p);
}

void OnKillFocus(Program& p) {
  MessageScope scope(p);
  DropWaitingRemoval(p);
}

// Activation itself changes nothing; its scope shows what changed meanwhile.
void OnActivate(Program& p, bool) { MessageScope scope(p); }

void OnPaint(Program& p, const Rect& update) {
  MessageScope scope(p);
  PaintBoard(p, update);
}

void OnClose(Program& p) {
  // Shutdown raises the flag for good: no animation frame may be drawn while the program ends.
  p.hint.Stop();
  Shutdown(p);
}

void OnMinimised(Program& p) {
  MessageScope scope(p);
  PauseMusic(p);
}

void OnRestored(Program& p) {
  MessageScope scope(p);
  ResumeMusic(p);
}

std::string OnToolTipText(Program& p, int command) {
  MessageScope scope(p);
  int id = 0;
  switch (command) {
    case cmd::New:
      id = 6;
      break;
    case cmd::Undo:
      id = 4;
      break;
    case cmd::Again:
      id = 3;
      break;
    case cmd::HighScore:
      id = 2;
      break;
    case cmd::Redo:
      id = 5;
      PreviewRedo(p);  // shows the group that Redo would remove
      break;
    default:
      return {};
  }
  return std::string(LoadString(id));
}

void OnToolBarRightClick(Program& p) {
  MessageScope scope(p);
  if (p.game.history.FurthestMove > 0) ShowHistoryDialog(p);
}

void OnMusicNotify(Program& p) {
  MessageScope scope(p);
  OnMusicEnded(p);
}

void OnPostedTask(Program& p, const std::function<void(Program&)>& task) {
  MessageScope scope(p, false);
  task(p);
}

}  // namespace kotari
