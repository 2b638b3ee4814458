/*
 * Moves the game's settings between an ini-style file and a SettingsValues. Reading looks up every
 * key separately with the struct's initial value as fallback, so missing keys keep their defaults.
 * Writing composes the three settings sections afresh, then appends the old file's lines outside
 * them. The wave table drives both directions, so keys and array slots cannot drift apart.
 * WriteSettingsFile hands the composing step to RewriteFile, which supplies the old bytes.
 */
#include "persist/settings_file.h"

#include <cstdio>

#include "persist/atomic_file.h"
#include "persist/section_lines.h"
#include "persist/settings_reader.h"

namespace kotari {
namespace {

// The wave keys in file order, each with its SoundEvent index.
struct WaveKey {
  const char* key;
  // Index into SettingsValues::waves, whose order differs from the file's.
  int event;
};
// Score (3) stands before HighScore (2) for the reader's sake; keep that order. Each index from 0
// to 7 must appear once, or a slot would be neither read nor written.
constexpr WaveKey kWaveKeys[] = {{"Start", 0},         {"Click", 1},   {"Score", 3},  {"HighScore", 2},
                                 {"CampaignClear", 4}, {"Message", 5}, {"Select", 6}, {"Disappear", 7}};

// Brackets belong to these names because they are compared with whole lines; the value readers
// take the bare section name.
constexpr std::string_view kSettingsSections[] = {"[system]", "[Special Number]", "[Sound]"};

class Writer {
 public:
  void Line(std::string_view text) { out_.append(text).append("\r\n"); }
  void Int(std::string_view key, std::int32_t value) {
    out_.append(key).append("=").append(std::to_string(value)).append("\r\n");
  }
  void Text(std::string_view key, std::string_view value) {
    // Without a line break, end is npos and substr keeps the whole value.
    const size_t end = value.find_first_of("\r\n");
    out_.append(key).append("=").append(value.substr(0, end)).append("\r\n");
  }
  void Number(std::string_view key, double value) {
    // "%.0f" has no decimal point, so the locale cannot change it.
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%.0f", value);
    Text(key, std::string_view(buffer, n > 0 ? static_cast<size_t>(n) : 0));
  }
  std::string& out() { return out_; }

 private:
  std::string out_;
};

bool StartsSettingsSection(std::string_view line) {
  for (std::string_view header : kSettingsSections)
    if (IsHeaderLine(line, header)) return true;
  return false;
}

}  // namespace

SettingsValues ReadSettingsValues(std::optional<std::string_view> data, const std::string& startDirectory) {
  SettingsValues v;
  // The fallback passed in is the field's own current value, so defaults live in one place, the
  // struct.
  const auto Int = [&](const char* key, std::int32_t fallback) {
    return ReadIntValue(data, "system", key, fallback);
  };
  v.SheetSizeX = Int("SheetSizeX", v.SheetSizeX);
  v.SheetSizeY = Int("SheetSizeY", v.SheetSizeY);
  v.CellSize = Int("CellSize", v.CellSize);
  v.CellNo = Int("CellNo", v.CellNo);
  v.Bitmap = ReadTextValue(data, "system", "Bitmap", "");
  v.AnimIntrvl = Int("AnimIntrvl", v.AnimIntrvl);
  v.FormTop = Int("FormTop", v.FormTop);
  v.FormLeft = Int("FormLeft", v.FormLeft);
  v.ScoreBar = Int("ScoreBar", v.ScoreBar);
  v.ToolBar = Int("ToolBar", v.ToolBar);
  v.BarOptionAuto = Int("BarOptionAuto", v.BarOptionAuto);
  v.Campaign = Int("Campaign", v.Campaign);
  v.CampaignNo = Int("CampaignNo", v.CampaignNo);
  v.CampaignRest = Int("CampaignRest", v.CampaignRest);
  v.CampaignStage = Int("CampaignStage", v.CampaignStage);
  v.CampaignTane = Int("CampaignTane", v.CampaignTane);
  v.ScoreSum = ReadNumberValue(data, "system", "ScoreSum", v.ScoreSum);
  v.RestSum = Int("RestSum", v.RestSum);

  for (int n = 1; n <= kSpecialNumbersRead; ++n) {
    std::string number = ReadTextValue(data, "Special Number", "N" + std::to_string(n), "");
    // Empty entries close up: if N1 and N3 are filled and N2 is not, they land at indexes 0 and 1
    // and the next write names them N1 and N2.
    if (!number.empty()) v.specialNumbers.push_back(std::move(number));
  }

  v.Sound = ReadIntValue(data, "Sound", "Sound", v.Sound);
  v.BGM = ReadIntValue(data, "Sound", "BGM", v.BGM);
  v.Path = ReadTextValue(data, "Sound", "Path", startDirectory);
  for (const WaveKey& w : kWaveKeys) v.waves[w.event] = ReadTextValue(data, "Sound", w.key, v.waves[w.event]);
  v.MIDI = ReadTextValue(data, "Sound", "MIDI", "");
  return v;
}

std::string ComposeSettingsFile(const SettingsValues& v, std::optional<std::string_view> oldFile) {
  Writer w;
  w.out().reserve(2048 + (oldFile ? oldFile->size() : 0));
  w.Line("[system]");
  w.Int("SheetSizeX", v.SheetSizeX);
  w.Int("SheetSizeY", v.SheetSizeY);
  w.Int("CellSize", v.CellSize);
  w.Int("CellNo", v.CellNo);
  w.Text("Bitmap", v.Bitmap.empty() ? std::string_view("(null)") : std::string_view(v.Bitmap));
  w.Int("AnimIntrvl", v.AnimIntrvl);
  w.Int("FormTop", v.FormTop);
  w.Int("FormLeft", v.FormLeft);
  w.Int("ScoreBar", v.ScoreBar);
  w.Int("ToolBar", v.ToolBar);
  w.Int("ScoreOption", v.ScoreOption);
  // Any nonzero value is stored as 1, and BarOptionShift is its opposite: 5 gives Auto 1 and Shift
  // 0. Shift is derived on writing and not read back here.
  w.Int("BarOptionAuto", v.BarOptionAuto != 0 ? 1 : 0);
  w.Int("BarOptionShift", v.BarOptionAuto != 0 ? 0 : 1);
  w.Int("Campaign", v.Campaign);
  // The old [system] section is not carried over, so saving with another Campaign value removes
  // these keys from the file, and the next read gives their defaults.
  if (v.Campaign == 1) {
    w.Int("CampaignNo", v.CampaignNo);
    w.Int("CampaignRest", v.CampaignRest);
    w.Int("CampaignStage", v.CampaignStage);
    w.Int("CampaignTane", v.CampaignTane);
    w.Number("ScoreSum", v.ScoreSum);
    w.Int("RestSum", v.RestSum);
  }
  w.Line("");
  w.Line("[Special Number]");
  for (size_t i = 0; i < v.specialNumbers.size(); ++i)
    w.Text("N" + std::to_string(i + 1), v.specialNumbers[i]);
  w.Line("");
  w.Line("[Sound]");
  w.Int("Sound", v.Sound);
  w.Int("BGM", v.BGM);
  w.Text("Path", v.Path);
  for (const WaveKey& k : kWaveKeys) w.Text(k.key, v.waves[k.event]);
  w.Text("MIDI", v.MIDI);
  // This empty line parts [Sound] from the copied lines. On the next rewrite it falls inside the
  // skipped [Sound] block, so empty lines do not pile up from save to save.
  w.Line("");

  if (!oldFile) return std::move(w.out());
  // A settings header line starts a skipped block that runs to the next line beginning with
  // "["; that line decides again, so settings sections in a row are all skipped and the lines
  // outside them are copied whole, line ends included.
  std::string_view rest = *oldFile;
  // Starts false so that lines ahead of the first header are copied too.
  bool skipping = false;
  while (!rest.empty()) {
    const size_t lf = rest.find('\n');
    const size_t length = lf == std::string_view::npos ? rest.size() : lf + 1;
    const std::string_view line = rest.substr(0, length);
    // The line has at least one byte here, since rest is not empty. For "[system]", "A=1",
    // "[Other]", "B=2", "[Sound]", "C=3" the flag goes true, false, true at the headers, and just
    // "[Other]" and "B=2" are copied.
    if (line[0] == '[') skipping = StartsSettingsSection(line);
    if (!skipping) w.out().append(line);
    rest.remove_prefix(length);
  }
  return std::move(w.out());
}

std::optional<std::string> ReadSettingsFile(const std::string& path) {
  ReadFileResult r = ReadWholeFile(path, kSettingsFileMaxBytes);
  // Every read failure, a missing file included, looks the same to the caller.
  if (!r.ok()) return std::nullopt;
  return std::move(r.bytes);
}

SettingsWriteResult WriteSettingsFile(const std::string& path, const SettingsValues& values) {
  // Composing inside the callback merges the values with the bytes RewriteFile has just read, not
  // with a copy from start-up, so record tables changed since then are kept.
  const ReplaceFileResult r = RewriteFile(
      path, kSettingsFileMaxBytes,
      [&values](std::optional<std::string_view> old) { return ComposeSettingsFile(values, old); });
  if (r.ok()) return SettingsWriteResult::Written;
  // Failure to create the temporary file keeps its own result; all other errors fold into
  // NotWritten.
  return r.error == ReplaceFileError::TempNotCreated ? SettingsWriteResult::TempNotCreated
                                                     : SettingsWriteResult::NotWritten;
}

}  // namespace kotari
