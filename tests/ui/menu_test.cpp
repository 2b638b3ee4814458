// The menu bar built from menu data: texts as written, marks and greying only from the
// model, submenus greyed by position, accelerators that send their command.

#include "resources/menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QShortcut>
#include <QTest>
#include <memory>
#include <vector>

#include "qt/command_menu.h"
#include "qt/main_window.h"
#include "qt/menu_rows.h"
#include "qt/qt_platform.h"
#include "ui_support.h"

namespace kotari {
namespace {

constexpr MenuItemDef kSep{0, "", {}, true};
constexpr MenuItemDef kSub[] = {{40010, "Auto", {}}, {40009, "Shift", {}}};
constexpr MenuItemDef kFirst[] = {
    {101, "Tool Bar(&T)", {}}, {102, "Score Bar(&S)", {}}, kSep,
    {103, "Score Option", {}}, {0, "Bar Option", kSub},
};
constexpr MenuItemDef kSecond[] = {{201, "New(&N)\tCtrl+N", {}}};
constexpr MenuItemDef kBar[] = {
    {0, "Option(&O)", kFirst},
    {300, "High Score(&V)", {}},
    {0, "File(&F)", kSecond},
};
constexpr AcceleratorDef kKeys[] = {{'N', 201}, {'T', 101}};

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::App();
    bar = std::make_unique<qt::MenuRows>(nullptr);
    window = std::make_unique<QWidget>();
    menu = new qt::CommandMenu(bar.get(), kBar, [this](int c) { sent.push_back(c); });
    menu->AddAccelerators(window.get(), kKeys);
  }
  std::unique_ptr<qt::MenuRows> bar;
  std::unique_ptr<QWidget> window;
  qt::CommandMenu* menu = nullptr;
  std::vector<int> sent;
};

TEST_F(MenuTest, TextsKeepMnemonicsAndAcceleratorColumn) {
  ASSERT_NE(menu->Action(201), nullptr);
  EXPECT_EQ(menu->Action(201)->text(), QStringLiteral("New(&N)\tCtrl+N"));
  EXPECT_TRUE(menu->Action(201)->shortcut().isEmpty());  // shown, not registered twice
  const QList<QAction*> top = bar->TopActions();
  ASSERT_EQ(top.size(), 3);
  EXPECT_EQ(top[0]->text(), QStringLiteral("Option(&O)"));
  EXPECT_EQ(top[1], menu->Action(300));  // a command right on the bar
  EXPECT_EQ(top[0]->menu()->actions().size(), 5);
}

TEST_F(MenuTest, MarksAndGreyingFollowTheModelOnly) {
  MenuModel model;
  model.items[101].checked = true;
  model.items[103].enabled = false;
  model.items[40009].checked = true;
  model.submenuEnabled[{0, 4}] = false;  // position 4 counts the separator
  menu->Mirror(model);
  EXPECT_TRUE(menu->Action(101)->isChecked());
  EXPECT_FALSE(menu->Action(102)->isChecked());
  EXPECT_FALSE(menu->Action(102)->isCheckable());  // no empty check box on unmarked items
  EXPECT_FALSE(menu->Action(103)->isEnabled());
  EXPECT_TRUE(menu->Action(40009)->isChecked());
  ASSERT_NE(menu->SubmenuAction(0, 4), nullptr);
  EXPECT_EQ(menu->SubmenuAction(0, 4)->text(), QStringLiteral("Bar Option"));
  EXPECT_FALSE(menu->SubmenuAction(0, 4)->isEnabled());

  // Choosing a marked item sends the command but leaves the mark to the model.
  menu->Action(101)->trigger();
  EXPECT_EQ(sent, std::vector<int>{101});
  EXPECT_TRUE(menu->Action(101)->isChecked());

  // A whole top-level menu greyed by position, either way of writing it.
  model.submenuEnabled[{2, -1}] = false;
  model.submenuEnabled[{0, 4}] = true;
  menu->Mirror(model);
  EXPECT_FALSE(bar->TopActions()[2]->isEnabled());
  EXPECT_TRUE(menu->SubmenuAction(0, 4)->isEnabled());
  model.submenuEnabled.clear();
  model.submenuEnabled[{-1, 0}] = false;
  menu->Mirror(model);
  EXPECT_FALSE(bar->TopActions()[0]->isEnabled());
  EXPECT_TRUE(bar->TopActions()[2]->isEnabled());
  // A bar command greyed by its number.
  model.items[300].enabled = false;
  menu->Mirror(model);
  EXPECT_FALSE(menu->Action(300)->isEnabled());
}

TEST_F(MenuTest, AcceleratorsSendTheirCommandUnlessTheItemIsGreyed) {
  ASSERT_EQ(menu->Shortcuts().size(), 2u);
  EXPECT_EQ(menu->Shortcuts()[0]->key(), QKeySequence(Qt::CTRL | Qt::Key_N));
  emit menu->Shortcuts()[0]->activated();
  EXPECT_EQ(sent, std::vector<int>{201});
  MenuModel model;
  model.items[201].enabled = false;
  menu->Mirror(model);
  emit menu->Shortcuts()[0]->activated();
  emit menu->Shortcuts()[1]->activated();
  EXPECT_EQ(sent, (std::vector<int>{201, 101}));
}

}  // namespace
}  // namespace kotari
