// The playout that judges positions: every game it plays is a legal line of the game that
// replays to the score, rest and end it reports, on settled boards of every shape it takes
// (empty columns and gaps at the top included) and on the boards it leaves to the scan.

#include "solver/playout.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "solver/mask_board.h"
#include "solver/nibble_board.h"

namespace kotari::solver {
namespace {

struct Case {
  int columns, rows, colours;
  bool path;
  int emptyRight;  // empty columns at the right
  int lowered;     // columns whose top cells are taken off
};

// A random settled board of the case: `lowered` columns lose their top cells, and columns
// left empty by that move left, as the game leaves them.
std::vector<std::uint8_t> SettledBoard(const Case& c, std::mt19937& random) {
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(c.columns * c.rows));
  for (auto& cell : cells) cell = static_cast<std::uint8_t>(1 + random() % c.colours);
  for (int col = c.columns - c.emptyRight; col < c.columns; ++col)
    for (int r = 0; r < c.rows; ++r) cells[col * c.rows + r] = 0;
  for (int k = 0; k < c.lowered; ++k) {
    const int col = static_cast<int>(random() % c.columns);
    const int cut = static_cast<int>(random() % c.rows);
    for (int r = 0; r < cut; ++r) cells[col * c.rows + r] = 0;
  }
  std::vector<std::uint8_t> settled(cells.size(), 0);
  int write = 0;
  for (int col = 0; col < c.columns; ++col) {
    if (cells[col * c.rows + c.rows - 1] == 0) continue;
    std::copy_n(cells.begin() + col * c.rows, c.rows, settled.begin() + write++ * c.rows);
  }
  return settled;
}

TEST(Playout, GamesReplayToTheirScoreRestAndEnd) {
  const Case cases[] = {
      {15, 15, 5, false, 0, 0},     {15, 15, 5, false, 4, 6}, {6, 4, 2, false, 0, 0},
      {1, 1, 1, false, 0, 0},       {1, 12, 2, false, 0, 0},  {12, 1, 2, false, 0, 0},
      {200, 160, 5, false, 30, 40}, {16, 12, 15, true, 2, 3}, {40, 64, 15, false, 3, 5},
      {10, 65, 3, false, 0, 2},     {15, 15, 15, true, 0, 0}, {1, 12, 15, true, 0, 0},
      {60, 48, 15, true, 6, 9},
  };
  std::mt19937 random(5);
  for (const Case& c : cases) {
    Shape shape{c.columns, c.rows, c.path, true};
    const std::vector<std::uint8_t> settled = SettledBoard(c, random);
    ASSERT_TRUE(Settled(shape, settled.data()));
    PlayoutBuffers buffers(shape);
    for (Scoring scoring : {Scoring::Game, Scoring::Standard}) {
      for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const std::int64_t score = Playout(shape, settled.data(), 7, scoring, seed, buffers);
        std::vector<Move> moves;
        for (std::uint16_t cell : buffers.moves) moves.push_back({cell / c.rows, cell % c.rows});
        Line line;
        ASSERT_TRUE(ReplayLine(shape, settled, moves, scoring, line)) << c.columns << "x" << c.rows;
        EXPECT_EQ(line.score + 7, score) << c.columns << "x" << c.rows << " seed " << seed;
        EXPECT_EQ(line.rest, buffers.rest);
        EXPECT_TRUE(line.complete);
        EXPECT_EQ(Playout(shape, settled.data(), 7, scoring, seed, buffers), score) << "same seed";
      }
    }
  }
}

// On path pieces each move is drawn among the groups, every group as likely whatever its
// size: here a column of six joined pieces and a pair beside it.
TEST(Playout, PathPiecesDrawEveryGroupAsLikely) {
  const Shape shape{3, 6, true, true};
  std::vector<std::uint8_t> cells(18, 0);
  cells[0] = kArmDown;
  for (int r = 1; r < 5; ++r) cells[static_cast<std::size_t>(r)] = kArmUp | kArmDown;
  cells[5] = kArmUp;
  cells[6 + 5] = kArmRight;
  cells[12 + 5] = kArmLeft;
  PlayoutBuffers buffers(shape);
  int pairFirst = 0;
  constexpr int kGames = 2000;
  std::mt19937_64 seeds(3);  // the search's seeds are mixed, not small numbers in a row
  for (int game = 0; game < kGames; ++game) {
    EXPECT_EQ(Playout(shape, cells.data(), 0, Scoring::Standard, seeds(), buffers), 16 + kClearBonus);
    ASSERT_EQ(buffers.moves.size(), 2u);
    pairFirst += buffers.moves[0] / 6 != 0;
  }
  EXPECT_GT(pairFirst, kGames * 2 / 5);
  EXPECT_LT(pairFirst, kGames * 3 / 5);
}

// The mask playouts have a build for any processor (compiled into this test) and one with the
// newer bit instructions (taken by Playout where the processor has them), and boards of up to
// 16 rows have a playout of their own: all of them play the same games, move for move.
TEST(Playout, EveryBuildOfTheMaskPlayoutsPlaysTheSameGames) {
  const Case cases[] = {
      {15, 15, 0, false, 0, 0},   {15, 15, 0, false, 3, 8}, {20, 16, 0, false, 0, 0}, {9, 16, 0, false, 2, 6},
      {12, 1, 0, false, 0, 0},    {30, 2, 0, false, 4, 9},  {1, 15, 0, false, 0, 0},  {3, 5, 0, false, 0, 2},
      {256, 16, 0, false, 0, 40}, {15, 17, 0, false, 0, 0}, {10, 40, 0, false, 2, 4},
  };
  std::mt19937 random(11);
  for (Case c : cases) {
    for (const int colours : {1, 2, 5, 15}) {
      c.colours = colours;
      const Shape shape{c.columns, c.rows, false, true};
      const std::vector<std::uint8_t> cells = SettledBoard(c, random);
      PlayoutBuffers buffers(shape);
      std::vector<std::uint16_t> moves(cells.size() / 2 + 1);
      MaskSpace space{buffers.masks.data(),
                      buffers.group.data(),
                      buffers.joinable.data(),
                      buffers.joinCount.data(),
                      buffers.pairs.data(),
                      buffers.occupied.data(),
                      moves.data(),
                      0,
                      0};
      const auto played = [&](std::int64_t score) {
        return std::make_tuple(score, space.rest,
                               std::vector<std::uint16_t>(moves.begin(), moves.begin() + space.moveCount));
      };
      for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        const std::int64_t score = Playout(shape, cells.data(), 0, Scoring::Standard, seed, buffers);
        const auto chosen = std::make_tuple(score, buffers.rest, buffers.moves);
        const auto masks = played(PlayMasks(c.columns, c.rows, cells.data(), kClearBonus, seed, space));
        EXPECT_EQ(masks, chosen) << c.columns << "x" << c.rows << ", " << colours << " colours, seed "
                                 << seed;
        if (c.rows <= 16) {
          const auto nibbles = played(PlayNibbles(c.columns, c.rows, cells.data(), kClearBonus, seed, space));
          EXPECT_EQ(nibbles, masks) << c.columns << "x" << c.rows << ", " << colours << " colours, seed "
                                    << seed;
        }
      }
    }
  }
}

}  // namespace
}  // namespace kotari::solver
