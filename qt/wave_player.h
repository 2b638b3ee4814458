#pragma once
// Wave playback through SDL2_mixer: one channel, a new sound cuts the old one. The audio
// device opens on the first sound; when it cannot, sounds fail quietly.

#include <string>

struct Mix_Chunk;

namespace kotari::qt {

struct SdlMixerLibrary;

class WavePlayer {
 public:
  WavePlayer() = default;
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;
  ~WavePlayer();

  bool Play(const std::string& path);

 private:
  bool Open();

  bool opened_ = false;
  bool failed_ = false;
  const SdlMixerLibrary* sdl_ = nullptr;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace kotari::qt
