// The menu bar at narrow window widths: every menu stays on the bar, one click away, the bar
// wraps onto more rows, the client area keeps its size and the window grows by those rows.

#include "qt/menu_rows.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "resources/command_ids.h"
#include "shown_game.h"
#include "ui_support.h"

namespace kotari {
namespace {

class MenuRowsTest : public uitest::ShownGameTest {
 protected:
  qt::MenuRows* Bar() { return platform.Window()->MenuBar(); }
  // Every menu and command of the bar is shown whole inside the window.
  void ExpectEveryMenuOnTheBar() {
    ASSERT_EQ(Bar()->Items().size(), 6u);
    const QRect window = platform.Window()->rect();
    for (QMenuBar* item : Bar()->Items()) {
      ASSERT_EQ(item->actions().size(), 1);
      SCOPED_TRACE(item->actions()[0]->text().toStdString());
      EXPECT_TRUE(item->isVisible());
      const QRect at = item->actionGeometry(item->actions()[0]);
      EXPECT_FALSE(at.isEmpty());
      EXPECT_TRUE(item->rect().contains(at));  // not behind an overflow button
      EXPECT_TRUE(window.contains(QRect(item->mapTo(platform.Window(), at.topLeft()), at.size())));
    }
  }
};

TEST_F(MenuRowsTest, NarrowWindowsWrapTheBarAndGrow) {
  ASSERT_EQ(program.game.geometry.CellSize, 32);
  OnCommand(program, cmd::SheetNormal);
  const QSize normalClient = platform.Window()->ClientSize();
  const int normalMenu = platform.Window()->MenuBarHeight();
  EXPECT_EQ(Bar()->RowsAt(normalClient.width()), 1);
  ExpectEveryMenuOnTheBar();

  OnCommand(program, cmd::SheetSmall);
  const QSize smallClient = platform.Window()->ClientSize();
  EXPECT_EQ(smallClient.width(), 256 + 4);
  EXPECT_EQ(smallClient.height(), normalClient.height() - (384 - 192));  // the board's change alone
  const int rows = Bar()->RowsAt(smallClient.width());
  EXPECT_GE(rows, 2);
  EXPECT_EQ(platform.Window()->MenuBarHeight(), rows * Bar()->RowHeight());
  EXPECT_EQ(platform.Window()->MenuBarHeight(), normalMenu * rows);
  // The window is the client area and the menu rows: it grew by the added rows.
  EXPECT_EQ(platform.Window()->height(), smallClient.height() + rows * Bar()->RowHeight());
  ExpectEveryMenuOnTheBar();

  // One click opens any of them, the last one included.
  QMenuBar* help = Bar()->Items().back();
  QAction* helpMenu = help->actions()[0];
  ASSERT_NE(helpMenu->menu(), nullptr);
  QTest::mouseClick(help, Qt::LeftButton, {}, help->actionGeometry(helpMenu).center());
  EXPECT_TRUE(uitest::WaitUntil([&] { return helpMenu->menu()->isVisible(); }));
  helpMenu->menu()->hide();
  // And its letter with Alt, as a menu of a single bar.
  platform.Window()->activateWindow();
  ASSERT_TRUE(uitest::WaitUntil([&] { return platform.Window()->isActiveWindow(); }));
  QTest::keyClick(platform.Window(), Qt::Key_H, Qt::AltModifier);
  EXPECT_TRUE(uitest::WaitUntil([&] { return helpMenu->menu()->isVisible(); }));
  helpMenu->menu()->hide();

  // Back to the normal size: one row again.
  OnCommand(program, cmd::SheetNormal);
  EXPECT_EQ(platform.Window()->ClientSize(), normalClient);
  EXPECT_EQ(platform.Window()->MenuBarHeight(), normalMenu);
}

}  // namespace
}  // namespace kotari
