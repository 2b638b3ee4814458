#pragma once
// The background-music player of the desktop: one MIDI file at a time. The end of a play
// (not a pause or a close) is reported later on the window thread as the main window's
// music notification.

#include <string>

namespace kotari {

enum class MusicMode { Closed, Stopped, Playing, Paused };

class MusicDevice {
 public:
  virtual ~MusicDevice() = default;
  // Opens the file as the one piece of music; false when it is not a playable MIDI file or
  // there is no player. An open piece is closed first.
  virtual bool MusicOpen(const std::string& path) = 0;
  // Plays the open piece, from its start or from where it was; false when it cannot.
  virtual bool MusicPlay(bool fromStart) = 0;
  virtual bool MusicPause() = 0;
  virtual bool MusicResume() = 0;
  virtual MusicMode MusicModeNow() = 0;
  virtual void MusicClose() = 0;
};

}  // namespace kotari
