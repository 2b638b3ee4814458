#pragma once
// The music functions of SDL2_mixer, from the library the wave player loads.

#include <SDL.h>
#include <SDL_mixer.h>

namespace kotari::qt {

struct SdlMixerLibrary;

struct SdlMusicLibrary {
  const SdlMixerLibrary* mixer = nullptr;  // audio device and subsystem
  decltype(&Mix_LoadMUSType_RW) LoadMUSType_RW = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&Mix_PauseMusic) PauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
  decltype(&Mix_PausedMusic) PausedMusic = nullptr;
  decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
  decltype(&Mix_HookMusicFinished) HookMusicFinished = nullptr;
  decltype(&Mix_SetSoundFonts) SetSoundFonts = nullptr;
  // The synthesizer's log (fluid_set_log_function); nullptr when the mixer plays MIDI by
  // other means.
  using SynthLogFunction = void (*)(int level, const char* message, void* data);
  SynthLogFunction (*SetSynthLog)(int level, SynthLogFunction function, void* data) = nullptr;
};

// Loaded on the first call; nullptr when SDL2_mixer is not installed.
const SdlMusicLibrary* LoadSdlMusic();

}  // namespace kotari::qt
