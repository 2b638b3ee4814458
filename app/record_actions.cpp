#include "app/record_actions.h"

#include "app/program.h"

namespace kotari {

// No record tables are kept: nothing is offered or shown.
void LoadRecordTables(Program&) {}
void CheckGameRecord(Program&) {}
void EndCampaignStage(Program&) {}
void AddRecentGameNumber(Program&, std::int32_t) {}
void ShowRecordWindow(Program&) {}
void HideRecordWindows(Program&) {}
void ShowSelectGame(Program&) {}
void CampaignCommand(Program&) {}

}  // namespace kotari
