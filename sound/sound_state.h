#pragma once
// What the sound subsystem keeps for the run: the wave file of each sound event, the folder
// they are named in, the background-music file and the folder browser's answer.

#include <array>
#include <string>

#include "desktop/platform.h"
#include "sound/sound_events.h"

namespace kotari {

constexpr int kSoundEventCount = 8;

struct SoundState {
  std::string soundFolder;                                // "Path": ends in '/'
  std::array<std::string, kSoundEventCount> waveNames{};  // per SoundEvent; empty: no sound
  std::string MusicPath;                                  // "MIDI": may be empty
  // Where the game's own default waves are, ending in '/': tried when the sound folder lacks
  // a file.
  std::string mediaFolder;
  std::string folderResult;  // the folder browser's answer
};

}  // namespace kotari
