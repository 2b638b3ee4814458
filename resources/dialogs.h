#pragma once
// Every dialog template of the game, one file each.

#include "resources/dialog_template.h"

namespace kotari {

extern const DialogTemplate kVersionDialog;         // 105
extern const DialogTemplate kCustomizeDialog;       // 113
extern const DialogTemplate kHistoryDialog;         // 153
extern const DialogTemplate kRecordDialog;          // 142
extern const DialogTemplate kCampaignDialog;        // 143
extern const DialogTemplate kSelectGameDialog;      // 146
extern const DialogTemplate kCampaignRecordDialog;  // 148
extern const DialogTemplate kScoreNameDialog;       // 152
extern const DialogTemplate kRestNameDialog;        // 154
extern const DialogTemplate kCommentDialog;         // 157
extern const DialogTemplate kFolderDialog;          // 108
extern const DialogTemplate kSoundDialog;           // 114

// Controls of the customize dialog: any sheet size within the limits, chosen with two bars.
constexpr int kCustomizeColumnsBar = 1024;
constexpr int kCustomizeRowsBar = 1025;
constexpr int kCustomizeSizeText = 1026;  // the " 横 ｘ 縦 " line above the bars

// Controls of the history dialog.
constexpr int kHistoryScroll = 1024;
constexpr int kHistoryText = 1036;

}  // namespace kotari
