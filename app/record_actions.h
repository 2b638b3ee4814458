#pragma once
// Records, campaigns and game numbers as the program runs them: the procedures that the
// commands, the end of a game, start-up and exit call.

#include <cstdint>

namespace kotari {
struct Program;

// Makes the active store (the campaign store while campaign mode is on, else the normal store)
// hold the pair of the current configuration.
void LoadRecordTables(Program& p);
// The end of a board in normal play: the result is offered to the normal tables.
void CheckGameRecord(Program& p);
// The end of the last stage: the campaign's averages are offered to the campaign tables, and
// campaign mode ends.
void CheckCampaignRecord(Program& p);
// The end of a board in campaign mode: replay, next stage, or the end of the campaign.
void EndCampaignStage(Program& p);
void CampaignCommand(Program& p);
void EndCampaignMode(Program& p);
// Greys what a running campaign must not change: the Size menu, New, Open, Save, Select Game,
// Score Option and the tool bar's New button.
void LockCampaignMenus(Program& p);

void AddRecentGameNumber(Program& p, std::int32_t number);
void ShowSelectGame(Program& p);
// The registered numbers were restored: the Select Game window shows them.
void ShowRestoredGameNumbers(Program& p);

void ShowRecordWindow(Program& p);
void HideRecordWindows(Program& p);

// The three modeless windows of the whole run, created hidden: 146, 142 and 148.
void CreateRecordDialogs(Program& p);
// At exit: both stores are written when they changed. False when a write failed.
bool SaveRecordStores(Program& p);

}  // namespace kotari
