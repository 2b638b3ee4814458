#pragma once
// Select Sound (dialog 114): the wave file of each sound event, chosen from the files of a
// folder, tried with TEST and kept by OK.

#include <functional>
#include <vector>

#include "desktop/platform.h"
#include "sound/mounted_drives.h"
#include "sound/sound_state.h"

namespace kotari {

struct SoundDialogSetup {
  GameDialogs* dialogs;
  GameSound* player;  // for TEST
  SoundState* sound;
  DialogHandle* open;                          // the dialog while it is open (0: none), kept by the caller
  std::function<std::vector<Drive>()> drives;  // the folder browser's drives
  std::function<void()> pauseMusic;            // while the dialog is open
  std::function<void()> resumeMusic;
};

// Opens the dialog, unless it is open already; true when it opened.
bool OpenSelectSound(const SoundDialogSetup& setup);

}  // namespace kotari
