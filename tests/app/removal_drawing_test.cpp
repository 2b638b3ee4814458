#include <gtest/gtest.h>

#include <random>
#include <set>

#include "app/play.h"
#include "board_fixture.h"
#include "engine/position.h"  // the engine tests' hand-made boards
#include "engine/removal.h"

namespace kotari {
namespace {

using Removing = BoardTest;
using Cells = std::set<std::pair<int, int>>;

// Cells whose bytes differ between two snapshots of the board's rows (flags included).
Cells Changed(const std::vector<std::vector<int>>& before, const std::vector<std::vector<int>>& after) {
  Cells cells;
  for (size_t c = 0; c < before.size(); ++c)
    for (size_t r = 0; r < before[c].size(); ++r)
      if (before[c][r] != after[c][r]) cells.insert({static_cast<int>(c), static_cast<int>(r)});
  return cells;
}

class RemovalTest : public BoardTest {
 protected:
  std::vector<std::vector<int>> Snapshot() const {
    std::vector<std::vector<int>> columns;
    for (int c = 0; c < p.game.geometry.SheetSizeX; ++c) columns.push_back(Column(c));
    return columns;
  }
  // Hovers, then clicks; returns the cells whose bytes the click changed.
  Cells ClickAndDiff(int column, int row) {
    HoverAtCell(column, row);
    const auto before = Snapshot();
    drawn.clear();
    ClickAtCell(column, row, p.game.geometry.CellSize);
    return Changed(before, Snapshot());
  }
  Cells DrawnCells() const { return {drawn.begin(), drawn.end()}; }
};

TEST_F(RemovalTest, GroupOverSeveralColumnsFallsAndClosesUp) {
  SetBoard(GameKind::Cluster, {"21314",  //
                               "11314",  //
                               "11215"});
  const Cells changed = ClickAndDiff(0, 1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"03140",  //
                                              "03140",  //
                                              "22150"}));
  EXPECT_EQ(p.game.score, 9);
  EXPECT_EQ(p.game.board.RemainingCount, (std::array<std::int32_t, 6>{0, 3, 2, 2, 2, 1}));
  EXPECT_EQ(DrawnCells(), changed);
  EXPECT_EQ(drawn.size(), changed.size());
  EXPECT_EQ(p.game.selection.size, 0);
  EXPECT_EQ(p.game.history.MoveCount, 1);
  EXPECT_EQ(p.game.history.entries[0].column, 0);
  EXPECT_EQ(p.game.history.entries[0].row, 1);
}

TEST_F(RemovalTest, MiddleColumnRemovedShiftsTheRightSide) {
  SetBoard(GameKind::Cluster, {"12345",  //
                               "42315"});
  const Cells changed = ClickAndDiff(1, 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"13450",  //
                                              "43150"}));
  // The freed last column is redrawn as empty.
  EXPECT_TRUE(DrawnCells().count({4, 0}) && DrawnCells().count({4, 1}));
  EXPECT_EQ(DrawnCells(), changed);
}

TEST_F(RemovalTest, LastColumnRemovedLeavesTheOthersAlone) {
  SetBoard(GameKind::Cluster, {"1213",  //
                               "2123"});
  ClickAndDiff(3, 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1210",  //
                                              "2120"}));
  EXPECT_EQ(DrawnCells(), (Cells{{3, 0}, {3, 1}}));
}

TEST_F(RemovalTest, SmallGroupOnTheRightRedrawsLittle) {
  UseGeometry(GameKind::Cluster, 200, 160, 5, 4);
  for (int c = 0; c < 200; ++c)
    for (int r = 0; r < 160; ++r) p.game.board.at(c, r) = static_cast<std::uint8_t>(1 + (c + r) % 2);
  p.game.board.at(198, 159) = 3;
  p.game.board.at(199, 159) = 3;
  p.game.board.RemainingCount = {0, 15999, 15999, 2, 0, 0};
  ShowBoard();
  ClickAndDiff(199, 159);
  // The two columns each fall by one row: every cell of both changes, and only those.
  EXPECT_EQ(drawn.size(), 320u);
  for (auto [c, r] : drawn) EXPECT_GE(c, 198);
}

TEST_F(RemovalTest, ReplayChangesTheBoardButNeitherRecordsNorDraws) {
  const std::vector<std::string> board{"21314", "11314", "11215"};
  SetBoard(GameKind::Cluster, board);
  Click(0, 1);
  const auto rows = Rows();
  const auto counts = p.game.board.RemainingCount;
  const double score = p.game.score;

  SetBoard(GameKind::Cluster, board);
  p.game.score = 0;
  p.game.history = {};
  HoverAtCell(0, 1);
  drawn.clear();
  Replay replay;
  RemoveGroup(p.game, 0, 1, &replay);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(p.game.board.RemainingCount, counts);
  EXPECT_EQ(p.game.score, score);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_EQ(p.game.history.entries[0].column, 0);
  EXPECT_EQ(p.game.history.entries[0].row, 0);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(RemovalTest, AnimatedRemovalWaitsForItsAnimation) {
  SetBoard(GameKind::AnimatedCluster, {"12", "11"});
  HoverAtCell(0, 1);
  p.play.animationFrame = 4;
  const auto before = Snapshot();
  drawn.clear();
  ClickAtCell(0, 1, 32);
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(p.play.removal, RemovalState::Running);
  EXPECT_EQ(p.play.storedColumn, 0);
  EXPECT_EQ(p.play.storedRow, 1);
  EXPECT_EQ(p.play.animationFrame, 0);
  EXPECT_TRUE(desktop.timerRunning);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_EQ(p.game.history.FurthestMove, 0);  // nothing recorded yet for Redo to replay
  EXPECT_TRUE(drawn.empty());

  // The tick after the last frame clicks again; now the group goes.
  p.play.removal = RemovalState::Finished;
  ClickAt(p, 0, 32);
  EXPECT_EQ(p.play.removal, RemovalState::Idle);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"00", "20"}));
  EXPECT_EQ(p.game.history.MoveCount, 1);
  EXPECT_EQ(p.game.history.FurthestMove, 1);
  EXPECT_EQ(p.game.score, 1);
}

// Hand-made boards with gaps and empty columns anywhere, in both rule sets (the cells each
// removal leaves are the engine's tests): the sync redraws exactly the cells that changed.
TEST_F(RemovalTest, RandomBoardsRedrawWhatChanged) {
  std::mt19937 random(4711);
  for (int round = 0; round < 3000; ++round) {
    const GameKind kind = round % 3 == 0 ? GameKind::Path : GameKind::Cluster;
    const std::vector<std::string> layout = RandomLayout(random, kind);
    const int columns = static_cast<int>(layout[0].size()), rows = static_cast<int>(layout.size());
    SetBoard(kind, layout);
    const int c = static_cast<int>(random() % columns), r = static_cast<int>(random() % rows);
    if (p.game.board.at(c, r) == 0) continue;
    SelectGroupAt(p, c, r);
    SyncBoard(p);
    // Play removes groups of two or more; a lone cell is taken too, but it was never shown
    // highlighted, so what is redrawn for it is not compared.
    if (p.game.selection.size < 2) continue;

    const auto before = Snapshot();
    drawn.clear();
    RemoveGroup(p.game, c, r);
    SyncBoard(p);
    const Cells changed = Changed(before, Snapshot());
    ASSERT_EQ(DrawnCells(), changed) << "round " << round;
    ASSERT_EQ(drawn.size(), changed.size()) << "round " << round;
  }
}

}  // namespace
}  // namespace kotari
