/*
 * Takes a finished game to the record tables and runs campaign mode around it. A normal game is
 * offered to the store of its board configuration; a campaign stage goes through EndCampaignStage,
 * which repeats it, starts the next one or offers the campaign's averages. The Campaign menu mark
 * decides which store and window are used, and it is already set while the settings dialog is
 * open. During a campaign the game number serves as the stage counter.
 */
#include "app/record_actions.h"

#include <string>

#include "app/animation_timer.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/play.h"
#include "app/program.h"
#include "app/sound_actions.h"
#include "records/record_file.h"
#include "records/record_name.h"
#include "records/record_window.h"
#include "resources/command_ids.h"

namespace kotari {
namespace {

constexpr int kSizeMenuPosition = 1;  // "Size(&S)", the menu bar's second pop-up

// The parts are joined as they stand, so startDirectory has to end with its own separator. Both
// stores use this one file.
std::string IniPath(const Program& p) { return p.shell.startDirectory + "Kotari.ini"; }
bool CampaignOn(const Program& p) { return IsMenuChecked(p, cmd::Campaign); }

// Built afresh from the geometry at each call, so another board size or colour count leads to
// another table.
std::string CurrentKey(const Program& p) {
  const Geometry& g = p.game.geometry;
  return ConfigurationKey(g.SheetSizeX, g.SheetSizeY, g.CellNo);
}

void LoadNormalPair(Program& p) {
  LoadRecordPair(p.platform, p.records.normalStore, p.records.recordWindow, CurrentKey(p), IniPath(p));
}
void LoadCampaignPair(Program& p) {
  LoadRecordPair(p.platform, p.records.campaignStore, p.records.campaignRecordWindow, kCampaignKey,
                 IniPath(p));
}

CampaignSummary Summary(const Program& p) {
  const CampaignState& c = p.records.campaign;
  return {p.game.GameNumber, c.stageCount, c.cap, p.game.CampaignSeed, c.scoreSum, c.restSum};
}

std::string AskName(Program& p, int dialog) {
  PlayEventSound(p, SoundEvent::Message);
  return AskRecordName(p.platform, dialog);
}

// The name and the time are passed as callbacks, so the dialog and its sound come only if
// OfferRecord calls for them.
RecordCheckResult Offer(Program& p, RecordStore& store, double score, double rest) {
  return OfferRecord(
      store, score, rest, [&p](int dialog) { return AskName(p, dialog); }, [] { return MakeTimeStamp(); });
}

void ShowWithNewRecords(Program& p, const RecordWindow& window, const RecordStore& store,
                        const RecordCheckResult& result) {
  ShowNewRecords(p.platform, window, store, result);
  PlayEventSound(p, SoundEvent::HighScore);
  ShowRecordWindowAtCorner(p.platform, window);
}

// Both record windows, when they become active.
void RecordWindowActivated(Program& p, bool campaignWindow) {
  LoadRecordTables(p);
  if (campaignWindow) SetCampaignSummary(p.platform, p.records.campaignRecordWindow, Summary(p));
}

// Covers the commands that would replace the stage's board or change its scoring. Again is not
// among them and is left as it is.
void LockOrUnlock(Program& p, bool enabled) {
  EnableToolButton(p, cmd::New, enabled);
  EnableSubmenu(p, kSizeMenuPosition, -1, enabled);
  for (int id : {cmd::New, cmd::Save, cmd::Open, cmd::SelectGame, cmd::ScoreOption})
    EnableMenuItem(p, id, enabled);
}

void StartCampaign(Program& p, const CampaignChoice& choice) {
  CampaignState& c = p.records.campaign;
  c.cap = choice.cap;
  c.stageCount = choice.stageCount;
  p.game.CampaignSeed = choice.seed;
  LockCampaignMenus(p);
  p.game.GameNumber = 0;  // the stage counter: the first new game makes it 1
  c.scoreSum = 0;
  c.restSum = 0;
  // Comes last: again = false advances the counter reset above, and the mark set by
  // CampaignCommand keeps the stage out of the recent game numbers.
  StartGame(p, false);
}

}  // namespace

void LoadRecordTables(Program& p) {
  if (CampaignOn(p))
    LoadCampaignPair(p);
  else
    LoadNormalPair(p);
}

void CheckGameRecord(Program& p) {
  // The normal pair, also when the campaign settings dialog stands open (the mark is set then,
  // but no campaign runs yet).
  LoadNormalPair(p);
  const int left = Rest(p.game.board);
  // Changes the game's score itself, so this may run only once per finished game: 500 with 12 left
  // becomes 488, and a second run would make it 476.
  if (IsMenuChecked(p, cmd::ScoreOption)) p.game.score -= left;
  RecordStore& store = p.records.normalStore;
  const RecordCheckResult result = Offer(p, store, p.game.score, left);
  if (result.Changed()) ShowWithNewRecords(p, p.records.recordWindow, store, result);
}

void CheckCampaignRecord(Program& p) {
  RecordsState& r = p.records;
  // After a campaign of 5 stages the counter goes from 5 to 6, and the summary divides by 5.
  ++p.game.GameNumber;  // one past the last stage: the summary divides by the counter less one
  LoadCampaignPair(p);
  const RecordCheckResult result =
      Offer(p, r.campaignStore, AverageScore(r.campaign), AverageRest(r.campaign));
  if (result.Changed()) {
    SaveRecordTables(r.campaignStore, IniPath(p));
    SetCampaignSummary(p.platform, r.campaignRecordWindow, Summary(p));
    ShowWithNewRecords(p, r.campaignRecordWindow, r.campaignStore, result);
  }
  // Has to follow the window's display: until then the mark selects the campaign tables on
  // activation, and the summary still needs the seed that is cleared here.
  EndCampaignMode(p);
}

void EndCampaignStage(Program& p) {
  RecordsState& r = p.records;
  if (p.shell.campaignDialog != 0) {
    // The settings dialog is still open: no stage was being played.
    CheckGameRecord(p);
    return;
  }
  const int left = Rest(p.game.board);
  // The score goes in without the rest taken off; EndStage gets the rest and the option
  // separately.
  switch (EndStage(r.campaign, p.game.GameNumber, p.game.score, left, IsMenuChecked(p, cmd::ScoreOption))) {
    case StageOutcome::Failed:
      ShowMessage(p, p.platform.Translated(kStageFailedMessage), "Kotari32");
      // again = true keeps the stage number, so the same stage is played once more.
      StartGame(p, true);
      break;
    case StageOutcome::Cleared:
      PlayEventSound(p, SoundEvent::CampaignClear);
      p.platform.ShowMessageBox(StageClearedMessage(p.game.GameNumber, r.campaign.stageCount,
                                                    p.platform.Translated(kStageClearedFormat)),
                                "Kotari32", MessageBoxKind::Ok);
      StartGame(p, false);
      break;
    case StageOutcome::LastCleared:
      // No new game starts here. GameOver stays set, so the next pointer move over the board
      // brings the retry question, by then outside campaign mode.
      CheckCampaignRecord(p);
      break;
  }
}

void CampaignCommand(Program& p) {
  DropWaitingRemoval(p);
  // Must precede the test of the mark, which is already set while the dialog is open: a second
  // command would otherwise end a campaign that has not begun.
  if (p.shell.campaignDialog != 0) return;
  if (CampaignOn(p)) {
    EndCampaignMode(p);
    return;
  }
  SetMenuCheck(p, cmd::Campaign, true);  // campaign mode counts as on from here
  OpenCampaignSettings(p.platform, p.shell.campaignDialog,
                       {[&p](const CampaignChoice& choice) { StartCampaign(p, choice); },
                        [&p] { SetMenuCheck(p, cmd::Campaign, false); }});
}

// Leaves the board and the game number as they are; only the mode, its locks and the seed go.
void EndCampaignMode(Program& p) {
  DropWaitingRemoval(p);
  SetMenuCheck(p, cmd::Campaign, false);
  LockOrUnlock(p, true);
  p.game.CampaignSeed = 0;
}

void LockCampaignMenus(Program& p) { LockOrUnlock(p, false); }

void AddRecentGameNumber(Program& p, std::int32_t number) {
  // The qualified call reaches the overload that takes the platform and the dialog, not this
  // function again.
  kotari::AddRecentGameNumber(p.platform, p.shell.selectGameDialog, number);
}

void ShowSelectGame(Program& p) {
  DropWaitingRemoval(p);
  kotari::ShowSelectGame(p.platform, p.shell.selectGameDialog);
}

void ShowRestoredGameNumbers(Program& p) {
  FillSelectGameLists(p.platform, p.shell.selectGameDialog, p.records.gameNumbers);
}

void ShowRecordWindow(Program& p) {
  // Read once, so that the window shown and the tables refreshed belong to the same mode.
  const bool campaign = CampaignOn(p);
  const RecordWindow& window = campaign ? p.records.campaignRecordWindow : p.records.recordWindow;
  PlayEventSound(p, SoundEvent::ScoreCheck);
  ShowRecordWindowAtCorner(p.platform, window);
  // Showing activates it; a desktop that does not report that still gets the fresh tables.
  RecordWindowActivated(p, campaign);
}

void HideRecordWindows(Program& p) {
  HideRecordWindow(p.platform, p.records.recordWindow);
  HideRecordWindow(p.platform, p.records.campaignRecordWindow);
}

void CreateRecordDialogs(Program& p) {
  RecordsState& r = p.records;
  // The callbacks here and below hold a reference to the program, which therefore has to outlive
  // these windows.
  p.shell.selectGameDialog =
      CreateSelectGameWindow(p.platform, r.gameNumbers,
                             {[&p](std::int32_t number) {
                                p.game.GameNumber = number;
                                p.play.openSavedGame.reset();  // the board comes from the number
                                // StartGame with again = true keeps the larger of the two counts
                                // for Redo, so both must be cleared: a MoveCount of 7 left
                                // standing would offer 7 moves of another board.
                                p.game.history.MoveCount = 0;
                                p.game.history.FurthestMove = 0;
                                // again = true makes the game use the number just set instead of
                                // drawing a new one.
                                StartGame(p, true);
                              },
                              [&p] { return CurrentKey(p); }});
  CreateRecordWindow(p.platform, r.recordWindow, r.normalStore, [&p] { RecordWindowActivated(p, false); });
  CreateRecordWindow(p.platform, r.campaignRecordWindow, r.campaignStore,
                     [&p] { RecordWindowActivated(p, true); });
}

bool SaveRecordStores(Program& p) {
  const bool normal = SaveRecordTables(p.records.normalStore, IniPath(p));
  // The call stands before && so that the campaign store is written even when saving the normal
  // one failed; the result is true only if both succeeded.
  return SaveRecordTables(p.records.campaignStore, IniPath(p)) && normal;
}

}  // namespace kotari
