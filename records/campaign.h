#pragma once
// Campaign mode: numbered stages on the current board, each replayed until it ends with no
// more pieces left than the cap; the averages of the cleared stages go to the campaign store.
// Whether a campaign runs is the Campaign menu mark; the stage counter is the game number and
// the seed the game's CampaignSeed, both in the game state.

#include <cstdint>
#include <string>
#include <string_view>

#include "desktop/platform.h"
#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

struct CampaignState {
  std::int32_t stageCount = 10;  // "CampaignStage", 5 to 150
  std::int32_t cap = 5;          // "CampaignRest": most pieces a cleared stage may leave
  double scoreSum = 0;           // "ScoreSum": final scores of the cleared stages
  std::int32_t restSum = 0;      // "RestSum": pieces left on the cleared stages
};

enum class StageOutcome {
  Failed,       // more pieces left than the cap: play the same stage again
  Cleared,      // on to the next stage
  LastCleared,  // the campaign is complete: offer the averages
};

// The rules at the end of stage `stage`: a cleared stage adds its pieces left to the rest sum
// and its score (lowered by the pieces left under Score Option) to the score sum.
StageOutcome EndStage(CampaignState& c, std::int32_t stage, double& score, int piecesLeft, bool scoreOption);

// Average score and rest per stage of a complete campaign.
double AverageScore(const CampaignState& c);
double AverageRest(const CampaignState& c);

inline constexpr std::string_view kStageFailedMessage = KOTARI_TEXT("クリアーできませんでした");
inline constexpr std::string_view kStageClearedFormat = KOTARI_TEXT("Stage %1/%2 クリアー 次のStageへ");
std::string StageClearedMessage(std::int32_t stage, std::int32_t stageCount,
                                std::string_view format = kStageClearedFormat);

// Dialog 143: the three values and their controls (the template holds their ranges); it always
// opens at the start values.
struct CampaignSetting {
  int valueBox;
  int scrollBar;
  int start;
};
inline constexpr CampaignSetting kCampaignCapSetting{kCampaignCapBox, kCampaignCapBar, 5};
inline constexpr CampaignSetting kCampaignStagesSetting{kCampaignStagesBox, kCampaignStagesBar, 10};
inline constexpr CampaignSetting kCampaignSeedSetting{kCampaignSeedBox, kCampaignSeedBar, 0};

struct CampaignChoice {
  std::int32_t cap, stageCount, seed;
};

// What the campaign settings dialog reports: OK with the chosen values, or Cancel.
struct CampaignSettingsCallbacks {
  std::function<void(const CampaignChoice&)> ok;
  std::function<void()> cancel;
};

// Opens dialog 143 (modeless) with the start values, shows it and leaves its handle in `open`
// (the caller's, which outlives the dialog); the handler follows the scroll bars, and OK or
// Cancel destroy it, leave `open` at 0 and report.
void OpenCampaignSettings(Platform& desktop, DialogHandle& open, CampaignSettingsCallbacks callbacks);

}  // namespace kotari
