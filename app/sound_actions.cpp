/*
 * Ties the menu marks and sound settings to the sound layer. Effects and the sound dialog take
 * their state through Sound(), while the music calls pass the current MusicPath. A failed music
 * start is reported through ShowMessage, and so passes through the effect path too.
 */
#include "app/sound_actions.h"

#include "app/menu_marks.h"
#include "app/program.h"
#include "resources/command_ids.h"
#include "resources/translatable.h"
#include "sound/background_music.h"
#include "sound/mounted_drives.h"
#include "sound/sound_dialog.h"
#include "sound/sound_effects.h"

namespace kotari {
namespace {

// The default waves ship in the game's own data folder.
SoundState& Sound(Program& p) {
  // Set again on each access, so a changed dataFolder reaches the next effect or dialog.
  p.sound.mediaFolder = p.shell.dataFolder + "media/";
  return p.sound;
}

}  // namespace

void PlayEventSound(Program& p, SoundEvent event) {
  PlayEffect(p.platform, Sound(p), IsMenuChecked(p, cmd::Sound), event);
}

void OpenSoundDialog(Program& p) {
  // No animation step runs while the dialog is open; a removal waiting for its last frame is
  // dropped.
  p.platform.StopTimer();
  p.play.removal = RemovalState::Idle;
  OpenSelectSound(SoundDialogSetup{&p.platform, &p.platform, &Sound(p), &p.shell.soundDialog,
                                   [] { return MountedDrives(); }, [&p] { PauseMusic(p); },
                                   [&p] { ResumeMusic(p); }});
}

MessageBoxAnswer ShowMessage(Program& p, const std::string& text, const std::string& caption,
                             MessageBoxKind kind) {
  PlayEventSound(p, SoundEvent::Message);
  return p.platform.ShowMessageBox(text, caption, kind);
}

// ApplySettings checks Bgm before calling; a failure clears the mark once the message is answered,
// so the menu does not claim music that never started.
void StartMusic(Program& p) {
  if (StartMusicOn(p.platform, p.sound.MusicPath)) return;
  ShowMessage(p, KOTARI_TEXT("MIDIファイルを再生できません"), KOTARI_TEXT("Kotari32-Error"));
  SetMenuCheck(p, cmd::Bgm, false);
}

void StopMusic(Program& p) { StopMusicOn(p.platform, p.sound.MusicPath); }
void PauseMusic(Program& p) { PauseMusicOn(p.platform, p.sound.MusicPath); }
void ResumeMusic(Program& p) { ResumeMusicOn(p.platform, p.sound.MusicPath); }
// The mark is read when the music ends, so a change made during playback counts.
void OnMusicEnded(Program& p) { AnswerMusicEnd(p.platform, p.sound.MusicPath, IsMenuChecked(p, cmd::Bgm)); }

}  // namespace kotari
