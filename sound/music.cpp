#include "sound/music.h"

#include "app/program.h"

namespace kotari {

// Background music arrives with its own work.
void StartMusic(Program&) {}
void StopMusic(Program&) {}
void PauseMusic(Program&) {}
void ResumeMusic(Program&) {}
void OnMusicEnded(Program&) {}

}  // namespace kotari
