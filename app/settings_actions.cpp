#include "app/settings_actions.h"

#include <algorithm>
#include <string>

#include "app/board_geometry.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "app/record_actions.h"
#include "app/sound_actions.h"
#include "app/tile_picture.h"
#include "engine/board_limits.h"
#include "persist/file_dialog.h"
#include "persist/settings_file.h"
#include "resources/translatable.h"

namespace kotari {
namespace {

constexpr const char* kTemporaryFileMessage = KOTARI_TEXT("一時ファイルが作成できません");
constexpr const char* kSettingsNotSavedMessage = KOTARI_TEXT("設定を保存できません");

std::string SettingsPath(const Program& p) { return p.shell.startDirectory + "Kotari.ini"; }

int Mark(const Program& p, int id) { return IsMenuChecked(p, id) ? 1 : 0; }

// What the settings sections hold, as the program stands now.
SettingsValues CurrentSettings(Program& p) {
  SettingsValues v;
  const Geometry& g = p.game.geometry;
  v.SheetSizeX = g.SheetSizeX;
  v.SheetSizeY = g.SheetSizeY;
  v.CellSize = g.CellSize;
  v.CellNo = g.CellNo;
  v.Bitmap = p.graphics.tileBitmapPath;
  v.AnimIntrvl = p.shell.animationInterval;
  // The outer frame's top-left: PlaceWindow puts it back there.
  const Rect outer = p.platform.WindowRect();
  v.FormTop = outer.top;
  v.FormLeft = outer.left;
  v.ScoreBar = Mark(p, cmd::ScoreBar);
  v.ToolBar = Mark(p, cmd::ToolBar);
  v.ScoreOption = Mark(p, cmd::ScoreOption);
  v.BarOptionAuto = Mark(p, cmd::BarAuto);
  v.Campaign = Mark(p, cmd::Campaign);
  v.CampaignNo = p.game.GameNumber;
  const CampaignState& campaign = p.records.campaign;
  v.CampaignRest = campaign.cap;
  v.CampaignStage = campaign.stageCount;
  v.CampaignTane = p.game.CampaignSeed;
  v.ScoreSum = campaign.scoreSum;
  v.RestSum = campaign.restSum;
  v.specialNumbers = p.records.gameNumbers.registered;
  v.Sound = Mark(p, cmd::Sound);
  v.BGM = Mark(p, cmd::Bgm);
  v.Path = p.sound.soundFolder;
  v.waves = p.sound.waveNames;
  v.MIDI = p.sound.MusicPath;
  return v;
}

}  // namespace

void ApplySettings(Program& p, const SettingsValues& v) {
  Geometry& g = p.game.geometry;

  p.game.kind = GameKind::None;  // the first ApplyTileBitmap then starts a game
  // Counts from the file may be anything; no board has more than these.
  int columns = std::min(v.SheetSizeX, kMaxColumns);
  int rows = std::min(v.SheetSizeY, kMaxRows);
  int cellSize = v.CellSize;
  int colours = v.CellNo;

  if (v.ToolBar != 0) {
    SetMenuCheck(p, cmd::ToolBar, true);
    ShowToolBar(p, true);
  }
  if (v.ScoreBar != 0) {
    SetMenuCheck(p, cmd::ScoreBar, true);
    ShowScoreBar(p, true);
  }
  if (v.ToolBar != 0 && v.ScoreBar != 0) {
    EnableSubmenu(p, kOptionMenuPosition, kBarOptionPosition, false);
  } else {
    SetMenuCheck(p, v.BarOptionAuto != 0 ? cmd::BarAuto : cmd::BarShift, true);
  }

  // CampaignNo is at least 0 as read, so this never wraps.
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
  p.sound.MusicPath = v.MIDI;
  if (v.BGM != 0) {
    SetMenuCheck(p, cmd::Bgm, true);
    StartMusic(p);  // before Sound is checked: a failure message comes without a sound
  }
  if (v.Sound != 0) SetMenuCheck(p, cmd::Sound, true);

  p.sound.soundFolder = v.Path;
  if (p.sound.soundFolder == p.shell.startDirectory) p.sound.soundFolder += "Sound/";
  p.sound.waveNames = v.waves;

  // Kept as the file's code page 932 bytes; the game-number window shows them.
  p.records.gameNumbers.registered = v.specialNumbers;
  ShowRestoredGameNumbers(p);

  cellSize = SnapCellSize(cellSize);
  SetMenuCheck(p, CellSizeItem(cellSize), true);
  // No picture is loaded yet, so OfferedColours is still that of the built-in one. Fewer than
  // three colours would check an unrelated item (32793 is Redo); three is the least offered.
  colours = std::clamp(colours, 3, std::max(3, p.graphics.OfferedColours));
  if (const int item = ColourCountItem(colours)) SetMenuCheck(p, item, true);

  if (cellSize * columns < kMinBoardWidth) columns = kMinBoardWidth / cellSize;
  if (cellSize * rows < kMinBoardHeight) rows = kMinBoardHeight / cellSize;
  g.CellSize = cellSize;
  g.CellNo = static_cast<std::int8_t>(colours);
  g.SheetSizeX = columns;
  g.SheetSizeY = rows;

  // A negative place already reads as 0; no desktop shows a window beyond 32767.
  constexpr int kFarthestPlace = 32767;
  p.platform.PlaceWindow(std::min(v.FormLeft, kFarthestPlace), std::min(v.FormTop, kFarthestPlace),
                         cellSize * columns, cellSize * rows);
  SetSheetSize(p, columns, rows);
}

void LoadSettings(Program& p) {
  const SettingsValues v = ReadSettingsValues(ReadSettingsFile(SettingsPath(p)), p.shell.startDirectory);
  ApplySettings(p, v);
  // The picture comes last: with no game kind yet, it starts the first game.
  ApplyTileBitmap(p, v.Bitmap);
}

SettingsWriteResult SaveSettings(Program& p) {
  return WriteSettingsFile(SettingsPath(p), CurrentSettings(p));
}

void Shutdown(Program& p) {
  ++p.shell.busy;  // never lowered: the animation steps do nothing from now on
  p.platform.StopTimer();
  p.graphics.timerRunning = false;
  const SettingsWriteResult settings = SaveSettings(p);
  const bool records = SaveRecordStores(p);
  // Once, whichever writes failed; the file on disk is as it was.
  if (settings != SettingsWriteResult::Written || !records) {
    ShowMessage(
        p, settings == SettingsWriteResult::TempNotCreated ? kTemporaryFileMessage : kSettingsNotSavedMessage,
        KOTARI_TEXT("Kotari32-Error"));
  }
  // The check was saved above, so the music comes back at the next start.
  if (IsMenuChecked(p, cmd::Bgm) && FileExists(p.sound.MusicPath)) {
    SetMenuCheck(p, cmd::Bgm, false);
    StopMusic(p);
  }
  p.play.openSavedGame.reset();
  p.platform.PostQuit(0);
}

}  // namespace kotari
