/*
 * Lays out the two record windows as static control tables with one template each. Both tables use
 * the same control numbers for the title, the lists and the buttons, so the code in
 * record_window.cpp can drive either window without knowing which it has. The campaign table adds
 * two summary lines.
 */
#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

namespace {
// The two lists share one place; the rest list starts hidden. The fixed-pitch face keeps the
// padded columns of the entry lines under each other.
constexpr std::uint32_t kListStyle = kTabStops | kNotify | kVScroll | kBorder | kTabStop;

// The hidden flag on the rest list has to agree with RecordWindow's initial restView of false. The
// second tab stop, at 144 of the 210 units, leaves 66 for the value, about 16 columns less border
// and scroll bar. The title is a read-only field without a tab stop.
const ControlDef kRecordControls[] = {
    {kRecordTitleLine, ControlKind::Edit, "", 7, 2, 159, 12, kReadOnly | kBorder | kAutoHScroll},
    {kRecordHighScoreList, ControlKind::ListBox, "", 7, 19, 210, 84, kListStyle},
    {kRecordRestList, ControlKind::ListBox, "", 7, 19, 210, 84, kListStyle | kHidden},
    {kRecordHighScoreButton, ControlKind::PushButton, KOTARI_TEXT("High Score"), 49, 111, 50, 14, kTabStop},
    {kRecordRestButton, ControlKind::PushButton, KOTARI_TEXT("Rest"), 108, 111, 50, 14, kTabStop},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 167, 111, 50, 14, kTabStop},
};

// The stage and score lines exist only here, so SetCampaignSummary is meant for this window.
// Lists, summary lines and the OK button all end at 221 units; widening one means moving the
// others.
const ControlDef kCampaignRecordControls[] = {
    {kRecordTitleLine, ControlKind::Edit, "", 7, 2, 159, 12, kReadOnly | kBorder | kAutoHScroll},
    {kRecordHighScoreList, ControlKind::ListBox, "", 8, 26, 213, 83, kListStyle},
    {kRecordRestList, ControlKind::ListBox, "", 8, 26, 213, 83, kListStyle | kHidden},
    {kRecordStageLine, ControlKind::Edit, "", 7, 116, 214, 12, kReadOnly | kBorder | kAutoHScroll},
    {kRecordScoreLine, ControlKind::Edit, "", 7, 137, 214, 12, kReadOnly | kBorder | kAutoHScroll},
    {kRecordHighScoreButton, ControlKind::PushButton, KOTARI_TEXT("High Score"), 43, 162, 50, 14, kTabStop},
    {kRecordRestButton, ControlKind::PushButton, KOTARI_TEXT("Rest"), 107, 162, 50, 14, kTabStop},
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 171, 162, 50, 14, kTabStop},
};
}  // namespace

// The record windows: modeless, with a caption and no close box.
const DialogTemplate kRecordDialog{
    142, KOTARI_TEXT("Kotari32-Record"), "ＭＳ ゴシック", 10, 225, 134, kRecordControls, true, false};
const DialogTemplate kCampaignRecordDialog{148,
                                           KOTARI_TEXT("Kotari32-Campaign Mode Record"),
                                           "ＭＳ ゴシック",
                                           10,
                                           229,
                                           183,
                                           kCampaignRecordControls,
                                           true,
                                           false};

}  // namespace kotari
