#include "platform/qt/wave_player.h"

#include <sys/stat.h>

#include "platform/qt/sdl_mixer_library.h"

namespace kotari::qt {
namespace {

// Sound effects are short; anything larger is not a sound effect and is not read whole.
constexpr off_t kMaxWaveBytes = 32 * 1024 * 1024;

}  // namespace

WavePlayer::~WavePlayer() {
  if (!opened_) return;
  sdl_->HaltChannel(-1);
  if (chunk_) sdl_->FreeChunk(chunk_);
  sdl_->CloseAudio();
  sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

bool WavePlayer::Open() {
  if (opened_) return true;
  if (failed_) return false;
  sdl_ = LoadSdlMixer();
  if (!sdl_ || sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failed_ = true;
    return false;
  }
  if (sdl_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    failed_ = true;
    return false;
  }
  sdl_->AllocateChannels(1);
  opened_ = true;
  return true;
}

bool WavePlayer::Play(const std::string& path) {
  struct stat info {};
  if (path.empty() || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
      info.st_size > kMaxWaveBytes)
    return false;
  if (!Open()) return false;
  SDL_RWops* file = sdl_->RWFromFile(path.c_str(), "rb");
  if (!file) return false;
  Mix_Chunk* chunk = sdl_->LoadWAV_RW(file, 1);
  if (!chunk) return false;
  // The one channel: the old sound stops before its memory goes.
  sdl_->HaltChannel(0);
  if (chunk_) sdl_->FreeChunk(chunk_);
  chunk_ = chunk;
  return sdl_->PlayChannelTimed(0, chunk_, 0, -1) >= 0;
}

}  // namespace kotari::qt
