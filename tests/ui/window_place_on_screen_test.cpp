// A stored window place is kept only as far as the whole window stays on a screen: the screen
// that holds most of it, or the nearest one when none holds any.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/window_frame.h"
#include "ui_support.h"

namespace kotari {
namespace {

// One row of the table: the outer rectangle asked for, the free areas of the screens, and the top
// left corner that should come back. The name is printed when the row fails.
struct OnScreenCase {
  const char* name;
  QRect outer;
  QList<QRect> screens;
  QPoint expected;
};

TEST(KeptOnScreenTest, MovesTheWindowWholeOntoTheScreenHoldingMostOfIt) {
  const QRect left(0, 0, 1280, 1024), right(1280, 0, 1920, 1080);
  // With a 522 by 480 window, the last places that keep it whole on the left screen are x = 1280 -
  // 522 = 758 and y = 1024 - 480 = 544; on the right screen x ends at 1280 + 1920 - 522 = 2678. A
  // window at x = 1200 has 80 columns on the left screen and 442 on the right, so it moves to
  // 1280; at x = 1000 it is 280 against 242, so it moves back to 758.
  const OnScreenCase cases[] = {
      {"inside stays", QRect(200, 150, 522, 480), {left}, QPoint(200, 150)},
      {"far right comes back to the right edge", QRect(99999, 10, 522, 480), {left}, QPoint(758, 10)},
      {"below the bottom comes up", QRect(10, 2000, 522, 480), {left}, QPoint(10, 544)},
      {"both at once", QRect(32767, 32767, 522, 480), {left}, QPoint(758, 544)},
      {"left or above the origin", QRect(-300, -50, 522, 480), {left}, QPoint(0, 0)},
      {"79 pixels on the screen", QRect(1201, 100, 522, 480), {left}, QPoint(758, 100)},
      {"mostly on the second screen stays there",
       QRect(1200, 100, 522, 480),
       {left, right},
       QPoint(1280, 100)},
      {"mostly on the first screen stays there", QRect(1000, 100, 522, 480), {left, right}, QPoint(758, 100)},
      {"beyond both: the nearest", QRect(99999, 100, 522, 480), {left, right}, QPoint(2678, 100)},
      {"a screen with a panel: its free area",
       QRect(10, 900, 522, 480),
       {QRect(0, 32, 1280, 992)},
       QPoint(10, 544)},
      {"larger than the screen keeps its corner on it", QRect(500, 500, 2000, 1500), {left}, QPoint(0, 0)},
      {"no screen known: as asked", QRect(99999, 5, 522, 480), {}, QPoint(99999, 5)},
  };
  for (const OnScreenCase& c : cases) EXPECT_EQ(qt::KeptOnScreen(c.outer, c.screens), c.expected) << c.name;
}

// Takes the same rule through a real start: a place far off the screen is stored in the ini, the
// program starts, and the rectangle the platform reports is compared with the primary screen.
TEST(StoredPlaceTest, AWindowStoredOffTheScreenStartsWholeOnIt) {
  const bool appReady = (uitest::App(), true);
  ASSERT_TRUE(appReady);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the program starts.
  std::ofstream(dir.path().toStdString() + "/Kotari.ini", std::ios::binary)
      << "[system]\r\nFormTop=99999\r\nFormLeft=99999\r\n";
  qt::QtPlatform platform;
  Program program{platform};
  program.shell.startDirectory = dir.path().toStdString() + "/";
  platform.Attach(program);
  StartUp(program);
  platform.Window()->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.Window()));
  // The available geometry leaves out panels and the like, so the window has to fit the free area.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const Rect r = platform.WindowRect();
  // QRect's right() is left + width - 1, and bottom() likewise; with both sides as QRect the edges
  // below compare exactly.
  const QRect outer(r.left, r.top, r.Width(), r.Height());
  EXPECT_TRUE(screen.contains(outer))
      << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
  // Against the bottom right corner, as near the stored place as the screen allows.
  EXPECT_EQ(outer.right(), screen.right());
  EXPECT_EQ(outer.bottom(), screen.bottom());
  platform.Window()->hide();
}

}  // namespace
}  // namespace kotari
