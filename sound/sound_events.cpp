#include "sound/sound_events.h"

#include "app/program.h"

namespace kotari {

// Sound effects arrive with their own work; until then the events are silent.
void PlayEventSound(Program&, SoundEvent) {}
void OpenSoundDialog(Program&) {}

}  // namespace kotari
