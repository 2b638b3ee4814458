#include "resources/menu.h"

#include "resources/command_ids.h"

namespace kotari {
namespace {

constexpr MenuItemDef kSeparator{0, "", {}, true};

constexpr MenuItemDef kFileMenu[] = {
    {cmd::New, "New(&N)\tCtrl+N", {}},      {cmd::Open, "Open(&O)\tCtrl+O", {}},
    {cmd::Save, "Save(&S)\tCtrl+S", {}},    kSeparator,
    {cmd::Bitmap, "Bitmap(&B)", {}},        kSeparator,
    {cmd::Bgm, "BGM\tCtrl+B", {}},          {cmd::Sound, "Sound\tCtrl+M", {}},
    {cmd::SelectSound, "Select Sound", {}}, kSeparator,
    {cmd::Exit, "Exit(&X)\tCtrl+X", {}},
};

constexpr MenuItemDef kSheetSizeMenu[] = {
    {cmd::SheetSmall, "Small(&S)\t(8x6)", {}},
    {cmd::SheetNormal, "Normal(&N)\t(16x12)", {}},
    {cmd::SheetLarge, "Large(&L)\t(24x18)", {}},
    {cmd::SheetCustomize, "Customize(&C)", {}},
};

constexpr MenuItemDef kCellSizeMenu[] = {
    {cmd::CellNormal, "Normal\t(32x32)", {}},
    {cmd::CellSmall, "Small\t(16x16)", {}},
    {cmd::CellVerySmall, "Very Small\t(8x8)", {}},
    {cmd::CellMicro, "Micro\t(4x4)", {}},
};

constexpr MenuItemDef kNumberMenu[] = {
    {cmd::Colours3, "3", {}},
    {cmd::Colours4, "4", {}},
    {cmd::Colours5, "5", {}},
};

constexpr MenuItemDef kSizeMenu[] = {
    {0, "Sheet Size(&S)", kSheetSizeMenu},
    {0, "Cell Size(&C)", kCellSizeMenu},
    {0, "Number(&N)", kNumberMenu},
};

constexpr MenuItemDef kCommandMenu[] = {
    {cmd::SelectGame, "Select Game(&G)\tCtrl+G", {}},
    {cmd::Campaign, "Campaign(&C)", {}},
    kSeparator,
    {cmd::Again, "Again(&A)\tCtrl+A", {}},
    {cmd::Undo, "Undo(&U)\tCtrl+U", {}},
    {cmd::Redo, "Redo(&R)\tCtrl+R", {}},
    {cmd::Hint, "Hint(&H)\tCtrl+H", {}},
};

constexpr MenuItemDef kBarOptionMenu[] = {
    {cmd::BarAuto, "Auto", {}},
    {cmd::BarShift, "Shift", {}},
};

// "Bar Option" must stay at position 4: it has no number and is greyed by position.
constexpr MenuItemDef kOptionMenu[] = {
    {cmd::ToolBar, "Tool Bar(&T)", {}},     {cmd::ScoreBar, "Score Bar(&S)", {}}, kSeparator,
    {cmd::ScoreOption, "Score Option", {}}, {0, "Bar Option", kBarOptionMenu},
};

constexpr MenuItemDef kHelpMenu[] = {
    {cmd::Help, "Help(&H)", {}},
    {cmd::Version, "Version(&V)", {}},
};

constexpr MenuItemDef kMainMenu[] = {
    {0, "File(&F)", kFileMenu},
    {0, "Size(&S)", kSizeMenu},
    {0, "Command(&C)", kCommandMenu},
    {0, "Option(&O)", kOptionMenu},
    {cmd::HighScore, "High Score(&V)", {}},  // a command right on the menu bar
    {0, "Help(&H)", kHelpMenu},
};

constexpr AcceleratorDef kAccelerators[] = {
    {'A', cmd::Again}, {'B', cmd::Bgm},  {'G', cmd::SelectGame}, {'H', cmd::Hint},
    {'M', cmd::Sound}, {'N', cmd::New},  {'O', cmd::Open},       {'R', cmd::Redo},
    {'S', cmd::Save},  {'U', cmd::Undo}, {'X', cmd::Exit},
};

}  // namespace

std::span<const MenuItemDef> MainMenu() { return kMainMenu; }
std::span<const AcceleratorDef> Accelerators() { return kAccelerators; }

}  // namespace kotari
