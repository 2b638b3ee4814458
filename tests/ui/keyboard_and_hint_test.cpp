// Keyboard play and the hint in the real window: the keys remove the groups that clicks on
// the same cells remove, the cursor frame shows at every cell size, and the hint finds the
// one move of a board and gives way to the next move.

#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <optional>
#include <vector>

#include "app/program.h"
#include "app/window_events.h"
#include "qt/client_view.h"
#include "qt/main_window.h"
#include "qt/qt_platform.h"
#include "qt/tool_bar.h"
#include "resources/command_ids.h"
#include "ui_support.h"

namespace kotari {
namespace {

class KeyboardAndHintTest : public ::testing::Test {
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
  std::optional<std::pair<int, int>> FindPair() {
    const Board& b = program.game.board;
    for (int c = 0; c + 1 < Geo().SheetSizeX; ++c)
      for (int r = Geo().SheetSizeY - 1; r >= 0; --r)
        if ((b.at(c, r) & kContentMask) != 0 &&
            (b.at(c, r) & kContentMask) == (b.at(c + 1, r) & kContentMask))
          return std::make_pair(c, r);
    return std::nullopt;
  }
  std::vector<std::uint8_t> Cells() const {
    std::vector<std::uint8_t> cells;
    for (int c = 0; c < Geo().SheetSizeX; ++c)
      for (int r = 0; r < Geo().SheetSizeY; ++r) cells.push_back(program.game.board.at(c, r) & kContentMask);
    return cells;
  }
  void Key(Qt::Key key) {
    QTest::keyClick(platform.Window(), key);
    QCoreApplication::processEvents();
  }
  // Arrow keys from wherever the cursor is to (c, r); the first key only shows the cursor.
  void KeysTo(int c, int r) {
    if (!program.cursor.shown) Key(Qt::Key_Up);
    while (program.cursor.column < c) Key(Qt::Key_Right);
    while (program.cursor.column > c) Key(Qt::Key_Left);
    while (program.cursor.row < r) Key(Qt::Key_Down);
    while (program.cursor.row > r) Key(Qt::Key_Up);
  }
  QImage Screen() {
    return platform.Window()->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }

  bool appReady = (uitest::App(), true);
  QTemporaryDir dir;
  qt::QtPlatform platform;
  Program program{platform};
};

TEST_F(KeyboardAndHintTest, KeysRemoveTheGroupsThatClicksOnTheSameCellsRemove) {
  ASSERT_EQ(program.game.kind, GameKind::Cluster);
  // The mouse: five moves, each on a pair found on the board as it is then.
  std::vector<std::pair<int, int>> clicks;
  std::vector<std::vector<std::uint8_t>> after;
  std::vector<int> hovered;
  for (int move = 0; move < 5; ++move) {
    const auto pair = FindPair();
    if (!pair) break;
    const QPoint at = CellCentre(pair->first, pair->second);
    // Off the cell first: a move to where the pointer already is would be no move.
    QTest::mouseMove(platform.Window()->Client(), at + QPoint(0, Geo().CellSize));
    QCoreApplication::processEvents();
    QTest::mouseMove(platform.Window()->Client(), at);
    ASSERT_TRUE(uitest::WaitUntil([&] { return program.game.selection.size >= 2; }));
    hovered.push_back(program.game.selection.size);
    QTest::mouseClick(platform.Window()->Client(), Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    clicks.push_back(*pair);
    after.push_back(Cells());
  }
  ASSERT_GE(clicks.size(), 3u);
  const double score = program.game.score;
  EXPECT_FALSE(program.cursor.shown);  // the mouse alone never shows the cursor

  // The keyboard, on the same board again: the same cells, the same groups.
  OnCommand(program, cmd::Again);
  QCoreApplication::processEvents();
  for (std::size_t i = 0; i < clicks.size(); ++i) {
    KeysTo(clicks[i].first, clicks[i].second);
    EXPECT_TRUE(program.cursor.shown);
    EXPECT_EQ(program.game.selection.size, hovered[i]) << "move " << i;  // hovered as the mouse did
    Key(i % 2 ? Qt::Key_Return : Qt::Key_Space);
    EXPECT_EQ(Cells(), after[i]) << "move " << i;
  }
  EXPECT_EQ(program.game.score, score);
  EXPECT_EQ(program.game.history.MoveCount, static_cast<int>(clicks.size()));

  // The mouse takes over where it moves; the frame goes. The last click may have been on this
  // very cell, and a move to where the pointer is would be no move: come from a pixel beside.
  QTest::mouseMove(platform.Window()->Client(), CellCentre(0, Geo().SheetSizeY - 1) + QPoint(1, 1));
  QTest::mouseMove(platform.Window()->Client(), CellCentre(0, Geo().SheetSizeY - 1));
  ASSERT_TRUE(uitest::WaitUntil([&] { return !program.cursor.shown; }));
  EXPECT_EQ(program.cursor.column, 0);
  EXPECT_EQ(program.cursor.row, Geo().SheetSizeY - 1);
}

TEST_F(KeyboardAndHintTest, TheCursorFrameShowsAtEveryCellSize) {
  for (int command : {cmd::CellNormal, cmd::CellSmall, cmd::CellVerySmall, cmd::CellMicro}) {
    OnCommand(program, command);
    QCoreApplication::processEvents();
    // The cursor on the right-hand neighbour first, arriving by a key so that it hovers there:
    // the cell as it shows then, without frame.
    KeysTo(4, 1);
    KeysTo(3, 1);
    const int s = Geo().CellSize;
    // The rings lie inside the cell, or around a cell of 4 pixels, which keeps its colour.
    const int outset = s < 8 ? 2 : 0;
    const QRect neighbour =
        QRect(2 + 3 * s, BoardTopNow() + 1 * s, s, s).adjusted(-outset, -outset, outset, outset);
    ASSERT_TRUE(uitest::WaitUntil([&] { return Screen().pixel(neighbour.topLeft()) == qRgb(0, 0, 0); }));
    const QImage before = Screen();
    Key(Qt::Key_Left);
    const QRect cell(2 + 2 * s, BoardTopNow() + 1 * s, s, s);
    const QRect frame = cell.adjusted(-outset, -outset, outset, outset);
    ASSERT_TRUE(uitest::WaitUntil([&] { return Screen().pixel(frame.topLeft()) == qRgb(0, 0, 0); }))
        << "cell size " << s;
    const QImage shown = Screen();
    EXPECT_EQ(shown.pixel(frame.bottomRight()), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(frame.topLeft() + QPoint(1, 1)), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(frame.bottomRight() - QPoint(1, 1)), qRgb(255, 255, 255));
    for (const QPoint inside : {cell.center(), cell.center() + QPoint(1, 1)}) {
      EXPECT_NE(shown.pixel(inside), qRgb(0, 0, 0)) << "cell size " << s;
      EXPECT_NE(shown.pixel(inside), qRgb(255, 255, 255)) << "cell size " << s;
    }
    // Moving on draws the cells as they were.
    Key(Qt::Key_Right);
    ASSERT_TRUE(uitest::WaitUntil([&] { return Screen().copy(frame) == before.copy(frame); }))
        << "cell size " << s;
  }
}

TEST_F(KeyboardAndHintTest, TheHintFindsTheOneMoveAndGivesWayToAMove) {
  // A checkerboard of 1s and 2s with one block of nine 3s: the only move there is.
  GameState& game = program.game;
  for (int c = 0; c < Geo().SheetSizeX; ++c)
    for (int r = 0; r < Geo().SheetSizeY; ++r)
      game.board.at(c, r) =
          static_cast<std::uint8_t>(c >= 5 && c <= 7 && r >= 6 && r <= 8 ? 3 : 1 + (c + r) % 2);
  OnActivate(program, true);  // a message: the view and the command catch up
  QCoreApplication::processEvents();
  EXPECT_TRUE(program.shell.menu.IsEnabled(cmd::Hint));

  OnCommand(program, cmd::Hint);
  ASSERT_TRUE(uitest::WaitUntil([&] { return game.selection.size == 9; }, 2000));
  EXPECT_GT(game.board.at(6, 7), 31);  // the block is the highlighted group
  // The search ends by itself, and its tip says so.
  ASSERT_TRUE(
      uitest::WaitUntil([&] { return QToolTip::isVisible() && QToolTip::text().endsWith("(final)"); }, 8000))
      << QToolTip::text().toStdString();
  EXPECT_TRUE(QToolTip::text().startsWith("Best final score: ")) << QToolTip::text().toStdString();
  EXPECT_GE(QToolTip::text().mid(18).chopped(8).toLongLong(), 49);

  // The move cancels the search; nothing it finds later shows.
  QTest::mouseClick(platform.Window()->Client(), Qt::LeftButton, Qt::NoModifier, CellCentre(6, 7));
  QCoreApplication::processEvents();
  EXPECT_FALSE(program.hint.active);
  EXPECT_EQ(game.history.MoveCount, 1);
  QTest::qWait(100);
  EXPECT_EQ(game.selection.size, 0);

  // Greyed in campaign mode and once the game is over.
  program.shell.menu.items[cmd::Campaign].checked = true;
  OnActivate(program, true);
  EXPECT_FALSE(program.shell.menu.IsEnabled(cmd::Hint));
  program.shell.menu.items[cmd::Campaign].checked = false;
  OnActivate(program, true);
  EXPECT_TRUE(program.shell.menu.IsEnabled(cmd::Hint) || game.GameOver);
  game.GameOver = 1;
  OnActivate(program, true);
  EXPECT_FALSE(program.shell.menu.IsEnabled(cmd::Hint));
  OnCommand(program, cmd::Hint);
  EXPECT_FALSE(program.hint.active);
}

// Ctrl+H and Space with the pointer away from the window: the keyboard cursor is on the hinted
// group and the key takes it.
TEST_F(KeyboardAndHintTest, CtrlHThenSpaceTakesTheHintedGroup) {
  QCursor::setPos(platform.Window()->mapToGlobal(QPoint(-50, -50)));
  const int before = program.game.history.MoveCount;
  QTest::keyClick(platform.Window(), Qt::Key_H, Qt::ControlModifier);
  ASSERT_TRUE(
      uitest::WaitUntil([&] { return program.hint.active && program.game.selection.size >= 2; }, 2000));
  ASSERT_TRUE(program.cursor.shown);
  const int column = program.cursor.column, row = program.cursor.row;
  EXPECT_GT(program.game.board.at(column, row), 31);
  const int size = program.game.selection.size;
  const int left = program.game.board.RemainingCount[1] + program.game.board.RemainingCount[2] +
                   program.game.board.RemainingCount[3] + program.game.board.RemainingCount[4] +
                   program.game.board.RemainingCount[5];
  Key(Qt::Key_Space);
  EXPECT_EQ(program.game.history.MoveCount, before + 1);
  const Board& b = program.game.board;
  EXPECT_EQ(b.RemainingCount[1] + b.RemainingCount[2] + b.RemainingCount[3] + b.RemainingCount[4] +
                b.RemainingCount[5],
            left - size);
  EXPECT_FALSE(program.hint.active);
}

}  // namespace
}  // namespace kotari
