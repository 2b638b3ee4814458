#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

namespace {
const ControlDef kFolderControls[] = {
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 130, 157, 50, 14, kTabStop},
    {2, ControlKind::PushButton, KOTARI_TEXT("Cancel"), 71, 157, 50, 14, kTabStop},
    {kFolderTree, ControlKind::TreeView, "", 6, 18, 174, 130,
     kHasButtons | kHasLines | kLinesAtRoot | kBorder | kTabStop},
    {-1, ControlKind::Label, KOTARI_TEXT("Folder"), 6, 6, 38, 10, kAlignLeft},
};
}  // namespace

// The folder browser of Select Sound: modal, the close box acts as Cancel.
const DialogTemplate kFolderDialog{
    108, KOTARI_TEXT("Kotari32-Select Folder"), "ＭＳ Ｐゴシック", 9, 187, 178, kFolderControls};

}  // namespace kotari
