/*
 * Checks that a board follows from its number alone and which number comes next. StartNumber and
 * Regenerate seed and fill the board, and the tests read the cells back. The expected columns and
 * counters are fixed values, so a change in the order or use of the random draws shows up here.
 */
#include <gtest/gtest.h>

#include "engine/generate.h"
#include "position.h"

namespace kotari {
namespace {

TEST(Generate, NumberOneBoards) {
  struct Case {
    GameKind kind;
    std::vector<int> column0, column1;
    std::array<std::int32_t, 6> counts;
  };
  // Columns are read top first. The counters add up to 192, the cells of a 16 x 12 board, and the
  // path game keeps them all in entry 1.
  const Case cases[] = {
      {GameKind::Cluster,
       {1, 3, 1, 5, 3, 3, 2, 5, 5, 4, 1, 5},
       {4, 3, 2, 1, 1, 2, 1, 1, 5, 3, 1, 1},
       {0, 45, 33, 39, 36, 39}},
      // The piece 1 in the bottom-left corner points up, onto the board, and stays.
      {GameKind::Path,
       {3, 13, 9, 6, 14, 13, 12, 3, 13, 11, 5, 1},
       {2, 6, 3, 3, 15, 7, 2, 1, 1, 6, 8, 9},
       {0, 192, 0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    auto game = NewGame();
    StartNumber(*game, k.kind, 16, 12, 5, 1);
    EXPECT_EQ(Column(*game, 0), k.column0);
    EXPECT_EQ(Column(*game, 1), k.column1);
    EXPECT_EQ(game->board.RemainingCount, k.counts);
    EXPECT_EQ(Rest(game->board), 192);
  }
}

// Border pieces whose arms would all point off the board are re-drawn; the bottom-left
// corner re-draws 4, 8 and 12 and so keeps 2 and 10.
TEST(Generate, PathBordersKeepNoRedrawnPiece) {
  // The arms are bits: 1 up, 2 down, 4 right, 8 left. In the top-left corner 9 points up and left,
  // both off the board.
  auto redrawn = [](int c, int r, int columns, int rows) -> std::vector<int> {
    const bool top = r == 0, bottom = r == rows - 1;
    if (c == 0) return top ? std::vector{1, 8, 9} : bottom ? std::vector{4, 8, 12} : std::vector{8};
    if (c == columns - 1) return top ? std::vector{1, 4, 5} : bottom ? std::vector{2, 4, 6} : std::vector{4};
    return top ? std::vector{1} : bottom ? std::vector{2} : std::vector<int>{};
  };
  auto game = NewGame();
  for (auto [columns, rows] : {std::pair{16, 12}, std::pair{8, 6}, std::pair{200, 160}}) {
    for (int number = -20; number <= 20; ++number) {
      // The factor spreads the 41 numbers widely, with negative ones and 0 among them.
      StartNumber(*game, GameKind::Path, columns, rows, 15, number * 40503);
      for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
          const int v = game->board.at(c, r);
          ASSERT_TRUE(v >= 1 && v <= 15);
          for (int forbidden : redrawn(c, r, columns, rows))
            ASSERT_NE(v, forbidden) << "number " << game->GameNumber << " cell " << c << "," << r;
        }
      }
    }
  }
}

TEST(Generate, CampaignSeedShiftsTheBoardNumber) {
  auto game = NewGame();
  StartNumber(*game, GameKind::Cluster, 16, 12, 4, 12);
  const auto twelve = Rows(*game);
  StartNumber(*game, GameKind::Cluster, 16, 12, 4, 5);
  const auto five = Rows(*game);
  // The seed is added to the game number: 5 + 7 gives board 12, while GameNumber itself stays 5.
  game->CampaignSeed = 7;
  Regenerate(*game);
  EXPECT_EQ(Rows(*game), twelve);
  game->CampaignSeed = 0;
  Regenerate(*game);
  EXPECT_EQ(Rows(*game), five);
}

TEST(Generate, TheNextNumber) {
  auto game = NewGame();
  game->random.state = 1;  // draws 41, 18467, then 6334: below 2 gives 0, so negative
  NextGameNumber(*game, false);
  // The first draw supplies the high part and the second the low 15 bits: 1343488 + 18467 =
  // 1361955, then negated.
  EXPECT_EQ(game->GameNumber, -(41 * 32768 + 18467));

  // A campaign takes the next stage, whatever the generator holds.
  game->GameNumber = 2;
  game->random.state = 99;
  NextGameNumber(*game, true);
  EXPECT_EQ(game->GameNumber, 3);
}

}  // namespace
}  // namespace kotari
