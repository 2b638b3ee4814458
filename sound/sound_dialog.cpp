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

void FillWaves(Platform& platform, DialogHandle d, const std::string& folder) {
  for (const std::string& name : WaveFiles(folder)) platform.ListAdd(d, kWaves, name);
}

// Rewrites the selected event's line in place and keeps it selected.
void SetSelectedWave(Platform& platform, DialogHandle d, const std::string& wave) {
  const int line = platform.ListSelection(d, kEvents);
  if (line < 0 || line >= kSoundEventCount) return;
  platform.ListDelete(d, kEvents, line);
  platform.ListInsert(d, kEvents, line, SoundDialogLine(static_cast<SoundEvent>(line), wave));
  platform.ListSelect(d, kEvents, line);
}

void Close(const SoundDialogSetup& s, DialogHandle d) {
  s.platform->DestroyDialog(d);
  if (s.sound->soundDialog == d) s.sound->soundDialog = 0;
  if (s.resumeMusic) s.resumeMusic();
}

void Answer(const SoundDialogSetup& s, DialogHandle d, const DialogEvent& e) {
  Platform& platform = *s.platform;
  SoundState& sound = *s.sound;
  if (e.kind == DialogEventKind::Init) {
    for (const SoundEventInfo& info : SoundEventTable())
      platform.ListAdd(d, kEvents,
                       SoundDialogLine(info.event, sound.waveNames[static_cast<std::size_t>(info.event)]));
    platform.ListSelect(d, kEvents, 0);
    platform.SetControlText(d, kFolder, sound.soundFolder);
    FillWaves(platform, d, sound.soundFolder);
    return;
  }
  if (e.kind == DialogEventKind::SelChange && e.control == kWaves) {
    const int wave = platform.ListSelection(d, kWaves);
    if (wave >= 0) SetSelectedWave(platform, d, platform.ListText(d, kWaves, wave));
    return;
  }
  if (e.kind == DialogEventKind::Close) {
    Close(s, d);
    return;
  }
  if (e.kind != DialogEventKind::Command) return;
  switch (e.control) {
    case kNoSetting:
      SetSelectedWave(platform, d, "");
      return;
    case kTest: {
      // The test sounds whether sound effects are on or not.
      const int line = platform.ListSelection(d, kEvents);
      if (line < 0) return;
      PlayWaveFrom(platform, platform.GetControlText(d, kFolder),
                   WaveOfDialogLine(platform.ListText(d, kEvents, line)), sound.mediaFolder);
      return;
    }
    case kChangeFolder:
      BrowseFolder(platform, *s.tree, s.drives ? s.drives() : std::vector<Drive>{}, sound.soundFolder,
                   sound.folderResult);
      // Whatever the outcome: a cancelled browse answers the stored folder.
      platform.ListReset(d, kWaves);
      platform.SetControlText(d, kFolder, sound.folderResult);
      FillWaves(platform, d, sound.folderResult);
      return;
    case 1:
      sound.soundFolder = platform.GetControlText(d, kFolder);
      for (int i = 0; i < kSoundEventCount; ++i)
        sound.waveNames[static_cast<std::size_t>(i)] = WaveOfDialogLine(platform.ListText(d, kEvents, i));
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
  sound.soundDialog = setup.platform->CreateModelessDialog(
      kSoundDialog, [setup](DialogHandle d, const DialogEvent& e) { Answer(setup, d, e); });
  if (setup.pauseMusic) setup.pauseMusic();
  setup.platform->ShowDialog(sound.soundDialog, true);
  return true;
}

}  // namespace kotari
