#include "app/sound_actions.h"

#include "app/program.h"

namespace kotari {

// The events are silent and no music plays.
void PlayEventSound(Program&, SoundEvent) {}
void OpenSoundDialog(Program&) {}

void StartMusic(Program&) {}
void StopMusic(Program&) {}
void PauseMusic(Program&) {}
void ResumeMusic(Program&) {}
void OnMusicEnded(Program&) {}

}  // namespace kotari
