/*
 * Lays out the game-number chooser and the small dialog for a registered number's comment. The
 * chooser pairs a box for typing or picking a number with a list of registered ones and the
 * buttons to add or delete them.
 */
#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

namespace {
// The combo box's height of 92 includes its dropped-down list, which is why it seems to overlap
// the controls below it; closed, it takes only one line.
const ControlDef kSelectGameControls[] = {
    {-1, ControlKind::Label, KOTARI_TEXT("Number"), 7, 7, 80, 10, kAlignLeft},
    {kSelectGameNumberBox, ControlKind::ComboBox, "", 7, 17, 122, 92, kVScroll | kAutoHScroll | kTabStop},
    {-1, ControlKind::Label, KOTARI_TEXT("Spacial Numbers"), 7, 38, 72, 8, kAlignLeft},
    {kSelectGameRegisteredList, ControlKind::ListBox, "", 7, 47, 122, 61,
     kTabStops | kNotify | kVScroll | kBorder | kTabStop},
    {kSelectGameRegisterButton, ControlKind::PushButton, KOTARI_TEXT("数字登録"), 7, 111, 57, 14, kTabStop},
    {kSelectGameDeleteButton, ControlKind::PushButton, KOTARI_TEXT("登録数字削除"), 73, 111, 57, 14,
     kTabStop},
    {2, ControlKind::PushButton, KOTARI_TEXT("Cancel"), 7, 128, 57, 20, kTabStop},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 73, 128, 57, 20, kTabStop},
};

// There is no control 2, so the dialog offers no Cancel button.
const ControlDef kCommentControls[] = {
    {kCommentEdit, ControlKind::Edit, "", 7, 7, 149, 13, kBorder | kAutoHScroll | kTabStop},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 87, 36, 69, 16, kTabStop},
};
}  // namespace

// Select Game: modeless, without a caption.
const DialogTemplate kSelectGameDialog{146,   "",   "ＭＳ Ｐゴシック", 9, 137, 155, kSelectGameControls,
                                       false, false};
// The comment of a registered number: modal; only OK closes it.
const DialogTemplate kCommentDialog{
    157, KOTARI_TEXT("登録数字コメント"), "ＭＳ Ｐゴシック", 9, 163, 59, kCommentControls, true, true};

}  // namespace kotari
