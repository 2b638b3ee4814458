#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

namespace {
const ControlDef kScoreNameControls[] = {
    {-1, ControlKind::Label, KOTARI_TEXT("High Score!  Input Your Name"), 7, 7, 104, 12, kAlignLeft},
    {kRecordNameEdit, ControlKind::Edit, "", 8, 30, 148, 16, kBorder | kAutoHScroll | kTabStop},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 106, 56, 50, 14, kTabStop},
};
const ControlDef kRestNameControls[] = {
    {-1, ControlKind::Label, KOTARI_TEXT("Rest Record!  Input Your Name"), 7, 7, 104, 12, kAlignLeft},
    {kRecordNameEdit, ControlKind::Edit, "", 8, 30, 148, 16, kBorder | kAutoHScroll | kTabStop},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 106, 56, 50, 14, kTabStop},
};
}  // namespace

// The name of a new record: modal, OK is the only way out (no Cancel, no close box).
const DialogTemplate kScoreNameDialog{
    152, KOTARI_TEXT("Kotari32-Record"), "ＭＳ Ｐゴシック", 10, 167, 80, kScoreNameControls, true, false};
const DialogTemplate kRestNameDialog{
    154, KOTARI_TEXT("Kotari32-Record"), "ＭＳ Ｐゴシック", 10, 167, 80, kRestNameControls, true, false};

}  // namespace kotari
