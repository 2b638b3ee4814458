/*
 * Decides how a stage ends, keeps the sums behind the averages, and runs the modeless dialog that
 * picks a campaign's values. EndStage changes the caller's CampaignState, and the two averages
 * divide those sums by the full stage count, so they are true averages once the last stage is
 * cleared. The dialog works on its scroll bars alone and reports through the callbacks, without
 * touching a CampaignState.
 */
#include "records/campaign.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "resources/dialogs.h"

namespace kotari {

// A failed stage returns before anything changes, so its replay starts from the same sums. With a
// cap of 5, 5 pieces left still clear the stage and 6 fail it.
StageOutcome EndStage(CampaignState& c, std::int32_t stage, double& score, int piecesLeft, bool scoreOption) {
  if (piecesLeft > c.cap) return StageOutcome::Failed;
  // A sum restored from the file may stand anywhere; it saturates rather than wraps.
  const std::int64_t rest = static_cast<std::int64_t>(c.restSum) + piecesLeft;
  c.restSum = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      rest, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
  // `score` is the caller's variable, so the caller sees the lowered score too. It must drop
  // before it is summed: 80 with 3 pieces left counts as 77.
  if (scoreOption) score -= piecesLeft;
  c.scoreSum += score;
  return stage < c.stageCount ? StageOutcome::Cleared : StageOutcome::LastCleared;
}

// A stage count read from the file may be 0 or less; the sums then stand for one stage.
double AverageScore(const CampaignState& c) { return c.scoreSum / std::max(c.stageCount, 1); }
double AverageRest(const CampaignState& c) {
  return static_cast<double>(c.restSum) / std::max(c.stageCount, 1);
}

std::string StageClearedMessage(std::int32_t stage, std::int32_t stageCount, std::string_view format) {
  return FillIn(format, {std::to_string(stage), std::to_string(stageCount)});
}

namespace {

constexpr CampaignSetting kSettings[] = {kCampaignCapSetting, kCampaignStagesSetting, kCampaignSeedSetting};

}  // namespace

void OpenCampaignSettings(Platform& desktop, DialogHandle& open, CampaignSettingsCallbacks callbacks) {
  auto handler = [&desktop, &open, callbacks](DialogHandle d, const DialogEvent& e) {
    DialogValues& v = desktop.Values(d);
    switch (e.kind) {
      case DialogEventKind::Init:
        for (const CampaignSetting& s : kSettings) {
          v[s.scrollBar].number = s.start;
          v[s.valueBox].text = std::to_string(s.start);
        }
        break;
      case DialogEventKind::Scroll:
        for (const CampaignSetting& s : kSettings)
          if (s.scrollBar == e.control) {
            ControlValue& bar = v[s.scrollBar];
            bar.number = ScrolledNumber(bar, e);
            v[s.valueBox].text = std::to_string(bar.number);
          }
        break;
      case DialogEventKind::Command:
        if (e.control == 1 || e.control == 2) {
          // The values come from the bars only; typed text is never read.
          const CampaignChoice choice{v[kCampaignCapSetting.scrollBar].number,
                                      v[kCampaignStagesSetting.scrollBar].number,
                                      v[kCampaignSeedSetting.scrollBar].number};
          // The choice is copied out above because `v` must not be read once the dialog is
          // destroyed. `open` goes to 0 before the callback runs, so a handle set by the callback
          // is not overwritten.
          open = 0;
          desktop.DestroyDialog(d);
          if (e.control == 1)
            callbacks.ok(choice);
          else
            callbacks.cancel();
        }
        break;
      default:
        break;
    }
  };
  open = desktop.CreateModelessDialog(kCampaignDialog, handler);
  if (open != 0) desktop.ShowDialog(open, true);
}

}  // namespace kotari
