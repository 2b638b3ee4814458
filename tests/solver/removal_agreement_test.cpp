// The solver's board against the game's own selection and removal: random boards of both
// kinds and many sizes, settled or hand-made with gaps, played move by move on both.

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/game_state.h"
#include "engine/move_flow.h"
#include "engine/selection.h"
#include "solver/solver_board.h"

namespace kotari::solver {
namespace {

struct Case {
  GameKind kind;
  int columns, rows, colours;
  int holes;  // percent of cells left empty: a board that is not settled
};

class Agreement : public ::testing::TestWithParam<Case> {
 protected:
  std::unique_ptr<GameState> state = std::make_unique<GameState>();  // large: kept off the stack
};

std::string Describe(const Shape& shape, const std::vector<std::uint8_t>& cells) {
  std::string text;
  for (int r = 0; r < shape.rows; ++r) {
    for (int c = 0; c < shape.columns; ++c) text += "0123456789abcdef"[cells[c * shape.rows + r]];
    text += '\n';
  }
  return text;
}

TEST_P(Agreement, MoveByMoveTheSameCellsScoreAndEnd) {
  const Case& k = GetParam();
  GameState& game = *state;
  game.kind = k.kind;
  game.geometry = {k.columns, k.rows, 4, static_cast<std::int8_t>(k.kind == GameKind::Path ? 15 : k.colours)};
  std::mt19937 random(static_cast<unsigned>(k.columns * 1000 + k.rows * 10 + k.holes));
  const int pieces = k.kind == GameKind::Path ? 15 : k.colours;

  for (int board = 0; board < 3; ++board) {
    game.board.cells.fill(0);
    game.board.RemainingCount.fill(0);
    for (int c = 0; c < k.columns; ++c)
      for (int r = 0; r < k.rows; ++r) {
        if (static_cast<int>(random() % 100) < k.holes) continue;
        const int v = 1 + static_cast<int>(random() % pieces);
        game.board.at(c, r) = static_cast<std::uint8_t>(v);
        ++game.board.RemainingCount[k.kind == GameKind::Path ? 1 : v];
      }
    game.score = 0;
    game.selection = {};
    game.GameOver = 0;
    game.history.MoveCount = 0;

    const Shape shape = ShapeOf(game.geometry, game.kind);
    std::vector<std::uint8_t> cells = CellsOf(game.board, shape);
    Scratch scratch(shape);
    std::vector<Group> groups;
    std::int64_t score = 0;
    int moves = 0;
    const int steps = shape.cells() > 4000 ? 60 : 400;  // the largest boards: enough to mix columns
    for (int step = 0; step < steps; ++step) {
      // Every group the solver lists has the size the game's flood gives it.
      FindGroups(shape, cells.data(), scratch, groups);
      for (std::size_t g = 0; g < groups.size(); g += 1 + groups.size() / 8) {
        const int c = groups[g].cell / shape.rows, r = groups[g].cell % shape.rows;
        ASSERT_EQ(SelectGroup(game, c, r), groups[g].size) << "group at " << c << " " << r;
      }
      if (Settled(shape, cells.data())) {
        EXPECT_EQ(IsGameOver(game) != 0, !HasMove(shape, cells.data()));
      }
      if (groups.empty() && !HasMove(shape, cells.data())) break;

      // A click on a random cell, or on a group the solver found.
      int c, r;
      if (!groups.empty() && random() % 2) {
        const Group& g = groups[random() % groups.size()];
        c = g.cell / shape.rows;
        r = g.cell % shape.rows;
      } else {
        c = static_cast<int>(random() % k.columns);
        r = static_cast<int>(random() % k.rows);
      }
      const int at = c * shape.rows + r;
      const int size = GroupSize(shape, cells.data(), at, scratch);
      const auto move = PlayMove(game, c, r);
      ASSERT_EQ(move.has_value(), size >= 2);
      if (!move) continue;
      ASSERT_EQ(move->removed, size);
      const int removed = RemoveGroup(shape, cells.data(), at, scratch);
      ++moves;
      score += static_cast<std::int64_t>(removed - 2) * (removed - 2);
      ASSERT_EQ(static_cast<double>(score), game.score);
      const std::vector<std::uint8_t> engine = CellsOf(game.board, shape);
      ASSERT_EQ(cells, engine) << "after " << c << " " << r << "\nsolver:\n"
                               << Describe(shape, cells) << "game:\n"
                               << Describe(shape, engine);
      // The counters follow the cells only on a settled board: on a hand-made one the game
      // closes columns over cells left floating above a gap, which its counters never see.
      if (k.holes == 0) {
        ASSERT_EQ(CellsLeft(shape, cells.data()), Rest(game.board));
      }
    }
    EXPECT_GE(moves, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Agreement,
    ::testing::Values(Case{GameKind::Cluster, 16, 12, 5, 0}, Case{GameKind::Cluster, 15, 15, 3, 0},
                      Case{GameKind::Cluster, 8, 6, 2, 0}, Case{GameKind::Cluster, 40, 30, 4, 0},
                      Case{GameKind::Cluster, 200, 160, 5, 0}, Case{GameKind::Cluster, 12, 10, 3, 25},
                      Case{GameKind::Path, 16, 12, 15, 0}, Case{GameKind::Path, 32, 24, 15, 0},
                      Case{GameKind::Path, 200, 160, 15, 0}, Case{GameKind::Path, 10, 8, 15, 30}));

}  // namespace
}  // namespace kotari::solver
