/*
 * Holds the menu bar and the Ctrl key table as constant arrays and hands them out as spans. The
 * menus nest: an entry with children opens a submenu, and one with a number of its own is a
 * command. A span does not own what it points at, so the arrays live at namespace scope, each
 * submenu defined above the entry that refers to it.
 */
#include "resources/menu.h"

#include "resources/command_ids.h"
#include "resources/translatable.h"

namespace kotari {
namespace {

// Told apart by its flag, not by its 0, which submenu entries carry too.
constexpr MenuItemDef kSeparator{0, "", {}, true};

constexpr MenuItemDef kFileMenu[] = {
    {cmd::New, KOTARI_TEXT("New(&N)\tCtrl+N"), {}},      {cmd::Open, KOTARI_TEXT("Open(&O)\tCtrl+O"), {}},
    {cmd::Save, KOTARI_TEXT("Save(&S)\tCtrl+S"), {}},    kSeparator,
    {cmd::Bitmap, KOTARI_TEXT("Bitmap(&B)"), {}},        kSeparator,
    {cmd::Bgm, KOTARI_TEXT("BGM\tCtrl+B"), {}},          {cmd::Sound, KOTARI_TEXT("Sound\tCtrl+M"), {}},
    {cmd::SelectSound, KOTARI_TEXT("Select Sound"), {}}, kSeparator,
    {cmd::Exit, KOTARI_TEXT("Exit(&X)\tCtrl+X"), {}},
};

// The part after the tab here shows a size instead of a key.
constexpr MenuItemDef kSheetSizeMenu[] = {
    {cmd::SheetSmall, KOTARI_TEXT("Small(&S)\t(8x6)"), {}},
    {cmd::SheetNormal, KOTARI_TEXT("Normal(&N)\t(16x12)"), {}},
    {cmd::SheetLarge, KOTARI_TEXT("Large(&L)\t(24x18)"), {}},
    {cmd::SheetCustomize, KOTARI_TEXT("Customize(&C)"), {}},
};

constexpr MenuItemDef kCellSizeMenu[] = {
    {cmd::CellNormal, KOTARI_TEXT("Normal\t(32x32)"), {}},
    {cmd::CellSmall, KOTARI_TEXT("Small\t(16x16)"), {}},
    {cmd::CellVerySmall, KOTARI_TEXT("Very Small\t(8x8)"), {}},
    {cmd::CellMicro, KOTARI_TEXT("Micro\t(4x4)"), {}},
};

// Bare digits, left unmarked, so the translation tools do not collect them.
constexpr MenuItemDef kNumberMenu[] = {
    {cmd::Colours3, "3", {}},
    {cmd::Colours4, "4", {}},
    {cmd::Colours5, "5", {}},
};

constexpr MenuItemDef kSizeMenu[] = {
    {0, KOTARI_TEXT("Sheet Size(&S)"), kSheetSizeMenu},
    {0, KOTARI_TEXT("Cell Size(&C)"), kCellSizeMenu},
    {0, KOTARI_TEXT("Number(&N)"), kNumberMenu},
};

constexpr MenuItemDef kCommandMenu[] = {
    {cmd::SelectGame, KOTARI_TEXT("Select Game(&G)\tCtrl+G"), {}},
    {cmd::Campaign, KOTARI_TEXT("Campaign(&C)"), {}},
    kSeparator,
    {cmd::Again, KOTARI_TEXT("Again(&A)\tCtrl+A"), {}},
    {cmd::Undo, KOTARI_TEXT("Undo(&U)\tCtrl+U"), {}},
    {cmd::Redo, KOTARI_TEXT("Redo(&R)\tCtrl+R"), {}},
    {cmd::Hint, KOTARI_TEXT("Hint(&H)\tCtrl+H"), {}},
};

// Hangs under "Bar Option", whose position counts the separator too: Tool Bar 0, Score Bar 1,
// separator 2, Score Option 3, Bar Option 4.
constexpr MenuItemDef kBarOptionMenu[] = {
    {cmd::BarAuto, KOTARI_TEXT("Auto"), {}},
    {cmd::BarShift, KOTARI_TEXT("Shift"), {}},
};

// "Bar Option" must stay at position 4: it has no number and is greyed by position.
constexpr MenuItemDef kOptionMenu[] = {
    {cmd::ToolBar, KOTARI_TEXT("Tool Bar(&T)"), {}},
    {cmd::ScoreBar, KOTARI_TEXT("Score Bar(&S)"), {}},
    kSeparator,
    {cmd::ScoreOption, KOTARI_TEXT("Score Option"), {}},
    {0, KOTARI_TEXT("Bar Option"), kBarOptionMenu},
};

constexpr MenuItemDef kHelpMenu[] = {
    {cmd::Help, KOTARI_TEXT("Help(&H)"), {}},
    {cmd::Version, KOTARI_TEXT("Version(&V)"), {}},
};

constexpr MenuItemDef kMainMenu[] = {
    {0, KOTARI_TEXT("File(&F)"), kFileMenu},
    {0, KOTARI_TEXT("Size(&S)"), kSizeMenu},
    {0, KOTARI_TEXT("Command(&C)"), kCommandMenu},
    {0, KOTARI_TEXT("Option(&O)"), kOptionMenu},
    {cmd::HighScore, KOTARI_TEXT("High Score(&V)"), {}},  // a command right on the menu bar
    {0, KOTARI_TEXT("Help(&H)"), kHelpMenu},
};

// The "Ctrl+" texts in the menus are only labels, so a key has to be changed in both places. Each
// of the eleven entries matches one such label: 'M' sends cmd::Sound, shown as "Sound\tCtrl+M".
constexpr AcceleratorDef kAccelerators[] = {
    {'A', cmd::Again}, {'B', cmd::Bgm},  {'G', cmd::SelectGame}, {'H', cmd::Hint},
    {'M', cmd::Sound}, {'N', cmd::New},  {'O', cmd::Open},       {'R', cmd::Redo},
    {'S', cmd::Save},  {'U', cmd::Undo}, {'X', cmd::Exit},
};

}  // namespace

std::span<const MenuItemDef> MainMenu() { return kMainMenu; }
std::span<const AcceleratorDef> Accelerators() { return kAccelerators; }

}  // namespace kotari
