#pragma once
// The settings sections of Kotari.ini as values: read from the file's bytes, and the whole new
// file composed from them and the old file's other sections (the record tables), kept byte
// for byte.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kotari {

inline constexpr int kSpecialNumbersRead = 10;  // N1 ... N10 come back; any number is written

struct SettingsValues {
  // [system]
  std::int32_t SheetSizeX = 16;
  std::int32_t SheetSizeY = 12;
  std::int32_t CellSize = 32;
  std::int32_t CellNo = 5;
  std::string Bitmap;  // empty: none chosen, written as "(null)"
  std::int32_t AnimIntrvl = 30;
  std::int32_t FormTop = 10;
  std::int32_t FormLeft = 10;
  std::int32_t ScoreBar = 1;
  std::int32_t ToolBar = 1;
  std::int32_t ScoreOption = 0;  // written, never read
  std::int32_t BarOptionAuto = 1;
  std::int32_t Campaign = 0;
  // Written only while Campaign is 1.
  std::int32_t CampaignNo = 0;
  std::int32_t CampaignRest = 5;
  std::int32_t CampaignStage = 10;
  std::int32_t CampaignTane = 0;
  double ScoreSum = 0;
  std::int32_t RestSum = 0;
  // [Special Number]: the registered-number list top to bottom, as the file's bytes.
  std::vector<std::string> specialNumbers;
  // [Sound]
  std::int32_t Sound = 0;
  std::int32_t BGM = 0;
  std::string Path;  // the sound folder; reads as the start directory when missing
  // In SoundEvent order: Start, Click, HighScore, ScoreCheck, CampaignClear, Message, Select,
  // Disappear. The file holds them as Start, Click, Score, HighScore, ... ("Score" must come
  // before "HighScore" for the reader).
  std::array<std::string, 8> waves{"tada.wav", "pin.wav",  "tada.wav", "tada.wav",
                                   "tada.wav", "ding.wav", "",         ""};
  std::string MIDI;
};

// Every value from the file's bytes (nothing: no file), each missing one at its default; the
// sound folder defaults to `startDirectory`. Only non-empty N1 ... N10 are kept, in order.
SettingsValues ReadSettingsValues(std::optional<std::string_view> data, const std::string& startDirectory);

// The whole new settings file: "[system]", "[Special Number]" and "[Sound]" with CR LF line
// ends, each followed by an empty line, then every line of `oldFile` outside those three
// sections, unchanged and in order. A value is written up to its first line break, which
// could never be read back and would break the file's lines.
std::string ComposeSettingsFile(const SettingsValues& values, std::optional<std::string_view> oldFile);

// The settings file holds the record tables too; anything larger than this is no file the game
// wrote and is not read (start-up takes the defaults, exit leaves it alone).
inline constexpr std::size_t kSettingsFileMaxBytes = 16u << 20;

// The file's bytes; nothing when there is no readable regular file of at most
// kSettingsFileMaxBytes at `path`.
std::optional<std::string> ReadSettingsFile(const std::string& path);

enum class SettingsWriteResult {
  Written,
  TempNotCreated,  // the temporary file could not be created; the old file is as it was
  NotWritten,      // the old file is there but could not be read whole (no rights, not a
                   // regular file, too large), or writing or renaming failed (a full disk);
                   // the old file is as it was
};

// Rewrites the settings file at `path` (through a link, the file it points at) with the
// settings sections from `values` and the old file's other lines kept; see RewriteFile.
SettingsWriteResult WriteSettingsFile(const std::string& path, const SettingsValues& values);

}  // namespace kotari
