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

}  // namespace kotari
