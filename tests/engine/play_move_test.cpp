#include <gtest/gtest.h>

#include "engine/move_flow.h"
#include "position.h"

namespace kotari {
namespace {

TEST(MoveFlow, EndTests) {
  struct Case {
    GameKind kind;
    std::vector<std::string> rows;
    int over;
  };
  const Case cases[] = {
      {GameKind::Cluster, {"12", "33"}, 0},  // equal neighbours side by side in the bottom row
      {GameKind::Cluster, {"13", "12"}, 0},  // one above the other
      {GameKind::Cluster, {"12", "21"}, 1}, {GameKind::AnimatedCluster, {"121", "212"}, 1},
      {GameKind::Cluster, {"00", "00"}, 1}, {GameKind::Path, {"00", "48"}, 0},  // right arm meets left arm
      {GameKind::Path, {"00", "44"}, 1},  // only the left piece points at the other
      {GameKind::Path, {"20", "10"}, 0},  // down meets up
      {GameKind::Path, {"10", "20"}, 1},  // both point away
      {GameKind::Path, {"0c", "c3"}, 1},  // arms cross, but never towards each other
      {GameKind::None, {"11", "11"}, 0},
  };
  auto game = NewGame();
  for (const Case& c : cases) {
    SetBoard(*game, c.kind, c.rows);
    EXPECT_EQ(IsGameOver(*game), c.over) << c.rows[0] << "/" << c.rows[1];
  }
}

// A whole move takes the group under the cell when it has two cells or more and the history
// has room; anything else leaves the board, the score and the history as they were.
TEST(MoveFlow, PlayMoveTakesOnlyAGroupOfTwoOrMore) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int column, row;
    int moveCount;  // recorded moves before the click
    bool moves;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"right of the board", {"112", "332"}, 3, 0, 0, false, {"112", "332"}},
      {"below the board", {"112", "332"}, 0, 2, 0, false, {"112", "332"}},
      {"left of the board", {"112", "332"}, -1, 0, 0, false, {"112", "332"}},
      {"an empty cell", {"0230", "1133"}, 0, 0, 0, false, {"0230", "1133"}},
      {"a lone cell", {"0230", "1133"}, 1, 0, 0, false, {"0230", "1133"}},
      {"a group while the history is full", {"112", "332"}, 0, 0, kHistoryRoom, false, {"112", "332"}},
      {"a group not yet selected", {"112", "332"}, 2, 0, 0, true, {"110", "330"}},
      {"a group with room for one move more", {"112", "332"}, 0, 1, kHistoryRoom - 1, true, {"002", "112"}},
  };
  for (const Case& k : cases) {
    auto game = NewGame();
    SetBoard(*game, GameKind::Cluster, k.rows);
    game->history.MoveCount = game->history.FurthestMove = k.moveCount;
    game->score = 7;
    const std::optional<MoveResult> move = PlayMove(*game, k.column, k.row);
    EXPECT_EQ(move.has_value(), k.moves) << k.what;
    EXPECT_EQ(Rows(*game), k.after) << k.what;
    EXPECT_EQ(game->history.MoveCount, k.moveCount + k.moves) << k.what;
    EXPECT_EQ(game->score, 7) << k.what;  // groups of two score nothing
    EXPECT_EQ(CanPlayAt(*game, k.column, k.row), false) << k.what;
  }
}

TEST(MoveFlow, AMoveIsRecordedAndCutsTheRedoLine) {
  auto game = NewGame();
  SetBoard(*game, GameKind::Cluster, {"112", "332"});
  game->history.MoveCount = 2;
  game->history.FurthestMove = 5;
  ASSERT_TRUE(PlayMove(*game, 1, 0));
  EXPECT_EQ(game->history.MoveCount, 3);
  EXPECT_EQ(game->history.FurthestMove, 3);
  EXPECT_EQ(game->history.entries[2].column, 1);
  EXPECT_EQ(game->history.entries[2].row, 0);
  EXPECT_EQ(game->GameOver, 0);
}

TEST(MoveFlow, LastPairEndsTheGameWithNoRest) {
  auto game = NewGame();
  SetBoard(*game, GameKind::Cluster, {"00", "55"});
  const std::optional<MoveResult> move = PlayMove(*game, 1, 1);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->removed, 2);
  EXPECT_EQ(game->GameOver, 1);
  EXPECT_EQ(Rest(game->board), 0);
}

}  // namespace
}  // namespace kotari
