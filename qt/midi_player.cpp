#include "qt/midi_player.h"

#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <cstdlib>

#include "persist/atomic_file.h"
#include "qt/sdl_mixer_library.h"
#include "qt/sdl_music_library.h"
#include "qt/sound_font.h"
#include "sound/midi_file.h"

namespace kotari::qt {
namespace {

using Clock = std::chrono::steady_clock;

// The mixer's end-of-music hook carries no context: the one player of the process.
std::atomic<MidiPlayer*> gPlayer{nullptr};
// When the mixer last reported the end of a piece, on the clock's count.
std::atomic<Clock::rep> gEndedAt{0};

// The synthesizer ends a piece only once its last voice has faded and two seconds more have
// passed, but goes from the end of one repeat to the next at once: a play repeats the piece
// this many times.
constexpr int kRepeats = 1000;
// A play that ends sooner than this did not start: the synthesizer refused the piece.
constexpr Clock::duration kShortestPlay = std::chrono::seconds(1);

void Quiet(int, const char*, void*) {}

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
  // The synthesizer writes its warnings to the terminal, as many as a hostile piece asks for.
  if (sdl_->SetSynthLog)
    for (int level = 0; level <= 4; ++level) sdl_->SetSynthLog(level, &Quiet, nullptr);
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
  gEndedAt = Clock::now().time_since_epoch().count();
  MidiPlayer* player = gPlayer.load();
  if (!player) return;
  // Never call the mixer from its own thread: the window thread looks at it later.
  QMetaObject::invokeMethod(
      player, [player] { player->Ended(); }, Qt::QueuedConnection);
}

void MidiPlayer::Ended() {
  // A close or a new play also ends the old one; only a piece that stopped by itself counts.
  if (!music_ || sdl_->PlayingMusic()) return;
  // Started again, it would fail again at once, some forty times a second.
  if (Clock::time_point(Clock::duration(gEndedAt.load())) - playedAt_ < kShortestPlay) return;
  if (onEnd_) onEnd_();
}

bool MidiPlayer::MusicOpen(const std::string& path) {
  MusicClose();
  const ReadFileResult file = ReadWholeFile(path, kMaxMidiFileBytes);
  const std::span<const std::uint8_t> smf =
      StandardMidiData({reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()});
  if (!file.ok() || smf.empty() || !OpenAudio()) return false;
  data_.assign(smf.begin(), smf.end());
  SDL_RWops* source = sdl_->mixer->RWFromConstMem(data_.data(), static_cast<int>(data_.size()));
  if (!source) return false;
  music_ = sdl_->LoadMUSType_RW(source, MUS_MID, 1);
  if (!music_) data_.clear();
  return music_ != nullptr;
}

bool MidiPlayer::MusicPlay(bool fromStart) {
  (void)fromStart;  // a stopped piece plays from its start either way
  if (!music_) return false;
  playedAt_ = Clock::now();
  return sdl_->PlayMusic(music_, kRepeats) == 0;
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
