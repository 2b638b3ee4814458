#include "platform/qt/wave_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/stat.h>

namespace kotari::qt {
namespace {

// Sound effects are short; anything larger is not a sound effect and is not read whole.
constexpr off_t kMaxWaveBytes = 32 * 1024 * 1024;

}  // namespace

WavePlayer::~WavePlayer() {
  if (!opened_) return;
  Mix_HaltChannel(-1);
  if (chunk_) Mix_FreeChunk(chunk_);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool WavePlayer::Open() {
  if (opened_) return true;
  if (failed_) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failed_ = true;
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    failed_ = true;
    return false;
  }
  Mix_AllocateChannels(1);
  opened_ = true;
  return true;
}

bool WavePlayer::Play(const std::string& path) {
  struct stat info {};
  if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
      info.st_size > kMaxWaveBytes)
    return false;
  if (!Open()) return false;
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) return false;
  // The one channel: the old sound stops before its memory goes.
  Mix_HaltChannel(0);
  if (chunk_) Mix_FreeChunk(chunk_);
  chunk_ = chunk;
  return Mix_PlayChannel(0, chunk_, 0) >= 0;
}

}  // namespace kotari::qt
