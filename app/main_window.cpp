#include "app/main_window.h"

#include <algorithm>

#include "app/commands.h"
#include "app/hidden_dialogs.h"
#include "app/layout.h"
#include "app/program.h"
#include "engine/history.h"
#include "engine/move_flow.h"
#include "engine/random.h"
#include "engine/selection.h"
#include "graphics/animation.h"
#include "graphics/board_drawing.h"
#include "persist/settings.h"
#include "resources/strings.h"
#include "sound/music.h"

namespace kotari {
namespace {

// Raises the busy flag for one handler and clears it when the handler returns. Inner
// operations may clear it earlier; that only lets an animation frame through.
struct BusyScope {
  explicit BusyScope(Program& p) : program(p) { program.shell.busy = 1; }
  ~BusyScope() { program.shell.busy = 0; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;
  Program& program;
};

constexpr int kTileFaceRows = 532;  // the rows below hold images the tile picture places there

}  // namespace

void StartUp(Program& p) {
  Surface& sheet = p.graphics.TileSheet;
  sheet.Resize(kTileSheetWidth, kTileSheetHeight, kBlack);
  for (int y = 0; y < kTileFaceRows; ++y) std::fill(sheet.Row(y), sheet.Row(y) + sheet.width, kButtonFace);
  const Rect client = p.platform.ClientRect();
  p.graphics.client.Resize(client.Width(), client.Height(), kButtonFace);

  p.fileDialog = FileDialogState{};
  SeedFromClock(p.game.random);
  CreateToolBar(p);
  CreateScoreBar(p);
  CreateHiddenDialogs(p);
  LoadSettings(p);
}

void OnMouseMove(Program& p, int x, int y, unsigned keys) { HoverAt(p, x - 2, y - BoardTop(p), keys); }

void OnLeftButtonUp(Program& p, int x, int y) { ClickAt(p, x - 2, y - BoardTop(p)); }

void OnRightButtonDown(Program& p, int, int) { Undo(p); }

// Timer 1 is the only timer: removal or selection animation, then the stored click.
void OnTimer(Program& p) { AnimationTick(p); }

void OnCommand(Program& p, int command) {
  BusyScope busy(p);
  RunCommand(p, command);
  MenuFixUp(p);
}

void OnKillFocus(Program& p) {
  BusyScope busy(p);
  DropWaitingRemoval(p);
}

// Palettes are computed but a true-colour display has nothing to realise.
void OnActivate(Program& p, bool) { BusyScope busy(p); }

void OnPaint(Program& p, const Rect& update) {
  BusyScope busy(p);
  PaintBoard(p, update);
}

void OnClose(Program& p) {
  // The flag stays raised: no animation frame may be drawn while the program ends.
  p.shell.busy = 1;
  Shutdown(p);
}

void OnMinimised(Program& p) {
  BusyScope busy(p);
  PauseMusic(p);
}

void OnRestored(Program& p) {
  BusyScope busy(p);
  ResumeMusic(p);
}

std::string OnToolTipText(Program& p, int command) {
  BusyScope busy(p);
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
  BusyScope busy(p);
  if (p.game.history.FurthestMove > 0) ShowHistoryDialog(p);
}

void OnMusicNotify(Program& p) {
  BusyScope busy(p);
  OnMusicEnded(p);
}

}  // namespace kotari
