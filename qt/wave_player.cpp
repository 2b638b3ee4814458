#include "qt/wave_player.h"

#include "persist/atomic_file.h"
#include "qt/sdl_mixer_library.h"
#include "sound/wave_file.h"

namespace kotari::qt {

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
  if (path.empty()) return false;
  // The mixer sees only bytes that passed the check, and the very bytes that were checked.
  const ReadFileResult file = ReadWholeFile(path, kMaxWaveFileBytes);
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file.bytes.data()),
                                            file.bytes.size());
  if (!file.ok() || !CheckWaveFile(bytes) || !Open()) return false;
  SDL_RWops* source = sdl_->RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return false;
  // The chunk holds its own decoded copy.
  Mix_Chunk* chunk = sdl_->LoadWAV_RW(source, 1);
  if (!chunk) return false;
  // The one channel: the old sound stops before its memory goes.
  sdl_->HaltChannel(0);
  if (chunk_) sdl_->FreeChunk(chunk_);
  chunk_ = chunk;
  return sdl_->PlayChannelTimed(0, chunk_, 0, -1) >= 0;
}

}  // namespace kotari::qt
