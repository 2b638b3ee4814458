/*
 * Looks a dialog template up by its number, in a linear search over the twelve that dialogs.h
 * declares.
 */
#include "resources/dialog_template.h"
#include "resources/dialogs.h"

namespace kotari {

const DialogTemplate* FindDialogTemplate(int id) {
  // The templates have static storage, so a returned pointer stays valid; one left out of this
  // list is never found.
  static const DialogTemplate* const kAll[] = {&kVersionDialog,        &kCustomizeDialog, &kHistoryDialog,
                                               &kRecordDialog,         &kCampaignDialog,  &kSelectGameDialog,
                                               &kCampaignRecordDialog, &kScoreNameDialog, &kRestNameDialog,
                                               &kCommentDialog,        &kFolderDialog,    &kSoundDialog};
  for (const DialogTemplate* t : kAll)
    if (t->id == id) return t;
  return nullptr;
}

}  // namespace kotari
