/*
 * Runs the sound selection as a modeless dialog whose controls hold the edits until they are
 * stored. OpenSelectSound creates it and hands its events to Answer, which fills the lists from
 * SoundState on Init and rewrites the selected event's line when a wave is picked. The text of
 * those lines is the working copy: OK parses the wave names back out of it, and cancelling drops
 * it.
 */
#include "sound/sound_dialog.h"

#include "resources/dialogs.h"
#include "sound/folder_browser.h"
#include "sound/folder_listing.h"
#include "sound/sound_effects.h"

namespace kotari {
namespace {

// The folder shown and the waves it holds.
void ShowFolder(DialogValues& v, const std::string& folder) {
  v[kSoundFolderText].text = folder;
  ControlValue& waves = v[kSoundWaveList];
  waves.lines = WaveFiles(folder);
  // An index from the previous folder's list would mean another file here, so no wave is selected.
  waves.selection = -1;
}

// Rewrites the selected event's line in place and keeps it selected.
void SetSelectedWave(DialogValues& v, const std::string& wave) {
  ControlValue& events = v[kSoundEventList];
  const int line = events.selection;
  // The line index doubles as the event number, hence both upper bounds. With no line selected
  // (-1) nothing changes.
  if (line < 0 || line >= kSoundEventCount || line >= static_cast<int>(events.lines.size())) return;
  events.lines[static_cast<std::size_t>(line)] = SoundDialogLine(static_cast<SoundEvent>(line), wave);
}

void Close(const SoundDialogSetup& s, DialogHandle d) {
  s.dialogs->DestroyDialog(d);
  // The caller's handle is cleared before the music resumes, so the callback already finds the
  // dialog closed.
  if (*s.open == d) *s.open = 0;
  if (s.resumeMusic) s.resumeMusic();
}

void Answer(const SoundDialogSetup& s, DialogHandle d, const DialogEvent& e) {
  GameDialogs& dialogs = *s.dialogs;
  SoundState& sound = *s.sound;
  DialogValues& v = dialogs.Values(d);
  ControlValue& events = v[kSoundEventList];
  if (e.kind == DialogEventKind::Init) {
    events.lines.clear();
    // Lines follow the table's order; SetSelectedWave and the storing step rely on line i being
    // event i.
    for (const SoundEventInfo& info : SoundEventTable())
      events.lines.push_back(
          SoundDialogLine(info.event, sound.waveNames[static_cast<std::size_t>(info.event)]));
    events.selection = 0;
    ShowFolder(v, sound.soundFolder);
    return;
  }
  if (e.kind == DialogEventKind::SelChange && e.control == kSoundWaveList) {
    const ControlValue& waves = v[kSoundWaveList];
    const int wave = waves.selection;
    if (wave >= 0 && wave < static_cast<int>(waves.lines.size()))
      SetSelectedWave(v, waves.lines[static_cast<std::size_t>(wave)]);
    return;
  }
  if (e.kind == DialogEventKind::Close) {
    Close(s, d);
    return;
  }
  if (e.kind != DialogEventKind::Command) return;
  switch (e.control) {
    case kSoundNoSetting:
      SetSelectedWave(v, "");
      return;
    case kSoundTest: {
      // The test sounds whether sound effects are on or not.
      const int line = events.selection;
      if (line < 0 || line >= static_cast<int>(events.lines.size())) return;
      // Plays from the folder and line on show, not the stored ones, so a choice can be heard
      // before it is kept.
      PlayWaveFrom(*s.player, v[kSoundFolderText].text,
                   WaveOfDialogLine(events.lines[static_cast<std::size_t>(line)]), sound.mediaFolder);
      return;
    }
    case kSoundChangeFolder:
      BrowseFolder(dialogs, s.drives ? s.drives() : std::vector<Drive>{}, sound.soundFolder,
                   sound.folderResult);
      // Whatever the outcome: a cancelled browse answers the stored folder.
      ShowFolder(dialogs.Values(d), sound.folderResult);
      return;
    // Control 1 stores the shown folder and names before closing; control 2 closes without
    // storing.
    case 1:
      sound.soundFolder = v[kSoundFolderText].text;
      for (int i = 0; i < kSoundEventCount && i < static_cast<int>(events.lines.size()); ++i)
        sound.waveNames[static_cast<std::size_t>(i)] =
            WaveOfDialogLine(events.lines[static_cast<std::size_t>(i)]);
      Close(s, d);
      return;
    case 2:
      Close(s, d);
      return;
    default:
      return;
  }
}

}  // namespace

// The handler captures a copy of the setup because the dialog outlives this call. The objects its
// pointers name must live as long as the dialog.
bool OpenSelectSound(const SoundDialogSetup& setup) {
  SoundState& sound = *setup.sound;
  // Refusing before anything is touched keeps a second call from pausing the music again.
  if (*setup.open != 0) return false;
  sound.folderResult = sound.soundFolder;
  *setup.open = setup.dialogs->CreateModelessDialog(
      kSoundDialog, [setup](DialogHandle d, const DialogEvent& e) { Answer(setup, d, e); });
  if (setup.pauseMusic) setup.pauseMusic();
  setup.dialogs->ShowDialog(*setup.open, true);
  return true;
}

}  // namespace kotari
