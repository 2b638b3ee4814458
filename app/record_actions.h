#pragma once
// Record tables, record checks, record windows, campaign and game numbers.

#include <cstdint>

namespace kotari {
struct Program;

void LoadRecordTables(Program& p);
void CheckGameRecord(Program& p);
void EndCampaignStage(Program& p);
void AddRecentGameNumber(Program& p, std::int32_t number);
void ShowRecordWindow(Program& p);
void HideRecordWindows(Program& p);
void ShowSelectGame(Program& p);
void CampaignCommand(Program& p);

}  // namespace kotari
