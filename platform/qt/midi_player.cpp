#include "platform/qt/midi_player.h"

#include <sys/stat.h>

#include <QMetaObject>
#include <QPointer>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/sdl_mixer_library.h"
#include "platform/qt/sdl_music_library.h"
#include "platform/qt/sound_font.h"
#include "sound/midi_file.h"

namespace kotari::qt {
namespace {

// The mixer's end-of-music hook carries no context: the one player of the process.
std::atomic<MidiPlayer*> gPlayer{nullptr};

std::vector<std::uint8_t> ReadBounded(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
      static_cast<std::size_t>(info.st_size) > kMaxMidiFileBytes)
    return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  bytes.resize(got);
  return bytes;
}

}  // namespace

MidiPlayer::MidiPlayer(std::function<void()> onEnd) : onEnd_(std::move(onEnd)) {}

MidiPlayer::~MidiPlayer() {
  if (sdl_ && audioOpen_) sdl_->HookMusicFinished(nullptr);
  MidiPlayer* self = this;
  gPlayer.compare_exchange_strong(self, nullptr);
  MusicClose();
  if (audioOpen_) {
    sdl_->mixer->CloseAudio();
    sdl_->mixer->QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool MidiPlayer::OpenAudio() {
  if (audioOpen_) return true;
  if (audioFailed_) return false;
  sdl_ = LoadSdlMusic();
  // The same format as the wave player: the mixer then shares the one open device.
  if (!sdl_ || sdl_->mixer->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    audioFailed_ = true;
    return false;
  }
  if (sdl_->mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    sdl_->mixer->QuitSubSystem(SDL_INIT_AUDIO);
    audioFailed_ = true;
    return false;
  }
  audioOpen_ = true;
  // A sound font named in the environment wins; otherwise the system's own.
  const char* named = std::getenv("SDL_SOUNDFONTS");
  if (!named || !*named) {
    const std::string font = FindSoundFont(SoundFontFolders());
    if (!font.empty()) sdl_->SetSoundFonts(font.c_str());
  }
  gPlayer = this;
  sdl_->HookMusicFinished(&MidiPlayer::Finished);
  return true;
}

void MidiPlayer::Finished() {
  MidiPlayer* player = gPlayer.load();
  if (!player) return;
  // Never call the mixer from its own thread: the window thread looks at it later.
  QMetaObject::invokeMethod(
      player, [player] { player->Ended(); }, Qt::QueuedConnection);
}

void MidiPlayer::Ended() {
  // A close or a new play also ends the old one; only a piece that stopped by itself counts.
  if (!music_ || sdl_->PlayingMusic()) return;
  if (onEnd_) onEnd_();
}

bool MidiPlayer::MusicOpen(const std::string& path) {
  MusicClose();
  std::vector<std::uint8_t> bytes = ReadBounded(path);
  const std::span<const std::uint8_t> smf = StandardMidiData(bytes);
  if (smf.empty() || !OpenAudio()) return false;
  data_.assign(smf.begin(), smf.end());
  SDL_RWops* source = sdl_->RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
  if (!source) return false;
  music_ = sdl_->LoadMUSType_RW(source, MUS_MID, 1);
  if (!music_) data_.clear();
  return music_ != nullptr;
}

bool MidiPlayer::MusicPlay(bool fromStart) {
  (void)fromStart;  // a stopped piece plays from its start either way
  if (!music_) return false;
  return sdl_->PlayMusic(music_, 0) == 0;
}

bool MidiPlayer::MusicPause() {
  if (!music_ || !sdl_->PlayingMusic()) return false;
  sdl_->PauseMusic();
  return true;
}

bool MidiPlayer::MusicResume() {
  if (MusicModeNow() != MusicMode::Paused) return false;
  sdl_->ResumeMusic();
  return true;
}

MusicMode MidiPlayer::MusicModeNow() {
  if (!music_) return MusicMode::Closed;
  // The mixer's pause mark outlives the piece it paused; only a piece still going is paused.
  if (!sdl_->PlayingMusic()) return MusicMode::Stopped;
  return sdl_->PausedMusic() ? MusicMode::Paused : MusicMode::Playing;
}

void MidiPlayer::MusicClose() {
  if (!music_) return;
  sdl_->HaltMusic();
  sdl_->FreeMusic(music_);
  music_ = nullptr;
  data_.clear();
}

}  // namespace kotari::qt
