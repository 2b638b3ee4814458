#include "sound/sound_dialog.h"

#include "resources/dialogs.h"
#include "sound/folder_browser.h"
#include "sound/folder_listing.h"
#include "sound/sound_effects.h"

namespace kotari {
namespace {

constexpr int kEvents = 1035;
constexpr int kWaves = 1027;
constexpr int kFolder = 1036;
constexpr int kNoSetting = 1038;
constexpr int kTest = 1028;
constexpr int kChangeFolder = 1003;

void FillWaves(GameDialogs& dialogs, DialogHandle d, const std::string& folder) {
  for (const std::string& name : WaveFiles(folder)) dialogs.ListAdd(d, kWaves, name);
}

// Rewrites the selected event's line in place and keeps it selected.
void SetSelectedWave(GameDialogs& dialogs, DialogHandle d, const std::string& wave) {
  const int line = dialogs.ListSelection(d, kEvents);
  if (line < 0 || line >= kSoundEventCount) return;
  dialogs.ListDelete(d, kEvents, line);
  dialogs.ListInsert(d, kEvents, line, SoundDialogLine(static_cast<SoundEvent>(line), wave));
  dialogs.ListSelect(d, kEvents, line);
}

void Close(const SoundDialogSetup& s, DialogHandle d) {
  s.dialogs->DestroyDialog(d);
  if (s.sound->soundDialog == d) s.sound->soundDialog = 0;
  if (s.resumeMusic) s.resumeMusic();
}

void Answer(const SoundDialogSetup& s, DialogHandle d, const DialogEvent& e) {
  GameDialogs& dialogs = *s.dialogs;
  SoundState& sound = *s.sound;
  if (e.kind == DialogEventKind::Init) {
    for (const SoundEventInfo& info : SoundEventTable())
      dialogs.ListAdd(d, kEvents,
                      SoundDialogLine(info.event, sound.waveNames[static_cast<std::size_t>(info.event)]));
    dialogs.ListSelect(d, kEvents, 0);
    dialogs.SetControlText(d, kFolder, sound.soundFolder);
    FillWaves(dialogs, d, sound.soundFolder);
    return;
  }
  if (e.kind == DialogEventKind::SelChange && e.control == kWaves) {
    const int wave = dialogs.ListSelection(d, kWaves);
    if (wave >= 0) SetSelectedWave(dialogs, d, dialogs.ListText(d, kWaves, wave));
    return;
  }
  if (e.kind == DialogEventKind::Close) {
    Close(s, d);
    return;
  }
  if (e.kind != DialogEventKind::Command) return;
  switch (e.control) {
    case kNoSetting:
      SetSelectedWave(dialogs, d, "");
      return;
    case kTest: {
      // The test sounds whether sound effects are on or not.
      const int line = dialogs.ListSelection(d, kEvents);
      if (line < 0) return;
      PlayWaveFrom(*s.player, dialogs.GetControlText(d, kFolder),
                   WaveOfDialogLine(dialogs.ListText(d, kEvents, line)), sound.mediaFolder);
      return;
    }
    case kChangeFolder:
      BrowseFolder(dialogs, s.drives ? s.drives() : std::vector<Drive>{}, sound.soundFolder,
                   sound.folderResult);
      // Whatever the outcome: a cancelled browse answers the stored folder.
      dialogs.ListReset(d, kWaves);
      dialogs.SetControlText(d, kFolder, sound.folderResult);
      FillWaves(dialogs, d, sound.folderResult);
      return;
    case 1:
      sound.soundFolder = dialogs.GetControlText(d, kFolder);
      for (int i = 0; i < kSoundEventCount; ++i)
        sound.waveNames[static_cast<std::size_t>(i)] = WaveOfDialogLine(dialogs.ListText(d, kEvents, i));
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

bool OpenSelectSound(const SoundDialogSetup& setup) {
  SoundState& sound = *setup.sound;
  if (sound.soundDialog != 0) return false;
  sound.folderResult = sound.soundFolder;
  sound.soundDialog = setup.dialogs->CreateModelessDialog(
      kSoundDialog, [setup](DialogHandle d, const DialogEvent& e) { Answer(setup, d, e); });
  if (setup.pauseMusic) setup.pauseMusic();
  setup.dialogs->ShowDialog(sound.soundDialog, true);
  return true;
}

}  // namespace kotari
