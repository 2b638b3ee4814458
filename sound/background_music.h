#pragma once
// Background music: one MIDI file played over and over while BGM is on, paused while the
// main window is minimised or Select Sound is open.

#include <string>

#include "desktop/platform.h"

namespace kotari {

// Opens and plays the file. False when it cannot be played (the device is then closed); an
// empty path plays nothing and is no failure.
bool StartMusicOn(GameSound& device, const std::string& musicPath);
void StopMusicOn(GameSound& device, const std::string& musicPath);
// Pause only what plays; resume only what is paused.
void PauseMusicOn(GameSound& device, const std::string& musicPath);
void ResumeMusicOn(GameSound& device, const std::string& musicPath);
// The end of a play: starts the piece again from its start while BGM is on and the piece
// was not paused meanwhile.
void AnswerMusicEnd(GameSound& device, const std::string& musicPath, bool bgmOn);

}  // namespace kotari
