#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

namespace {
const ControlDef kCampaignControls[] = {
    {-1, ControlKind::Label, KOTARI_TEXT("最大残りコマ数"), 7, 7, 54, 15, kAlignLeft},
    {-1, ControlKind::Label, KOTARI_TEXT("ステージ数"), 7, 39, 54, 15, kAlignLeft},
    {-1, ControlKind::Label, KOTARI_TEXT("乱数のタネ"), 7, 72, 54, 15, kAlignLeft},
    {kCampaignCapBox, ControlKind::Edit, "5", 80, 7, 41, 15, kBorder | kAutoHScroll | kTabStop},
    {kCampaignStagesBox, ControlKind::Edit, "10", 80, 40, 41, 15, kBorder | kAutoHScroll | kTabStop},
    {kCampaignSeedBox, ControlKind::Edit, "0", 80, 73, 41, 15, kBorder | kAutoHScroll | kTabStop},
    {kCampaignCapBar, ControlKind::ScrollBarH, "", 56, 24, 68, 10, kTabStop, {0, 100, 1, 10, false}},
    {kCampaignStagesBar, ControlKind::ScrollBarH, "", 56, 57, 68, 10, kTabStop, {5, 150, 1, 10, false}},
    {kCampaignSeedBar, ControlKind::ScrollBarH, "", 56, 92, 68, 10, kTabStop, {0, 30000, 1, 10, false}},
    {2, ControlKind::PushButton, KOTARI_TEXT("Cancel"), 7, 114, 50, 14, kTabStop},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 74, 114, 50, 14, kTabStop},
};
}  // namespace

// The campaign settings: modeless, without a caption. The bars move by one and ten and take
// the thumb only where it is released.
const DialogTemplate kCampaignDialog{143,   "",   "ＭＳ Ｐゴシック", 9, 131, 135, kCampaignControls,
                                     false, false};

}  // namespace kotari
