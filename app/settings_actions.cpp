#include "app/settings_actions.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/board_geometry.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "app/record_actions.h"
#include "app/sound_actions.h"
#include "app/tile_picture.h"

namespace kotari {
namespace {

// Every value LoadSettings applies, with the values a missing file gives.
struct SettingsValues {
  // [system]
  int SheetSizeX = 16;
  int SheetSizeY = 12;
  int CellSize = 32;
  int CellNo = 5;
  std::string Bitmap;
  int AnimIntrvl = 30;
  int FormTop = 10;
  int FormLeft = 10;
  int ScoreBar = 1;
  int ToolBar = 1;
  int BarOptionAuto = 1;
  int Campaign = 0;
  int CampaignNo = 0;
  int CampaignRest = 5;
  int CampaignStage = 10;
  int CampaignTane = 0;
  double ScoreSum = 0;
  int RestSum = 0;
  // [Special Number]: N1 ... N10, empty ones skipped
  std::array<std::string, 10> specialNumbers{};
  // [Sound]
  int Sound = 0;
  int BGM = 0;
  std::string Path;  // default: the start directory
  // Start, Click, HighScore, Score, CampaignClear, Message, Select, Disappear: in SoundEvent
  // order that is Start, Click, HighScore, ScoreCheck, CampaignClear, Message, Select, Disappear.
  std::array<std::string, 8> waves{"tada.wav", "pin.wav",  "tada.wav", "tada.wav",
                                   "tada.wav", "ding.wav", "",         ""};
  std::string MIDI;
};

// The values stored in the settings file at `path`: no file is read, so every value is its
// default, as for a missing file.
SettingsValues ReadSettings(const std::string& path, const std::string& startDirectory) {
  (void)path;
  SettingsValues v;
  v.Path = startDirectory;
  return v;
}

int SnapCellSize(int n) {
  if (n < 5) return 4;
  if (n <= 8) return 8;
  if (n <= 16) return 16;
  return 32;
}

}  // namespace

void LoadSettings(Program& p) {
  const SettingsValues v = ReadSettings(p.shell.startDirectory + "Kotari.ini", p.shell.startDirectory);
  Geometry& g = p.game.geometry;

  p.game.kind = GameKind::None;  // the first ApplyTileBitmap then starts a game
  int columns = v.SheetSizeX;
  int rows = v.SheetSizeY;
  int cellSize = v.CellSize;
  int colours = v.CellNo;

  if (v.ToolBar != 0) {
    SetMenuCheck(p, cmd::ToolBar, true);
    p.platform.ShowToolBar(true);
  }
  if (v.ScoreBar != 0) {
    SetMenuCheck(p, cmd::ScoreBar, true);
    p.platform.ShowScoreBar(true);
  }
  if (v.ToolBar != 0 && v.ScoreBar != 0) {
    EnableSubmenu(p, kOptionMenuPosition, kBarOptionPosition, false);
  } else {
    SetMenuCheck(p, v.BarOptionAuto != 0 ? cmd::BarAuto : cmd::BarShift, true);
  }

  p.game.GameNumber = v.CampaignNo - 1;
  CampaignState& campaign = p.records.campaign;
  campaign.cap = v.CampaignRest;
  campaign.stageCount = v.CampaignStage;
  if (campaign.stageCount >= p.game.GameNumber && v.Campaign != 0) {
    SetMenuCheck(p, cmd::Campaign, true);
    LockCampaignMenus(p);
    p.game.CampaignSeed = v.CampaignTane;
  }
  campaign.scoreSum = v.ScoreSum;
  campaign.restSum = v.RestSum;

  p.shell.animationInterval = std::max(v.AnimIntrvl, 5);
  p.shell.MusicPath = v.MIDI;
  if (v.BGM != 0) {
    SetMenuCheck(p, cmd::Bgm, true);
    StartMusic(p);  // before Sound is checked: a failure message comes without a sound
  }
  if (v.Sound != 0) SetMenuCheck(p, cmd::Sound, true);

  p.shell.soundFolder = v.Path;
  if (p.shell.soundFolder == p.shell.startDirectory) p.shell.soundFolder += "Sound/";
  p.shell.waveNames = v.waves;

  for (const std::string& number : v.specialNumbers)
    if (!number.empty()) p.records.gameNumbers.registered.push_back(number);
  ShowRestoredGameNumbers(p);

  cellSize = SnapCellSize(cellSize);
  SetMenuCheck(p, CellSizeItem(cellSize), true);
  // No picture is loaded yet, so OfferedColours is still that of the built-in one. Fewer than
  // three colours would check an unrelated item (32793 is Redo); three is the least offered.
  colours = std::clamp(colours, 3, std::max(3, p.graphics.OfferedColours));
  if (const int item = ColourCountItem(colours)) SetMenuCheck(p, item, true);

  if (cellSize * columns < 256) columns = 256 / cellSize;
  if (cellSize * rows < 192) rows = 192 / cellSize;
  g.CellSize = cellSize;
  g.CellNo = static_cast<std::int8_t>(colours);
  g.SheetSizeX = columns;
  g.SheetSizeY = rows;

  p.platform.PlaceWindow(v.FormLeft, v.FormTop, cellSize * columns, cellSize * rows);
  SetSheetSize(p, columns, rows);

  p.fileDialog.fileText = v.Bitmap;
  const std::string bitmap = p.fileDialog.fileText;
  ApplyTileBitmap(p, bitmap);
}

void SaveSettings(Program&) {}

void Shutdown(Program& p) {
  p.platform.StopTimer();
  p.graphics.timerRunning = false;
  SaveSettings(p);
  SaveRecordStores(p);
  StopMusic(p);
  p.game.openSavedGame.reset();
  p.platform.PostQuit(0);
}

}  // namespace kotari
