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

// The controls of each dialog, named once for its template and its handler.

// Customize: any sheet size within the limits, chosen with two bars.
constexpr int kCustomizeColumnsBar = 1024;
constexpr int kCustomizeRowsBar = 1025;
constexpr int kCustomizeSizeText = 1026;  // the " 横 ｘ 縦 " line above the bars

// History.
constexpr int kHistoryScroll = 1024;
constexpr int kHistoryText = 1036;

// The record windows (142, 148) and the name of a new record (152, 154).
constexpr int kRecordTitleLine = 1036;
constexpr int kRecordHighScoreList = 1035;
constexpr int kRecordRestList = 1057;
constexpr int kRecordStageLine = 1037;  // campaign window only
constexpr int kRecordScoreLine = 1051;  // campaign window only
constexpr int kRecordRestButton = 1060;
constexpr int kRecordHighScoreButton = 1061;
constexpr int kRecordNameEdit = 1036;

// Campaign settings: each value's box and its bar.
constexpr int kCampaignCapBox = 1036;
constexpr int kCampaignStagesBox = 1037;
constexpr int kCampaignSeedBox = 1051;
constexpr int kCampaignCapBar = 1024;
constexpr int kCampaignStagesBar = 1025;
constexpr int kCampaignSeedBar = 1054;

// Select Game and the comment of a registered number.
constexpr int kSelectGameNumberBox = 1009;
constexpr int kSelectGameRegisteredList = 1027;
constexpr int kSelectGameRegisterButton = 1056;
constexpr int kSelectGameDeleteButton = 1063;
constexpr int kCommentEdit = 1036;

// Select Sound and its folder browser.
constexpr int kSoundEventList = 1035;
constexpr int kSoundWaveList = 1027;
constexpr int kSoundFolderText = 1036;
constexpr int kSoundNoSetting = 1038;
constexpr int kSoundTest = 1028;
constexpr int kSoundChangeFolder = 1003;
constexpr int kFolderTree = 1003;

}  // namespace kotari
