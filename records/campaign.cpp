#include "records/campaign.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "resources/dialogs.h"

namespace kotari {

StageOutcome EndStage(CampaignState& c, std::int32_t stage, double& score, int piecesLeft, bool scoreOption) {
  if (piecesLeft > c.cap) return StageOutcome::Failed;
  // A sum restored from the file may stand anywhere; it saturates rather than wraps.
  const std::int64_t rest = static_cast<std::int64_t>(c.restSum) + piecesLeft;
  c.restSum = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      rest, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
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

int CampaignScrolledPosition(int position, const DialogEvent& event, int minimum, int maximum) {
  switch (event.code) {
    case kLineLeft:
      --position;
      break;
    case kLineRight:
      ++position;
      break;
    case kPageLeft:
      position -= 10;
      break;
    case kPageRight:
      position += 10;
      break;
    case kThumbPosition:
      position = event.position;
      break;
    default:
      return std::clamp(position, minimum, maximum);
  }
  return std::clamp(position, minimum, maximum);
}

namespace {

constexpr CampaignSetting kSettings[] = {kCampaignCapSetting, kCampaignStagesSetting, kCampaignSeedSetting};

void ShowPosition(Platform& desktop, DialogHandle d, const CampaignSetting& s, int position) {
  desktop.SetControlText(d, s.valueBox, std::to_string(position));
}

}  // namespace

void OpenCampaignSettings(Platform& desktop, CampaignState& c, CampaignSettingsCallbacks callbacks) {
  auto handler = [&desktop, &c, callbacks](DialogHandle d, const DialogEvent& e) {
    switch (e.kind) {
      case DialogEventKind::Init:
        for (const CampaignSetting& s : kSettings) {
          desktop.SetScrollRange(d, s.scrollBar, s.minimum, s.maximum);
          desktop.SetScrollPos(d, s.scrollBar, s.start);
          ShowPosition(desktop, d, s, s.start);
        }
        break;
      case DialogEventKind::Scroll:
        for (const CampaignSetting& s : kSettings)
          if (s.scrollBar == e.control) {
            const int position =
                CampaignScrolledPosition(desktop.GetScrollPos(d, s.scrollBar), e, s.minimum, s.maximum);
            desktop.SetScrollPos(d, s.scrollBar, position);
            ShowPosition(desktop, d, s, position);
          }
        break;
      case DialogEventKind::Command:
        if (e.control == 1 || e.control == 2) {
          // The values come from the bars only; typed text is never read.
          const CampaignChoice choice{desktop.GetScrollPos(d, kCampaignCapSetting.scrollBar),
                                      desktop.GetScrollPos(d, kCampaignStagesSetting.scrollBar),
                                      desktop.GetScrollPos(d, kCampaignSeedSetting.scrollBar)};
          c.settingsDialog = 0;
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
  c.settingsDialog = desktop.CreateModelessDialog(kCampaignDialog, handler);
  if (c.settingsDialog != 0) desktop.ShowDialog(c.settingsDialog, true);
}

}  // namespace kotari
