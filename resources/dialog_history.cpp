/*
 * Lays out the move-history dialog as a read-only text line above a scroll bar, with OK and Cancel
 * below.
 */
#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

namespace {
// The bar starts with the empty range 0 to 0, so it needs a real range before it can move.
const ControlDef kHistoryControls[] = {
    {kHistoryText, ControlKind::Edit, "", 7, 6, 146, 12, kReadOnly | kBorder | kAutoHScroll},
    {kHistoryScroll, ControlKind::ScrollBarH, "", 7, 23, 146, 10, kTabStop, {0, 0, 1, 5, true}},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 30, 39, 44, 14, kTabStop},
    {2, ControlKind::PushButton, KOTARI_TEXT("ｷｬﾝｾﾙ"), 86, 39, 44, 14, kTabStop},
};
}  // namespace

// The move-history slider: modeless, without a caption.
const DialogTemplate kHistoryDialog{153, "", "ＭＳ Ｐゴシック", 9, 160, 59, kHistoryControls, false, false};

}  // namespace kotari
