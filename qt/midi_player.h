#pragma once
// Background music through SDL2_mixer's MIDI synthesizer (FluidSynth with a General MIDI
// sound font found on the system). It shares the audio device with the wave player. A play
// repeats the piece back to back many times; its end is handed to the window thread.

#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "desktop/sound.h"

typedef struct _Mix_Music Mix_Music;

namespace kotari::qt {

struct SdlMusicLibrary;

class MidiPlayer : public QObject {
 public:
  // onEnd runs on the window thread when a play has come to its end by itself.
  explicit MidiPlayer(std::function<void()> onEnd);
  ~MidiPlayer() override;

  // The music operations of the desktop (GameSound).

  bool MusicOpen(const std::string& path);
  bool MusicPlay(bool fromStart);
  bool MusicPause();
  bool MusicResume();
  MusicMode MusicModeNow();
  void MusicClose();

 private:
  bool OpenAudio();
  static void Finished();  // the mixer's thread
  void Ended();

  std::function<void()> onEnd_;
  const SdlMusicLibrary* sdl_ = nullptr;
  bool audioOpen_ = false;
  bool audioFailed_ = false;
  std::vector<std::uint8_t> data_;  // the MIDI file the synthesizer reads from
  Mix_Music* music_ = nullptr;
  std::chrono::steady_clock::time_point playedAt_;  // the last MusicPlay
};

}  // namespace kotari::qt
