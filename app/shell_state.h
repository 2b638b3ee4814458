#pragma once
// Process-wide values of the application shell.

#include <array>
#include <cstdint>
#include <string>

#include "app/menu_model.h"
#include "desktop/platform.h"

namespace kotari {

// The source tree this build was made from, ending in '/': the data folder of a game run
// from its build folder.
std::string SourceTreeFolder();

struct ShellState {
  MenuModel menu;
  std::int32_t busy = 0;       // one for each command or dialog message being handled
  std::string startDirectory;  // ends in '/'

  // The game's data: media/ (tile pictures, default sounds) and help/; ends in '/'.
  std::string dataFolder = SourceTreeFolder();

  BarValues bars;              // what the tool bar and the score bar show
  int animationInterval = 30;  // "AnimIntrvl", milliseconds, at least 5
  // The game's dialogs while they exist (0: none); the subsystems keep what they show.
  DialogHandle versionDialog = 0;
  DialogHandle historyDialog = 0;
  DialogHandle customizeDialog = 0;
  DialogHandle campaignDialog = 0;    // the campaign settings
  DialogHandle soundDialog = 0;       // Select Sound
  DialogHandle selectGameDialog = 0;  // Select Game, hidden while not in use
};

}  // namespace kotari
