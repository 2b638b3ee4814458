#pragma once
// Wave playback and the background-music player.

#include <string>

namespace kotari {

enum class MusicMode { Closed, Stopped, Playing, Paused };

class GameSound {
 public:
  virtual ~GameSound() = default;

  // Plays a wave file asynchronously; a new sound cuts the old one. False when it cannot.
  virtual bool PlayWave(const std::string& path) = 0;

  // One MIDI file at a time. The end of a play (not a pause or a close) arrives later on the
  // window thread as the main window's music notification (OnMusicNotify).
  // Opens the file as the piece; false when it is not a playable MIDI file or there is no
  // player. An open piece is closed first.
  virtual bool MusicOpen(const std::string& path) = 0;
  // Plays the open piece from its start, or on from where it was; false when it cannot.
  virtual bool MusicPlay(bool fromStart) = 0;
  virtual bool MusicPause() = 0;
  virtual bool MusicResume() = 0;
  virtual MusicMode MusicModeNow() = 0;
  virtual void MusicClose() = 0;
};

}  // namespace kotari
