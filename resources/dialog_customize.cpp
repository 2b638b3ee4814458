#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

namespace {
// The size line stands where the window draws its text, (20, 20) pixels: about (13, 13) in
// dialog units at this font.
constexpr ControlDef kControls[] = {
    {kCustomizeSizeText, ControlKind::Label, KOTARI_TEXT(" 横 ｘ 縦 :   0 ｘ   0 "), 13, 13, 130, 10,
     kAlignLeft},
    {2, ControlKind::PushButton, KOTARI_TEXT("Cancel"), 7, 64, 64, 13, kTabStop},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 84, 63, 64, 14, kTabStop},
    {kCustomizeColumnsBar, ControlKind::ScrollBarH, "", 10, 40, 64, 10, kTabStop, {0, 0, 1, 5, true}},
    {kCustomizeRowsBar, ControlKind::ScrollBarH, "", 84, 39, 64, 10, kTabStop, {0, 0, 1, 5, true}},
};
}  // namespace

const DialogTemplate kCustomizeDialog{113, "", "ＭＳ Ｐゴシック", 9, 155, 84, kControls, false, false};

}  // namespace kotari
