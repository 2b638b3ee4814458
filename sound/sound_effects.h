#pragma once
// The eight sound events and the playing of their wave files.

#include <span>
#include <string>
#include <string_view>

#include "desktop/platform.h"
#include "sound/sound_state.h"

namespace kotari {

struct SoundEventInfo {
  SoundEvent event;
  std::string_view label;        // shown in Select Sound
  std::string_view key;          // settings key of the "[Sound]" section
  std::string_view defaultWave;  // empty: silent by default
};

// In SoundEvent order, which is also the order of the dialog's lines and the settings lines.
std::span<const SoundEventInfo> SoundEventTable();

// The event's line in Select Sound: its label padded with spaces to 16 bytes, a tab, then the
// wave name.
constexpr std::size_t kSoundLabelBytes = 17;
std::string SoundDialogLine(SoundEvent event, std::string_view wave);
// The wave name of a dialog line: what follows its label.
std::string WaveOfDialogLine(std::string_view line);

// The file that plays for `name`: the folder's own, else the media folder's; empty when
// neither has one or the name is empty.
std::string FindWaveFile(const std::string& folder, const std::string& name, const std::string& mediaFolder);

// Plays `name` as found by FindWaveFile. Silent on any failure.
void PlayWaveFrom(GameSound& player, const std::string& folder, const std::string& name,
                  const std::string& mediaFolder);

// Plays the event's wave when sound effects are on.
void PlayEffect(GameSound& player, const SoundState& sound, bool soundOn, SoundEvent event);

}  // namespace kotari
