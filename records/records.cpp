#include "records/records.h"

#include "app/program.h"

namespace kotari {

// Records and campaign arrive with their own work; until then nothing is offered or shown.
void LoadRecordTables(Program&) {}
void CheckGameRecord(Program&) {}
void EndCampaignStage(Program&) {}
void AddRecentGameNumber(Program&, std::int32_t) {}
void ShowRecordWindow(Program&) {}
void HideRecordWindows(Program&) {}
void ShowSelectGame(Program&) {}
void CampaignCommand(Program&) {}

}  // namespace kotari
