/*
 * Drives the music device and keeps no state of its own: an empty path means no music and leaves
 * the device alone, and pausing or resuming first asks the device for its mode.
 */
#include "sound/background_music.h"

namespace kotari {

bool StartMusicOn(GameSound& device, const std::string& musicPath) {
  if (musicPath.empty()) return true;
  if (!device.MusicOpen(musicPath)) return false;
  if (device.MusicPlay(false)) return true;
  // The open succeeded, so a failed play has to close the device before reporting false.
  device.MusicClose();
  return false;
}

void StopMusicOn(GameSound& device, const std::string& musicPath) {
  if (!musicPath.empty()) device.MusicClose();
}

void PauseMusicOn(GameSound& device, const std::string& musicPath) {
  if (!musicPath.empty() && device.MusicModeNow() == MusicMode::Playing) device.MusicPause();
}

void ResumeMusicOn(GameSound& device, const std::string& musicPath) {
  if (!musicPath.empty() && device.MusicModeNow() == MusicMode::Paused) device.MusicResume();
}

void AnswerMusicEnd(GameSound& device, const std::string& musicPath, bool bgmOn) {
  if (musicPath.empty() || device.MusicModeNow() == MusicMode::Paused || !bgmOn) return;
  device.MusicPlay(true);
}

}  // namespace kotari
