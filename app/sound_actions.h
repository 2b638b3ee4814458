#pragma once
// Sound effects of the game's events and the background music.

#include "sound/sound_events.h"

namespace kotari {
struct Program;

void PlayEventSound(Program& p, SoundEvent event);
void OpenSoundDialog(Program& p);

void StartMusic(Program& p);
void StopMusic(Program& p);
void PauseMusic(Program& p);
void ResumeMusic(Program& p);
void OnMusicEnded(Program& p);

}  // namespace kotari
