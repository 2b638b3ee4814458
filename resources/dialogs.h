#pragma once
// Every dialog template of the game, one file each.

#include "resources/dialog_template.h"

namespace kotari {

extern const DialogTemplate kVersionDialog;    // 105
extern const DialogTemplate kCustomizeDialog;  // 113
extern const DialogTemplate kHistoryDialog;    // 153
extern const DialogTemplate kFolderDialog;     // 108
extern const DialogTemplate kSoundDialog;      // 114

}  // namespace kotari
