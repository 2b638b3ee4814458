#pragma once
// The one program state: created in main() and passed by reference to every procedure.

#include <utility>
#include <vector>

#include "app/hint_state.h"
#include "app/keyboard_cursor.h"
#include "app/play_state.h"
#include "app/shell_state.h"
#include "desktop/platform.h"
#include "engine/game_state.h"
#include "graphics/graphics_state.h"
#include "records/records_state.h"
#include "sound/sound_state.h"

namespace kotari {

struct Program {
  explicit Program(Platform& desktop) : platform(desktop) {}
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Platform& platform;
  ShellState shell;
  GameState game;
  PlayState play;  // the removal animation, the waiting click, the saved game in play
  GraphicsState graphics;
  FileDialogState fileDialog;
  SoundState sound;       // sound folder, wave names, music file, Select Sound
  RecordsState records;   // record stores and windows, campaign, game numbers
  HintState hint;         // the solver's search for the Hint command
  KeyboardCursor cursor;  // the cell of keyboard play

  // Tests and tools may watch which cells the board sync draws; null in the game.
  std::vector<std::pair<int, int>>* drawTrace = nullptr;
};

}  // namespace kotari
