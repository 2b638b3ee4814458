/*
 * Checks the removal of a selected group: the score, the cells that fall, the columns that close
 * up and the record in the history. The first tests play hand-made boards through PlayMove. The
 * later ones call SelectGroup and then RemoveGroup themselves, so that a Replay can be handed in.
 * ReferenceRemoval states the same removal slowly, and the random test compares the engine's cells
 * with it after each removal.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "engine/history.h"
#include "engine/move_flow.h"
#include "engine/removal.h"
#include "engine/selection.h"
#include "position.h"

namespace kotari {
namespace {

TEST(Removal, ScoreGrowsBySizeMinusTwoSquared) {
  for (auto [size, points] : {std::pair{2, 0}, std::pair{3, 1}, std::pair{5, 9}, std::pair{10, 64}}) {
    auto game = NewGame();
    // The group fills the first columns of a one-row board, so column 1 lies in it even for the
    // smallest size, 2.
    SetBoard(*game, GameKind::Cluster, {std::string(size, '1') + "2"});
    // A start other than 0 shows that the points are added to the score and do not replace it.
    game->score = 100;
    const std::optional<MoveResult> move = PlayMove(*game, 1, 0);
    ASSERT_TRUE(move) << size;
    EXPECT_EQ(move->removed, size);
    EXPECT_EQ(move->scoreChange, points);
    EXPECT_EQ(game->score, 100 + points) << size;
    EXPECT_EQ(game->board.RemainingCount[1], 0);
    EXPECT_EQ(game->board.RemainingCount[2], 1);
    // Every column of the group empties, so the 2 slides to column 0: size 3 turns "1112" into
    // "2000".
    EXPECT_EQ(Rows(*game)[0], std::string(1, '2').append(static_cast<std::size_t>(size), '0'));
  }
}

// The cells above fall into the group's gaps, and emptied columns close up from the right.
TEST(Removal, CellsFallAndColumnsCloseUp) {
  struct Case {
    const char* what;
    GameKind kind;
    std::vector<std::string> before;
    int column, row;
    std::vector<std::string> after;
    double score;
    // Left at nullopt, the counters are not compared. Otherwise the index is the colour, except in
    // the path game, which counts all pieces in entry 1.
    std::optional<std::array<std::int32_t, 6>> counts;
  };
  // In the first case the click at column 0, row 1 takes five cells, worth (5 - 2) squared = 9.
  // Column 0 keeps its 2, which drops to the bottom, column 1 empties, and columns 2 to 4 move one
  // to the left.
  const Case cases[] = {
      {"a group over several columns",
       GameKind::Cluster,
       {"21314",  //
        "11314",  //
        "11215"},
       0,
       1,
       {"03140",  //
        "03140",  //
        "22150"},
       9,
       std::array<std::int32_t, 6>{0, 3, 2, 2, 2, 1}},
      {"two emptied columns shift the rest by two",
       GameKind::Cluster,
       {"31132",  //
        "21145",  //
        "11123"},
       1,
       1,
       {"03200",  //
        "34500",  //
        "22300"},
       25,
       std::nullopt},
      // A hand-made board may hold cells above a gap; they fall too, keeping their order.
      {"floating cells fall into every gap",
       GameKind::Cluster,
       {"30", "00", "40", "11", "52"},
       0,
       3,
       {"00", "00", "30", "40", "52"},
       0,
       std::nullopt},
      {"a middle column removed shifts the right side",
       GameKind::Cluster,
       {"12345",  //
        "42315"},
       1,
       0,
       {"13450",  //
        "43150"},
       0,
       std::nullopt},
      {"the last column removed leaves the others alone",
       GameKind::Cluster,
       {"1213",  //
        "2123"},
       3,
       0,
       {"1210",  //
        "2120"},
       0,
       std::nullopt},
      {"the last group empties the board",
       GameKind::Cluster,
       {"00",  //
        "44"},
       0,
       1,
       {"00", "00"},
       0,
       std::array<std::int32_t, 6>{}},
      {"the path game counts every piece together",
       GameKind::Path,
       {"6a1",  //
        "593"},
       0,
       0,
       {"100",  //
        "300"},
       4,
       std::array<std::int32_t, 6>{0, 2, 0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    auto game = NewGame();
    SetBoard(*game, k.kind, k.before);
    ASSERT_TRUE(PlayMove(*game, k.column, k.row)) << k.what;
    EXPECT_EQ(Rows(*game), k.after) << k.what;
    EXPECT_EQ(game->score, k.score) << k.what;
    if (k.counts) {
      EXPECT_EQ(game->board.RemainingCount, *k.counts) << k.what;
    }
    EXPECT_EQ(game->selection.size, 0) << k.what;
    EXPECT_EQ(game->history.MoveCount, 1) << k.what;
    // The entry holds the clicked cell, not a corner of the group: the first case records row 1
    // although its group reaches up to row 0.
    EXPECT_EQ(game->history.entries[0].column, k.column) << k.what;
    EXPECT_EQ(game->history.entries[0].row, k.row) << k.what;
  }
  auto game = NewGame();
  SetBoard(*game, GameKind::Cluster, {"00", "44"});
  PlayMove(*game, 0, 1);
  EXPECT_EQ(Rest(game->board), 0);
}

TEST(Removal, ReplayChangesTheBoardButDoesNotRecord) {
  const std::vector<std::string> board{"21314", "11314", "11215"};
  auto played = NewGame();
  SetBoard(*played, GameKind::Cluster, board);
  ASSERT_TRUE(PlayMove(*played, 0, 1));

  auto game = NewGame();
  SetBoard(*game, GameKind::Cluster, board);
  SelectGroup(*game, 0, 1);
  // Passing a Replay is what keeps RemoveGroup from recording; the board, counters and score must
  // still match the played game.
  Replay replay;
  const MoveResult result = RemoveGroup(*game, 0, 1, &replay);
  EXPECT_EQ(result.removed, 5);
  EXPECT_EQ(Rows(*game), Rows(*played));
  EXPECT_EQ(game->board.RemainingCount, played->board.RemainingCount);
  EXPECT_EQ(game->score, played->score);
  EXPECT_EQ(game->history.MoveCount, 0);
  EXPECT_EQ(game->history.entries[0].column, 0);
  // A recorded move would have left row 1 here, even if MoveCount had not advanced.
  EXPECT_EQ(game->history.entries[0].row, 0);
}

// The removal written out cell by cell: empty the flagged cells of the rectangle, let each of
// its columns fall one gap at a time, then move each empty column's first non-empty follower
// into it.
void ReferenceRemoval(Board& b, const Selection& s, int columns, int rows) {
  // The rectangle can also enclose cells of other groups, so the flag decides. Writing 0 drops the
  // flag with the value, and the steps below rely on that when they look for gaps.
  for (int c = s.left; c <= s.right; ++c)
    for (int r = s.top; r <= s.bottom; ++r)
      if (IsSelected(b.at(c, r))) b.at(c, r) = 0;
  for (int c = s.left; c <= s.right; ++c) {
    // Going from the bottom up, each gap takes the nearest cell above it, which keeps the order.
    // The column 3,0,4,1,5 without its 1 first moves the 4 down, then the 3, and ends as
    // 0,0,3,4,5.
    for (int r = s.bottom; r >= 1; --r) {
      if (b.at(c, r) != 0) continue;
      for (int k = r - 1; k >= 0; --k) {
        if (b.at(c, k) == 0) continue;
        b.at(c, r) = b.at(c, k);
        b.at(c, k) = 0;
        break;
      }
    }
  }
  // The bottom cell alone decides, so this is asked only after the cells have fallen.
  auto empty = [&](int c) { return b.at(c, rows - 1) == 0; };
  int last = -1;
  bool anyEmpty = false;
  // Columns left of the group are not examined, so an empty one there stays where it is.
  for (int c = s.left; c < columns; ++c) {
    if (empty(c))
      anyEmpty = true;
    else
      last = c;
  }
  if (!anyEmpty) return;
  // With nothing but empty columns from s.left on, the loops below find no column to move.
  if (last < 0) last = std::min(s.left + 1, columns - 1);
  // A moved column leaves an empty one behind, which is filled in its turn. Bottom cells 0,0,3,4
  // become 3,0,0,4 and then 3,4,0,0.
  for (int t = s.left; t <= last; ++t) {
    if (!empty(t)) continue;
    for (int from = t + 1; from <= last; ++from) {
      if (empty(from)) continue;
      for (int r = 0; r < rows; ++r) {
        b.at(t, r) = b.at(from, r);
        b.at(from, r) = 0;
      }
      break;
    }
  }
}

// Hand-made boards with gaps and empty columns anywhere, in both rule sets: every removal
// leaves the cells the plain statement leaves and says what it removed and where; on a
// settled board a replay, which looks only at the group's columns, leaves the same.
TEST(Removal, RandomBoardsAgreeWithTheCellByCellRemoval) {
  // The fixed seed gives the same boards in every run, so a round number in a failure message can
  // be reproduced.
  std::mt19937 random(4711);
  auto game = NewGame();
  auto replayed = NewGame();
  int settled = 0;
  for (int round = 0; round < 3000; ++round) {
    const GameKind kind = round % 3 == 0 ? GameKind::Path : GameKind::Cluster;
    std::vector<std::string> layout = RandomLayout(random, kind);
    const int columns = static_cast<int>(layout[0].size()), rows = static_cast<int>(layout.size());
    // Every other board settled: its cells at the bottom of their columns, the empty columns
    // at the right.
    if (round % 2) {
      std::vector<std::string> columnsOf;
      for (int c = 0; c < columns; ++c) {
        std::string cells;
        for (int r = 0; r < rows; ++r)
          if (layout[r][c] != '0') cells += layout[r][c];
        // Padding goes on top: 3,0,4 becomes 0,3,4. A column without cells is left out, which
        // moves the later ones left.
        if (!cells.empty()) columnsOf.push_back(std::string(rows - cells.size(), '0') + cells);
      }
      for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
          layout[r][c] = c < static_cast<int>(columnsOf.size()) ? columnsOf[c][r] : '0';
    }
    SetBoard(*game, kind, layout);
    const int c = static_cast<int>(random() % columns), r = static_cast<int>(random() % rows);
    if (game->board.at(c, r) == 0) continue;
    // Selecting comes before the copies, so that replayed and expected carry the same flags and
    // bounds.
    SelectGroup(*game, c, r);
    *replayed = *game;

    Board expected = game->board;
    // This copy still has the flags, so every cell of the group differs from expected below, even
    // where an equal value falls into its place.
    const Board before = game->board;
    ReferenceRemoval(expected, game->selection, columns, rows);
    const int size = game->selection.size;
    const MoveResult result = RemoveGroup(*game, c, r);
    // What the engine says it did.
    ASSERT_EQ(result.removed, size) << "round " << round;
    // RemoveGroup is called directly here, so a lone cell is removed too and scores (1 - 2)
    // squared = 1.
    ASSERT_EQ(result.scoreChange, static_cast<double>((size - 2) * (size - 2))) << "round " << round;
    for (int col = 0; col < columns; ++col) {
      for (int row = 0; row < rows; ++row) {
        ASSERT_EQ(game->board.at(col, row), expected.at(col, row))
            << "round " << round << " cell " << col << "," << row << " after removing " << c << "," << r;
        // The reported columns must cover every change; they may reach further.
        if (before.at(col, row) != expected.at(col, row)) {
          ASSERT_GE(col, result.firstColumn) << "round " << round;
          ASSERT_LE(col, result.lastColumn) << "round " << round;
        }
      }
    }

    Replay replay{SettledColumns(*replayed)};
    // A negative count marks a board that is not settled, where the replay is not compared.
    if (replay.settledColumns < 0) continue;
    ++settled;
    RemoveGroup(*replayed, c, r, &replay);
    ASSERT_EQ(replayed->board.cells, game->board.cells) << "round " << round;
    // RemoveGroup must bring settledColumns up to date, so it has to equal a fresh count of the
    // board.
    ASSERT_EQ(replay.settledColumns, SettledColumns(*replayed)) << "round " << round;
  }
  // Half of the 3000 rounds lay out a settled board, less those that hit an empty cell; the floor
  // keeps the replay checks from being skipped unnoticed.
  EXPECT_GT(settled, 1000);
}

}  // namespace
}  // namespace kotari
