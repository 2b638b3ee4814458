#pragma once
// Wave playback.

#include <string>

namespace kotari {

class GameSound {
 public:
  virtual ~GameSound() = default;

  // Plays a wave file asynchronously; a new sound cuts the old one. False when it cannot.
  virtual bool PlayWave(const std::string& path) = 0;
};

}  // namespace kotari
