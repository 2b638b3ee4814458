#include "qt/sdl_music_library.h"

#include <dlfcn.h>

#include "qt/sdl_mixer_library.h"

namespace kotari::qt {
namespace {

template <typename F>
bool Resolve(void* handle, const char* name, F& target) {
  target = reinterpret_cast<F>(dlsym(handle, name));
  return target != nullptr;
}

bool Load(SdlMusicLibrary& lib) {
  lib.mixer = LoadSdlMixer();
  if (!lib.mixer) return false;
  // The mixer is loaded by now; this handle only finds its symbols.
  void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
  if (!mixer) return false;
  // The synthesizer comes with the mixer when the mixer was built with it; its log is optional.
  if (void* synth = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_NOLOAD))
    Resolve(synth, "fluid_set_log_function", lib.SetSynthLog);
  return Resolve(mixer, "Mix_LoadMUSType_RW", lib.LoadMUSType_RW) &&
         Resolve(mixer, "Mix_FreeMusic", lib.FreeMusic) && Resolve(mixer, "Mix_PlayMusic", lib.PlayMusic) &&
         Resolve(mixer, "Mix_HaltMusic", lib.HaltMusic) && Resolve(mixer, "Mix_PauseMusic", lib.PauseMusic) &&
         Resolve(mixer, "Mix_ResumeMusic", lib.ResumeMusic) &&
         Resolve(mixer, "Mix_PausedMusic", lib.PausedMusic) &&
         Resolve(mixer, "Mix_PlayingMusic", lib.PlayingMusic) &&
         Resolve(mixer, "Mix_HookMusicFinished", lib.HookMusicFinished) &&
         Resolve(mixer, "Mix_SetSoundFonts", lib.SetSoundFonts);
}

}  // namespace

const SdlMusicLibrary* LoadSdlMusic() {
  static SdlMusicLibrary library;
  static const bool loaded = Load(library);
  return loaded ? &library : nullptr;
}

}  // namespace kotari::qt
