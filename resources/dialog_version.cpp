/*
 * Defines dialog 105 as constant data, a template that refers to its six controls through a span.
 */
#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {
namespace {

// The template's span only points here, so this array must have static storage. The five controls
// before OK have no number (-1).
constexpr ControlDef kVersionControls[] = {
    {-1, ControlKind::Icon, "128", 22, 16, 21, 20},
    {-1, ControlKind::Label, KOTARI_TEXT("Kotari32 For Windows95"), 62, 14, 70, 18, kAlignCenter},
    {-1, ControlKind::Label, KOTARI_TEXT("Version 0.60"), 62, 33, 70, 10, kAlignCenter},
    {-1, ControlKind::Label, KOTARI_TEXT("こたり32"), 12, 44, 39, 8, kAlignLeft},
    {-1, ControlKind::GroupBox, "", 4, 0, 138, 74},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 52, 82, 44, 11, kTabStop},
};

}  // namespace

const DialogTemplate kVersionDialog{
    105, KOTARI_TEXT("Kotari32-Version情報"), "ＭＳ 明朝", 11, 144, 98, kVersionControls};

}  // namespace kotari
