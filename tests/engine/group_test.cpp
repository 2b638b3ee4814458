#include <gtest/gtest.h>

#include "engine/selection.h"
#include "position.h"

namespace kotari {
namespace {

// The group under a cell is flagged in the board bytes and bounded by its rectangle; the old
// group's flags go first.
TEST(Selection, GroupsAreFlaggedAndBounded) {
  struct Case {
    const char* what;
    GameKind kind;
    std::vector<std::string> rows;
    std::pair<int, int> before;  // a cell selected first, or {-1, -1}
    int column, row;
    Cells group;
    Selection bounds;  // size, left, right, top, bottom
  };
  const std::vector<std::string> cluster{"1122",  //
                                         "1212",  //
                                         "1112"};
  const std::vector<std::string> loose{"0230",  //
                                       "1133"};
  // A ring of four pieces (6 a / 5 9); c at the top right points left, but a has no right arm.
  // 4 4 in the bottom row: only the left piece points towards the other.
  const std::vector<std::string> path{"6ac",  //
                                      "59c",  //
                                      "448"};
  const Case cases[] = {
      {"a cluster group over three columns",
       GameKind::Cluster,
       cluster,
       {-1, -1},
       0,
       0,
       Cells{{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}},
       {7, 0, 2, 0, 2}},
      {"the next group replaces it",
       GameKind::Cluster,
       cluster,
       {0, 0},
       3,
       1,
       Cells{{3, 0}, {3, 1}, {3, 2}, {2, 0}},
       {4, 2, 3, 0, 2}},
      {"a pair in the bottom row",
       GameKind::Cluster,
       loose,
       {-1, -1},
       0,
       1,
       Cells{{0, 1}, {1, 1}},
       {2, 0, 1, 1, 1}},
      {"an empty cell: no group, the cell alone as bounds",
       GameKind::Cluster,
       loose,
       {0, 1},
       0,
       0,
       Cells{},
       {0, 0, 0, 0, 0}},
      {"a lone cell is flagged and counted",
       GameKind::Cluster,
       loose,
       {0, 1},
       1,
       0,
       Cells{{1, 0}},
       {1, 1, 1, 0, 0}},
      {"path pieces join only where both arms meet",
       GameKind::Path,
       path,
       {-1, -1},
       0,
       0,
       Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}},
       {4, 0, 1, 0, 1}},
      {"a path piece pointing at one without the arm back",
       GameKind::Path,
       path,
       {-1, -1},
       0,
       2,
       Cells{{0, 2}},
       {1, 0, 0, 2, 2}},
      {"4 then 8: right meets left",
       GameKind::Path,
       path,
       {0, 0},
       1,
       2,
       Cells{{1, 2}, {2, 2}},
       {2, 1, 2, 2, 2}},
  };
  for (const Case& k : cases) {
    auto game = NewGame();
    SetBoard(*game, k.kind, k.rows);
    if (k.before.first >= 0) SelectGroup(*game, k.before.first, k.before.second);
    EXPECT_EQ(SelectGroup(*game, k.column, k.row), k.bounds.size) << k.what;
    EXPECT_EQ(Flagged(*game), k.group) << k.what;
    const Selection& s = game->selection;
    EXPECT_EQ(s.size, k.bounds.size) << k.what;
    EXPECT_EQ(s.left, k.bounds.left) << k.what;
    EXPECT_EQ(s.right, k.bounds.right) << k.what;
    EXPECT_EQ(s.top, k.bounds.top) << k.what;
    EXPECT_EQ(s.bottom, k.bounds.bottom) << k.what;
    // The flags come off again, the bounds stay.
    ClearSelectionFlags(*game);
    EXPECT_EQ(FlaggedCells(*game), 0) << k.what;
    EXPECT_EQ(Rows(*game), k.rows) << k.what;
  }
}

TEST(Selection, WholeLargestBoardIsOneGroup) {
  auto game = NewGame();
  UseGeometry(*game, GameKind::Cluster, 200, 160);
  game->board.cells.fill(3);
  SelectGroup(*game, 117, 59);
  EXPECT_EQ(game->selection.size, 32000);
  EXPECT_EQ(FlaggedCells(*game), 32000);
  EXPECT_EQ(game->selection.left, 0);
  EXPECT_EQ(game->selection.right, 199);
  EXPECT_EQ(game->selection.top, 0);
  EXPECT_EQ(game->selection.bottom, 159);

  // The same in the path kind: crosses join everywhere.
  UseGeometry(*game, GameKind::Path, 200, 160);
  game->board.cells.fill(15);
  SelectGroup(*game, 0, 0);
  EXPECT_EQ(game->selection.size, 32000);
}

}  // namespace
}  // namespace kotari
