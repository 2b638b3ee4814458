#include "qt/sdl_mixer_library.h"

#include <dlfcn.h>
#include <stdlib.h>

namespace kotari::qt {
namespace {

template <typename F>
bool Resolve(void* handle, const char* name, F& target) {
  target = reinterpret_cast<F>(dlsym(handle, name));
  return target != nullptr;
}

bool Load(SdlMixerLibrary& lib) {
  // SDL's audio brings up its event layer, which would turn SIGINT and SIGTERM into quit
  // events nobody reads: the process could then no longer be ended. The hint is read from
  // the environment when SDL starts.
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);
  // RTLD_GLOBAL: the mixer finds SDL's own symbols in the library loaded first.
  void* sdl = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
  if (!sdl) return false;
  void* mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
  if (!mixer) return false;
  return Resolve(sdl, "SDL_InitSubSystem", lib.InitSubSystem) &&
         Resolve(sdl, "SDL_QuitSubSystem", lib.QuitSubSystem) &&
         Resolve(sdl, "SDL_RWFromConstMem", lib.RWFromConstMem) &&
         Resolve(mixer, "Mix_OpenAudio", lib.OpenAudio) && Resolve(mixer, "Mix_CloseAudio", lib.CloseAudio) &&
         Resolve(mixer, "Mix_AllocateChannels", lib.AllocateChannels) &&
         Resolve(mixer, "Mix_LoadWAV_RW", lib.LoadWAV_RW) && Resolve(mixer, "Mix_FreeChunk", lib.FreeChunk) &&
         Resolve(mixer, "Mix_HaltChannel", lib.HaltChannel) &&
         Resolve(mixer, "Mix_PlayChannelTimed", lib.PlayChannelTimed);
}

}  // namespace

const SdlMixerLibrary* LoadSdlMixer() {
  static SdlMixerLibrary library;
  static const bool loaded = Load(library);
  return loaded ? &library : nullptr;
}

}  // namespace kotari::qt
