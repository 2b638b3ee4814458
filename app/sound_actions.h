#pragma once
// Sound effects of the game's events and the background music.

#include <string>

#include "desktop/dialogs.h"
#include "sound/sound_events.h"

namespace kotari {
struct Program;

void PlayEventSound(Program& p, SoundEvent event);
// Every message box of the game comes with the Message sound, played first.
MessageBoxAnswer ShowMessage(Program& p, const std::string& text, const std::string& caption,
                             MessageBoxKind kind = MessageBoxKind::Ok);
void OpenSoundDialog(Program& p);

void StartMusic(Program& p);
void StopMusic(Program& p);
void PauseMusic(Program& p);
void ResumeMusic(Program& p);
void OnMusicEnded(Program& p);

}  // namespace kotari
