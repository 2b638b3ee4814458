/*
 * Lays out the sound selection dialog: an event list on the left, a wave file list on the right,
 * the current folder above the events, and buttons for testing, changing the folder and clearing a
 * setting.
 */
#include "resources/dialogs.h"
#include "resources/translatable.h"

namespace kotari {

namespace {
// Only the wave list is sorted, so a row there need not match the order in which files were added;
// event rows keep their insertion order. The folder field turns its text to lower case, so what is
// read back may differ in case from the path put in.
const ControlDef kSoundControls[] = {
    {1, ControlKind::DefaultButton, KOTARI_TEXT("OK"), 186, 119, 50, 14, kTabStop},
    {2, ControlKind::PushButton, KOTARI_TEXT("Cancel"), 124, 119, 50, 14, kTabStop},
    {kSoundChangeFolder, ControlKind::PushButton, KOTARI_TEXT("Change Folder"), 62, 119, 50, 14, kTabStop},
    {kSoundTest, ControlKind::PushButton, KOTARI_TEXT("TEST"), 6, 119, 46, 14, kTabStop},
    {kSoundEventList, ControlKind::ListBox, "", 6, 35, 131, 58,
     kNotify | kTabStops | kBorder | kVScroll | kTabStop},
    {kSoundWaveList, ControlKind::ListBox, "", 138, 18, 98, 75,
     kNotify | kSorted | kBorder | kVScroll | kTabStop},
    {kSoundNoSetting, ControlKind::PushButton, KOTARI_TEXT("設定なし"), 138, 96, 98, 13, kTabStop},
    {kSoundFolderText, ControlKind::Edit, "", 6, 18, 131, 14,
     kReadOnly | kLowerCase | kAutoHScroll | kBorder | kTabStop},
    {-1, ControlKind::Label, KOTARI_TEXT("Folder"), 6, 7, 58, 11, kAlignLeft},
    {-1, ControlKind::Label, KOTARI_TEXT("Wave File"), 141, 7, 57, 11, kAlignLeft},
};
}  // namespace

// Select Sound: modeless, a caption without a close box.
const DialogTemplate kSoundDialog{
    114, KOTARI_TEXT("Select Sound"), "ＭＳ Ｐゴシック", 9, 243, 142, kSoundControls, true, false};

}  // namespace kotari
