#pragma once
// SDL2 and SDL2_mixer, loaded when the first sound is played rather than at start: the mixer
// pulls in some forty decoder and sound-server libraries that a silent start need not wait for.

#include <SDL.h>
#include <SDL_mixer.h>

namespace kotari::qt {

struct SdlMixerLibrary {
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
};

// The library, loaded on the first call; nullptr when it is not installed.
const SdlMixerLibrary* LoadSdlMixer();

}  // namespace kotari::qt
