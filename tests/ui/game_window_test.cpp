// The whole game in the real window: hover highlights a group on screen, a click removes
// it and rewrites the bars, switching the tool bar off shrinks the window.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <optional>
#include <vector>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/client_view.h"
#include "qt/command_menu.h"
#include "qt/help_window.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/score_bar.h"
#include "qt/tool_bar.h"
#include "ui_support.h"

namespace kotari {
namespace {

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    uitest::App();
    ASSERT_TRUE(dir.isValid());
    program.shell.startDirectory = dir.path().toStdString() + "/";
    platform.Attach(program);
    StartUp(program);
    platform.Window()->show();
    platform.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.Window()));
    ASSERT_TRUE(uitest::WaitUntil([&] { return platform.Window()->isActiveWindow(); }));
    QCoreApplication::processEvents();
  }
  void TearDown() override { platform.Window()->hide(); }

  const Geometry& Geo() const { return program.game.geometry; }
  int BoardTopNow() { return platform.Tools()->isHidden() ? 0 : platform.ToolBarHeight() + 2; }
  QPoint CellCentre(int c, int r) {
    const int s = Geo().CellSize;
    return QPoint(2 + c * s + s / 2, BoardTopNow() + r * s + s / 2);
  }
  QRect CellRect(int c, int r) {
    const int s = Geo().CellSize;
    return QRect(2 + c * s, BoardTopNow() + r * s, s, s);
  }
  // A cell with an equal right-hand neighbour: the start of a removable group.
  std::optional<std::pair<int, int>> FindPair() {
    const Board& b = program.game.board;
    for (int c = 0; c + 1 < Geo().SheetSizeX; ++c)
      for (int r = 0; r < Geo().SheetSizeY; ++r)
        if ((b.at(c, r) & kContentMask) != 0 &&
            (b.at(c, r) & kContentMask) == (b.at(c + 1, r) & kContentMask))
          return std::make_pair(c, r);
    return std::nullopt;
  }
  QImage Screen() {
    return platform.Window()->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  static bool SameArea(const QImage& a, const QImage& b, const QRect& r) { return a.copy(r) == b.copy(r); }

  bool appReady = (uitest::App(), true);  // before any widget below
  QTemporaryDir dir;
  qt::QtPlatform platform;
  Program program{platform};
};

TEST_F(GameWindowTest, HoverHighlightsTheGroupOnScreenAndClickRemovesIt) {
  ASSERT_EQ(program.game.kind, GameKind::Cluster);
  const auto pair = FindPair();
  ASSERT_TRUE(pair.has_value());
  auto [c, r] = *pair;
  const QImage before = Screen();

  QTest::mouseMove(platform.Window()->Client(), CellCentre(c, r));
  ASSERT_TRUE(uitest::WaitUntil([&] { return program.game.selection.size >= 2; }));
  QCoreApplication::processEvents();
  const QImage lit = Screen();

  int flagged = 0;
  for (int i = 0; i < Geo().SheetSizeX; ++i)
    for (int j = 0; j < Geo().SheetSizeY; ++j) {
      const bool inGroup = program.game.board.at(i, j) & SelectedFlag;
      flagged += inGroup;
      // Exactly the cells of the group changed their pixels.
      EXPECT_EQ(SameArea(before, lit, CellRect(i, j)), !inGroup) << i << "," << j;
    }
  EXPECT_EQ(flagged, program.game.selection.size);
  EXPECT_EQ(platform.Scores()->Text(5), QString::number(flagged));

  const int n = flagged;
  QTest::mouseClick(platform.Window()->Client(), Qt::LeftButton, {}, CellCentre(c, r));
  ASSERT_TRUE(uitest::WaitUntil([&] { return program.game.history.MoveCount == 1; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(program.game.score, double((n - 2) * (n - 2)));
  EXPECT_EQ(platform.Scores()->Text(6), QString::number((n - 2) * (n - 2)));
  EXPECT_EQ(platform.Tools()->MoveCounter()->text(), QStringLiteral("1(1) Click"));
  EXPECT_FALSE(SameArea(lit, Screen(), CellRect(c, r)));
}

TEST_F(GameWindowTest, SwitchingTheToolBarOffShrinksTheWindowByItsHeight) {
  ASSERT_TRUE(program.shell.menu.IsChecked(cmd::ToolBar));
  ASSERT_FALSE(platform.Tools()->isHidden());
  const int windowHeight = platform.WindowRect().Height();
  const int widgetHeight = platform.Window()->height();
  const int toolBar = platform.ToolBarHeight();

  platform.Menu()->Action(cmd::ToolBar)->trigger();
  QCoreApplication::processEvents();
  EXPECT_FALSE(program.shell.menu.IsChecked(cmd::ToolBar));
  EXPECT_FALSE(platform.Menu()->Action(cmd::ToolBar)->isChecked());
  EXPECT_TRUE(platform.Tools()->isHidden());
  EXPECT_EQ(platform.WindowRect().Height(), windowHeight - toolBar);
  EXPECT_EQ(platform.Window()->height(), widgetHeight - toolBar);
  // The score bar still sits on the bottom edge of the smaller client area.
  EXPECT_EQ(platform.Scores()->geometry().bottom() + 1, platform.ClientRect().Height());

  platform.Menu()->Action(cmd::ToolBar)->trigger();
  EXPECT_EQ(platform.WindowRect().Height(), windowHeight);
  EXPECT_FALSE(platform.Tools()->isHidden());
}

TEST_F(GameWindowTest, ClientAreaFitsTheBoardAndShowsTheBuffer) {
  // Board plus two pixels either side, as the layout asks for.
  EXPECT_EQ(platform.ClientRect().Width(), Geo().CellSize * Geo().SheetSizeX + 4);
  EXPECT_EQ(platform.Window()->Client()->size(),
            QSize(program.graphics.client.width, program.graphics.client.height));
  const QImage screen = Screen();
  // Under the bars the window shows the game's own pixels one to one.
  const int y = BoardTopNow() + Geo().CellSize / 2;
  for (int x = 0; x < screen.width(); x += 7)
    ASSERT_EQ(screen.pixel(x, y) & 0xFFFFFF, program.graphics.client.At(x, y) & 0xFFFFFF) << x;
}

TEST_F(GameWindowTest, AcceleratorsActInTheGameButNotInTheHelpWindow) {
  const auto soundOn = [&] { return program.shell.menu.IsChecked(cmd::Sound); };
  ASSERT_FALSE(soundOn());
  QTest::keyClick(platform.Window(), Qt::Key_M, Qt::ControlModifier);
  EXPECT_TRUE(soundOn());

  // The help pages are a reader of their own: Ctrl+X there must not end the game, nor
  // Ctrl+M switch its sound.
  OnCommand(program, cmd::Help);
  qt::HelpWindow* help = platform.Help();
  ASSERT_NE(help, nullptr);
  help->activateWindow();
  ASSERT_TRUE(uitest::WaitUntil([&] { return help->isActiveWindow(); }));
  QTest::keyClick(help->Browser(), Qt::Key_M, Qt::ControlModifier);
  QTest::keyClick(help->Browser(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_TRUE(soundOn());
  EXPECT_FALSE(platform.QuitPosted());
  help->hide();
}

TEST(ClientViewTest, MovesWhileDraggingOutsideTheWindowAreNotTheBoards) {
  uitest::App();
  QWidget owner;
  owner.resize(100, 100);
  qt::ClientView view(&owner, nullptr);
  view.setGeometry(0, 0, 100, 100);
  std::vector<QPoint> moves;
  view.SetHandlers(
      {nullptr, [&](int x, int y, unsigned) { moves.emplace_back(x, y); }, nullptr, nullptr, nullptr});
  const auto drag = [&](QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view.mapToGlobal(at)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &move);
  };
  // A held button keeps the pointer's moves coming after it left; only those over the view count.
  for (QPoint at : {QPoint(5, 10), QPoint(-3, 10), QPoint(5, -1), QPoint(100, 50), QPoint(99, 99)}) drag(at);
  EXPECT_EQ(moves, (std::vector<QPoint>{QPoint(5, 10), QPoint(99, 99)}));
}

}  // namespace
}  // namespace kotari
