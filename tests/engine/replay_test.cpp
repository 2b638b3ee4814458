/*
 * Plays seeded games through the move functions and checks that taking moves back and replaying
 * them gives the board, score and counts that were there before. The tests follow two numbers in
 * the history: MoveCount, the moves now on the board, and FurthestMove, how far Redo may go. Undo
 * lowers the first and leaves the second, while a new move pulls the second down to the first. The
 * short tests compare whole positions through PositionOf; the long one keeps a hash per move
 * instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string_view>

#include "engine/history.h"
#include "engine/move_flow.h"
#include "engine/selection.h"
#include "position.h"

namespace kotari {
namespace {

// Plays the first removable group at or after cell `from` in column order.
bool PlayFrom(GameState& game, int from = 0) {
  const int columns = game.geometry.SheetSizeX, rows = game.geometry.SheetSizeY;
  for (int i = 0; i < columns * rows; ++i) {
    // Cells are numbered down the columns, so with 12 rows cell 100 is column 8, row 4. The modulo
    // wraps the search past the last cell back to the first, so each cell is tried once.
    const int at = (from + i) % (columns * rows);
    if (PlayMove(game, at / rows, at % rows)) return true;
  }
  return false;
}

// Undo as the window does it: the board as generated, then every move but the last.
bool Undo(GameState& game) {
  // With no move made the board is left as it is, not even regenerated.
  if (game.history.MoveCount <= 0) return false;
  // The recorded moves and MoveCount have to survive this call, since TakeBackMove works from them
  // on the fresh board.
  Regenerate(game);
  return TakeBackMove(game);
}

// SettledColumns counts the filled columns at the left of a board whose cells have fallen down and
// closed up, and gives -1 for a board that is not settled. Each string is a row, the top one
// first: {"01", "11"} has column 0 one high and column 1 two high, so the result is 2. An empty
// board is settled, with 0 columns.
TEST(History, SettledColumns) {
  struct Case {
    std::vector<std::string> rows;
    int settled;
  };
  const Case cases[] = {
      {{"00", "00"}, 0},    {{"10", "10"}, 1},  {{"01", "11"}, 2},
      {{"00", "11"}, 2},    {{"10", "01"}, -1},  // a gap below a cell
      {{"01", "01"}, -1},                        // a cell right of an empty column
      {{"000", "101"}, -1},
  };
  auto game = NewGame();
  for (const Case& k : cases) {
    SetBoard(*game, GameKind::Cluster, k.rows);
    EXPECT_EQ(SettledColumns(*game), k.settled) << k.rows[0] << "/" << k.rows[1];
  }
}

TEST(History, TakingBackTheFirstMoveRebuildsTheStart) {
  auto game = NewGame();
  StartNumber(*game, GameKind::Cluster, 16, 12, 5, 1);
  const Position start = PositionOf(*game);
  EXPECT_FALSE(Undo(*game));  // nothing to take back
  EXPECT_EQ(PositionOf(*game), start);
  ASSERT_TRUE(PlayFrom(*game));
  ASSERT_TRUE(Undo(*game));
  EXPECT_EQ(PositionOf(*game), start);
  EXPECT_EQ(game->history.MoveCount, 0);
  // The move taken back stays on record for Redo, so the limit remains 1 while MoveCount is 0.
  EXPECT_EQ(game->history.FurthestMove, 1);
  EXPECT_EQ(FlaggedCells(*game), 0);
}

TEST(History, UndoThenRedoRestoresThePosition) {
  for (GameKind kind : {GameKind::Cluster, GameKind::Path}) {
    auto game = NewGame();
    StartNumber(*game, kind, 24, 18, 4, -375);
    // The search starts 7 cells further on for each move, at 0, 7, 14 and so on, so the moves do
    // not all come from the same corner.
    for (int i = 0; i < 6; ++i) ASSERT_TRUE(PlayFrom(*game, i * 7));
    const Position before = PositionOf(*game);
    ASSERT_TRUE(Undo(*game));
    EXPECT_EQ(game->history.MoveCount, 5);
    // Rules out an Undo that merely counts down; without a changed board, the match after Redo
    // would prove nothing.
    EXPECT_NE(PositionOf(*game), before);
    ASSERT_TRUE(NextRecordedMove(*game));
    EXPECT_TRUE(ReplayNextMove(*game));
    EXPECT_EQ(PositionOf(*game), before);
    EXPECT_EQ(game->history.MoveCount, 6);
    EXPECT_EQ(game->history.FurthestMove, 6);
    // MoveCount has caught up with FurthestMove at 6, so there is no move to offer and a further
    // replay must refuse.
    EXPECT_FALSE(NextRecordedMove(*game));
    EXPECT_FALSE(ReplayNextMove(*game));
  }
}

TEST(History, ANewMoveAfterUndoCutsTheRedoLine) {
  auto game = NewGame();
  StartNumber(*game, GameKind::Cluster, 16, 12, 5, 8);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(PlayFrom(*game, i * 7));
  // Two steps back bring MoveCount from 5 to 3 and leave the old moves 4 and 5 to redo.
  Undo(*game);
  Undo(*game);
  EXPECT_EQ(game->history.FurthestMove, 5);
  // This becomes the new move 4. The old moves 4 and 5 no longer follow from the board, so the
  // limit drops from 5 to 4.
  ASSERT_TRUE(PlayFrom(*game, 100));
  EXPECT_EQ(game->history.MoveCount, 4);
  EXPECT_EQ(game->history.FurthestMove, 4);
  const Position now = PositionOf(*game);
  EXPECT_FALSE(ReplayNextMove(*game));
  EXPECT_EQ(PositionOf(*game), now);

  // The cut alone, as a click that waits for its animation makes it.
  game->history.FurthestMove = 9;
  CutRedoLine(*game);
  EXPECT_EQ(game->history.FurthestMove, 4);
}

// A recorded cell that is off the board or no longer in a group of two belongs to another
// board: Redo replays nothing and ends the redo line there.
TEST(History, RedoOfACellThatIsNoLongerAMove) {
  auto game = NewGame();
  StartNumber(*game, GameKind::Cluster, 16, 12, 5, 1);
  // Taken before the search below, so that nothing the selection does to the board gets into it.
  const Position start = PositionOf(*game);
  int loneColumn = -1, loneRow = -1;
  // Both loops test loneColumn, so the first cell whose group is only itself ends the whole
  // search.
  for (int c = 0; c < 16 && loneColumn < 0; ++c)
    for (int r = 0; r < 12 && loneColumn < 0; ++r)
      if (SelectGroup(*game, c, r) == 1) loneColumn = c, loneRow = r;
  ASSERT_GE(loneColumn, 0);
  // On a 16 x 12 board column 200 and row 159 lie outside; the third entry is on the board but has
  // no partner.
  const MoveEntry stale[] = {
      {200, 0}, {3, 159}, {static_cast<std::uint8_t>(loneColumn), static_cast<std::uint8_t>(loneRow)}};
  for (const MoveEntry entry : stale) {
    StartNumber(*game, GameKind::Cluster, 16, 12, 5, 1);
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(PlayFrom(*game, i * 7));
    Undo(*game);
    Undo(*game);
    // Both moves have been taken back, so the next replay reads entry 0.
    game->history.entries[0] = entry;
    EXPECT_FALSE(ReplayNextMove(*game));
    EXPECT_EQ(PositionOf(*game), start) << int{entry.column} << "," << int{entry.row};
    EXPECT_EQ(game->history.MoveCount, 0);
    EXPECT_EQ(game->history.FurthestMove, 0);
  }
}

// Whole games to their end, in every kind and from the smallest board to the largest: Undo
// back to any point of the game rebuilds exactly the position that was on the board there.
TEST(History, UndoRebuildsEveryPositionOfAWholeGame) {
  struct Case {
    GameKind kind;
    int columns, rows, colours;
    std::int32_t number, campaignSeed;
  };
  // The start is rebuilt from these values, so negative numbers, the largest 32-bit number and
  // nonzero campaign seeds must each give the same board twice.
  const Case cases[] = {
      {GameKind::Cluster, 8, 6, 3, 1, 0},
      {GameKind::Cluster, 16, 12, 5, -375, 0},
      {GameKind::Cluster, 25, 20, 4, 65536, 7},
      {GameKind::Cluster, 200, 160, 3, -70000, 0},
      {GameKind::Cluster, 200, 48, 5, 2147483647, 0},
      {GameKind::Cluster, 64, 160, 4, 12345, -3},
      {GameKind::Path, 16, 12, 15, 1, 0},
      {GameKind::Path, 100, 80, 15, -65536, 0},
      {GameKind::AnimatedCluster, 25, 20, 3, 4, 0},
  };
  auto game = NewGame();
  // Condenses a position into 64 bits, so a long game need not keep its boards. Each value is
  // xored in and then multiplied, which makes the order count; the unsigned product may wrap.
  auto fingerprint = [&game] {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    // Reads SheetSizeY bytes from the top of each column, which relies on a column's cells lying
    // next to each other in memory.
    for (int c = 0; c < game->geometry.SheetSizeX; ++c)
      mix(std::hash<std::string_view>{}(
          std::string_view(reinterpret_cast<const char*>(&game->board.at(c, 0)),
                           static_cast<std::size_t>(game->geometry.SheetSizeY))));
    mix(static_cast<std::uint64_t>(game->score));
    for (std::int32_t count : game->board.RemainingCount) mix(static_cast<std::uint32_t>(count));
    return hash;
  };
  for (const Case& k : cases) {
    game->CampaignSeed = k.campaignSeed;
    StartNumber(*game, k.kind, k.columns, k.rows, k.colours, k.number);
    // Seeded from the case's number, so a failing game plays the same way on the next run.
    std::mt19937 random(static_cast<std::uint32_t>(k.number));
    // positions[m] is the position after m moves, with the start at index 0.
    std::vector<std::uint64_t> positions{fingerprint()};
    while (!game->GameOver) {
      ASSERT_TRUE(PlayFrom(*game, static_cast<int>(random() % (k.columns * k.rows))))
          << "a game that is not over has a move";
      ASSERT_EQ(game->history.MoveCount, static_cast<int>(positions.size()));
      positions.push_back(fingerprint());
    }
    const int moves = game->history.MoveCount;
    ASSERT_GT(moves, 4);

    // The start, the first move, the middle and the last move but one, then random points up to
    // 12. The min lets the loop end in a short game: random() % moves has only `moves` different
    // values.
    std::set<int> points{0, 1, moves / 2, moves - 1};
    while (static_cast<int>(points.size()) < std::min(12, moves))
      points.insert(static_cast<int>(random() % moves));
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
      // Stands in for undoing the moves after this point one by one. Undo rebuilds from the start
      // anyway and needs just the count and the recorded entries: for point 3 the count is set to
      // 4 and three moves are left on the board.
      game->history.MoveCount = *point + 1;
      ASSERT_TRUE(Undo(*game));
      ASSERT_EQ(game->history.MoveCount, *point);
      ASSERT_EQ(game->history.FurthestMove, moves);
      ASSERT_EQ(fingerprint(), positions[*point])
          << "number " << k.number << " " << k.columns << "x" << k.rows << " back to move " << *point;
    }
  }
}

}  // namespace
}  // namespace kotari
