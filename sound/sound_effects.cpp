/*
 * Describes the sound events, builds and parses their dialog lines, and finds the file to play.
 * PlayEffect takes the event's wave name from SoundState and passes it to PlayWaveFrom, which
 * plays what FindWaveFile finds. The dialog's test uses the same PlayWaveFrom, so both resolve a
 * name alike.
 */
#include "sound/sound_effects.h"

#include <array>

#include "persist/file_dialog.h"

namespace kotari {
namespace {

// Entries must stay in enum order: SoundDialogLine indexes the table by the event's value.
constexpr std::array<SoundEventInfo, kSoundEventCount> kTable{{
    {SoundEvent::Start, "Start", "Start", "tada.wav"},
    {SoundEvent::Click, "Click", "Click", "pin.wav"},
    {SoundEvent::HighScore, "High Score", "HighScore", "tada.wav"},
    {SoundEvent::ScoreCheck, "Score Check", "Score", "tada.wav"},
    {SoundEvent::CampaignClear, "Campaign Clear", "CampaignClear", "tada.wav"},
    {SoundEvent::Message, "Message", "Message", "ding.wav"},
    {SoundEvent::Select, "Select", "Select", ""},
    {SoundEvent::Disappear, "Disappear", "Disappear", ""},
}};

// A folder written into the settings by hand may lack its final '/'.
std::string InFolder(const std::string& folder, const std::string& name) {
  // An empty folder leaves the bare name, which is then relative to the working directory.
  if (folder.empty() || folder.back() == '/') return folder + name;
  return folder + '/' + name;
}

}  // namespace

std::span<const SoundEventInfo> SoundEventTable() { return kTable; }

std::string SoundDialogLine(SoundEvent event, std::string_view wave) {
  std::string line(kTable[static_cast<std::size_t>(event)].label);
  // Pads to 16 bytes, so the tab sits at index 16 and the wave starts at 17: "Click" gets 11
  // spaces.
  line.resize(kSoundLabelBytes - 1, ' ');
  line += '\t';
  line += wave;
  return line;
}

std::string WaveOfDialogLine(std::string_view line) {
  // The size test also keeps substr from throwing on a line shorter than the label.
  return line.size() > kSoundLabelBytes ? std::string(line.substr(kSoundLabelBytes)) : std::string();
}

std::string FindWaveFile(const std::string& folder, const std::string& name, const std::string& mediaFolder) {
  if (name.empty()) return {};
  std::string path = InFolder(folder, name);
  if (FileExists(path)) return path;
  // Without this, an unset media folder would make InFolder search the working directory.
  if (mediaFolder.empty()) return {};
  path = InFolder(mediaFolder, name);
  return FileExists(path) ? path : std::string();
}

void PlayWaveFrom(GameSound& player, const std::string& folder, const std::string& name,
                  const std::string& mediaFolder) {
  const std::string path = FindWaveFile(folder, name, mediaFolder);
  if (!path.empty()) player.PlayWave(path);
}

void PlayEffect(GameSound& player, const SoundState& sound, bool soundOn, SoundEvent event) {
  const auto index = static_cast<std::size_t>(event);
  // The bound is tested first because the next test indexes with it.
  if (index >= sound.waveNames.size() || sound.waveNames[index].empty() || !soundOn) return;
  PlayWaveFrom(player, sound.soundFolder, sound.waveNames[index], sound.mediaFolder);
}

}  // namespace kotari
