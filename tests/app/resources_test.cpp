#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/menu_model.h"
#include "resources/dialog_template.h"
#include "resources/menu.h"
#include "resources/strings.h"
#include "resources/tool_bar.h"

namespace kotari {
namespace {

void CollectIds(std::span<const MenuItemDef> items, std::multiset<int>& ids) {
  for (const MenuItemDef& item : items) {
    if (item.id != 0) ids.insert(item.id);
    CollectIds(item.children, ids);
  }
}

TEST(MenuResource, TopLevelEntriesAndTheirPositions) {
  auto menu = MainMenu();
  ASSERT_EQ(menu.size(), 6u);
  const char* texts[] = {"File(&F)", "Size(&S)", "Command(&C)", "Option(&O)", "High Score(&V)", "Help(&H)"};
  for (std::size_t i = 0; i < menu.size(); ++i) EXPECT_EQ(menu[i].text, texts[i]) << i;
  // High Score is a command on the bar itself; every other entry opens a menu.
  EXPECT_EQ(menu[4].id, cmd::HighScore);
  EXPECT_TRUE(menu[4].children.empty());
  for (int i : {0, 1, 2, 3, 5}) EXPECT_FALSE(menu[i].children.empty()) << i;
}

TEST(MenuResource, BarOptionSitsWhereTheFixUpGreysIt) {
  const MenuItemDef& barOption = MainMenu()[kOptionMenuPosition].children[kBarOptionPosition];
  EXPECT_EQ(barOption.text, "Bar Option");
  ASSERT_EQ(barOption.children.size(), 2u);
  EXPECT_EQ(barOption.children[0].id, cmd::BarAuto);
  EXPECT_EQ(barOption.children[1].id, cmd::BarShift);
  EXPECT_TRUE(MainMenu()[kOptionMenuPosition].children[2].separator);
}

TEST(MenuResource, FileMenuTextsTabsAndSeparators) {
  auto file = MainMenu()[0].children;
  ASSERT_EQ(file.size(), 11u);
  EXPECT_EQ(file[0].text, "New(&N)\tCtrl+N");
  EXPECT_EQ(file[6].text, "BGM\tCtrl+B");
  EXPECT_EQ(file[10].text, "Exit(&X)\tCtrl+X");
  EXPECT_EQ(file[10].id, cmd::Exit);
  for (int i : {3, 5, 9}) {
    EXPECT_TRUE(file[i].separator) << i;
    EXPECT_EQ(file[i].id, 0) << i;
  }
  auto size = MainMenu()[1].children;
  ASSERT_EQ(size.size(), 3u);
  EXPECT_EQ(size[0].children[0].text, "Small(&S)\t(8x6)");
  EXPECT_EQ(size[1].children[3].text, "Micro\t(4x4)");
  EXPECT_EQ(size[2].children[2].id, cmd::Colours5);
}

TEST(MenuResource, EveryCommandOnceAndNoStrayNumbers) {
  std::multiset<int> ids;
  CollectIds(MainMenu(), ids);
  const std::set<int> expected = {
      cmd::ToolBar,     cmd::New,           cmd::Open,        cmd::Save,           cmd::Bitmap,
      cmd::Bgm,         cmd::Sound,         cmd::SelectSound, cmd::SelectGame,     cmd::Campaign,
      cmd::SheetSmall,  cmd::SheetNormal,   cmd::SheetLarge,  cmd::SheetCustomize, cmd::CellNormal,
      cmd::CellSmall,   cmd::CellVerySmall, cmd::CellMicro,   cmd::Undo,           cmd::Again,
      cmd::Redo,        cmd::ScoreBar,      cmd::Colours3,    cmd::Colours4,       cmd::Colours5,
      cmd::ScoreOption, cmd::HighScore,     cmd::Help,        cmd::BarShift,       cmd::BarAuto,
      cmd::Version,     cmd::Exit,          cmd::Hint};
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()), expected);
  EXPECT_EQ(ids.size(), expected.size());  // no command twice
}

TEST(AcceleratorResource, CtrlKeys) {
  std::set<std::pair<char, int>> got;
  for (const AcceleratorDef& a : Accelerators()) got.insert({a.key, a.command});
  const std::set<std::pair<char, int>> expected = {
      {'A', cmd::Again}, {'B', cmd::Bgm},  {'G', cmd::SelectGame}, {'H', cmd::Hint},
      {'M', cmd::Sound}, {'N', cmd::New},  {'O', cmd::Open},       {'R', cmd::Redo},
      {'S', cmd::Save},  {'U', cmd::Undo}, {'X', cmd::Exit}};
  EXPECT_EQ(got, expected);
}

TEST(StringResource, ToolTipTextsByNumber) {
  EXPECT_EQ(LoadString(2), "High Score");
  EXPECT_EQ(LoadString(3), "Again");
  EXPECT_EQ(LoadString(4), "Undo");
  EXPECT_EQ(LoadString(5), "Redo");
  EXPECT_EQ(LoadString(6), "New");
  EXPECT_TRUE(LoadString(1).empty());
  EXPECT_TRUE(LoadString(7).empty());
}

TEST(VersionDialogResource, Layout) {
  const DialogTemplate* d = FindDialogTemplate(105);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->caption, "Kotari32-Version情報");
  EXPECT_EQ(d->font, "ＭＳ 明朝");
  EXPECT_EQ(d->pointSize, 11);
  EXPECT_EQ(d->width, 144);
  EXPECT_EQ(d->height, 98);
  ASSERT_EQ(d->controls.size(), 6u);
  const ControlDef& icon = d->controls[0];
  EXPECT_EQ(icon.kind, ControlKind::Icon);
  EXPECT_EQ(icon.text, "128");
  EXPECT_EQ(icon.x, 22);
  EXPECT_EQ(icon.y, 16);
  const ControlDef& title = d->controls[1];
  EXPECT_EQ(title.text, "Kotari32 For Windows95");
  EXPECT_EQ(title.style & kAlignCenter, kAlignCenter);
  EXPECT_EQ(std::make_tuple(title.x, title.y, title.width, title.height), std::make_tuple(62, 14, 70, 18));
  EXPECT_EQ(d->controls[2].text, "Version 0.60");
  EXPECT_EQ(d->controls[3].text, "こたり32");
  EXPECT_EQ(d->controls[3].style & kAlignLeft, kAlignLeft);
  EXPECT_EQ(d->controls[4].kind, ControlKind::GroupBox);
  const ControlDef& ok = d->controls[5];
  EXPECT_EQ(ok.kind, ControlKind::DefaultButton);
  EXPECT_EQ(ok.id, 1);
  EXPECT_EQ(std::make_tuple(ok.x, ok.y, ok.width, ok.height), std::make_tuple(52, 82, 44, 11));
}

TEST(ToolBarResource, ButtonsInOrder) {
  auto b = ToolBarButtons();
  ASSERT_EQ(b.size(), 8u);
  const int commands[] = {0, cmd::New, 0, cmd::HighScore, 0, cmd::Again, cmd::Undo, cmd::Redo};
  const int images[] = {-1, 0, -1, 1, -1, 2, 3, 4};
  for (std::size_t i = 0; i < b.size(); ++i) {
    EXPECT_EQ(b[i].command, commands[i]) << i;
    EXPECT_EQ(b[i].image, images[i]) << i;
  }
}

}  // namespace
}  // namespace kotari
