// The playout led by a learned policy and the nested search built on it: games that replay in
// the game's rules to their score, the colour kept for last, a policy that learns the game it
// is moved towards, and the search's lines, seeds, split with the beam and cancel.

#include "solver/nested_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include "solver/policy_playout.h"
#include "solver/search.h"

namespace kotari::solver {
namespace {

std::vector<std::uint8_t> RandomCells(const Shape& shape, int colours, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(shape.cells()));
  for (auto& cell : cells) cell = static_cast<std::uint8_t>(1 + random() % colours);
  return cells;
}

std::vector<Move> MovesOf(const Shape& shape, const PolicyGame& game) {
  std::vector<Move> moves;
  for (const std::uint16_t cell : game.moves) moves.push_back({cell / shape.rows, cell % shape.rows});
  return moves;
}

struct Board {
  Shape shape;
  int colours;
};

// Square and oblong boards, more rows than columns and the reverse, few colours and many.
const Board kBoards[] = {{{15, 15, false, true}, 5},
                         {{20, 10, false, true}, 4},
                         {{6, 30, false, true}, 3},
                         {{40, 3, false, true}, 6},
                         {{2, 2, false, true}, 1}};

TEST(PolicyPlayout, GamesReplayToTheirScoreAndKeepTheirColourForLast) {
  for (const Board& board : kBoards) {
    for (const MoveCode code : {MoveCode::Cells, MoveCode::Position}) {
      for (const Scoring scoring : {Scoring::Game, Scoring::Standard}) {
        const auto cells = RandomCells(board.shape, board.colours, 3);
        PolicyPlayer player(board.shape, scoring, code);
        Policy policy(10);
        PolicyGame game;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
          SCOPED_TRACE(std::to_string(board.shape.columns) + "x" + std::to_string(board.shape.rows) +
                       " seed " + std::to_string(seed));
          player.Play(cells.data(), policy, seed, game);
          Line replay;
          ASSERT_TRUE(ReplayLine(board.shape, cells, MovesOf(board.shape, game), scoring, replay));
          EXPECT_EQ(replay.score, game.score);
          EXPECT_EQ(replay.rest, game.rest);
          EXPECT_TRUE(replay.complete);
          ASSERT_EQ(game.starts.size(), game.moves.size() + 1);
          // A move of the most frequent colour only once all of its cells are one group or
          // nothing else is left; from then on the colour is free.
          std::vector<std::uint8_t> now = cells;
          Scratch scratch(board.shape);
          std::vector<Group> groups;
          int kept = 0;
          std::array<int, 16> counts{};
          for (const std::uint8_t c : cells) ++counts[c];
          for (int k = 1; k < 16; ++k)
            if (counts[k] > counts[kept]) kept = k;
          for (const std::uint16_t cell : game.moves) {
            FindGroups(board.shape, now.data(), scratch, groups);
            if (kept != 0 && now[cell] == kept) {
              bool others = false;
              for (const Group& g : groups) others = others || g.colour != kept;
              const bool whole = GroupSize(board.shape, now.data(), cell, scratch) == counts[kept];
              EXPECT_TRUE(whole || !others) << "kept colour taken early";
              kept = 0;
            }
            RemoveGroup(board.shape, now.data(), cell, scratch);
          }
        }
      }
    }
  }
}

// The log of the chance that `policy` plays `game`, from the game's own codes.
double LogChance(const Policy& policy, const PolicyGame& game) {
  double sum = 0;
  for (std::size_t s = 0; s + 1 < game.starts.size(); ++s) {
    double step = 0;
    for (std::uint32_t k = game.starts[s]; k < game.starts[s + 1]; ++k)
      step += policy.weight[game.codes[k] & policy.mask];
    sum += std::log(policy.weight[game.codes[game.starts[s] + game.taken[s]] & policy.mask] / step);
  }
  return sum;
}

TEST(PolicyPlayout, AdaptingTowardsAGameTeachesItToThePolicy) {
  for (const MoveCode code : {MoveCode::Cells, MoveCode::Position}) {
    // On a large board every step makes the game likelier; on a small one it is soon the game
    // played whatever the seed.
    for (const Board& board : {Board{{15, 15, false, true}, 5}, Board{{6, 6, false, true}, 3}}) {
      const auto cells = RandomCells(board.shape, board.colours, 11);
      PolicyPlayer player(board.shape, Scoring::Standard, code);
      Policy policy;
      PolicyGame target, game;
      player.Play(cells.data(), policy, 99, target);
      int same = 0;
      for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        player.Play(cells.data(), policy, seed, game);
        same += game.moves == target.moves;
      }
      EXPECT_LE(same, board.shape.columns < 10 ? 10 : 0);
      double before = LogChance(policy, target);
      for (int k = 0; k < 30; ++k) {
        Adapt(policy, target, 1);
        const double after = LogChance(policy, target);
        EXPECT_GT(after, before) << "adapt " << k;
        before = after;
      }
      if (board.shape.columns < 10) {
        same = 0;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
          player.Play(cells.data(), policy, seed, game);
          same += game.moves == target.moves;
        }
        EXPECT_GE(same, 18);
      }
    }
  }
}

SearchOptions Fixed(Method method, std::uint64_t seed) {
  SearchOptions options;
  options.seconds = 60;
  options.threads = 1;
  options.seed = seed;
  options.method = method;
  options.maxWidth = 8;
  options.nested.level = 2;
  options.nested.iterations = 12;
  options.nested.runs = 2;
  return options;
}

TEST(NestedSearch, LinesReplayAndTheCallbackHearsEveryBetterOne) {
  for (const Board& board : kBoards) {
    for (const Scoring scoring : {Scoring::Game, Scoring::Standard}) {
      const auto cells = RandomCells(board.shape, board.colours, 8);
      SearchOptions options = Fixed(Method::Nested, 3);
      options.scoring = scoring;
      options.threads = 3;
      std::int64_t last = -1;
      options.onImprove = [&](const Line& line) {
        EXPECT_GT(line.score, last);
        last = line.score;
      };
      const Line line = Solve(board.shape, cells, options);
      SCOPED_TRACE(std::to_string(board.shape.columns) + "x" + std::to_string(board.shape.rows));
      EXPECT_EQ(line.score, last);
      Line replay;
      ASSERT_TRUE(ReplayLine(board.shape, cells, line.moves, scoring, replay));
      EXPECT_EQ(replay.score, line.score);
      EXPECT_EQ(replay.rest, line.rest);
      EXPECT_TRUE(replay.complete && line.complete);
    }
  }
}

TEST(NestedSearch, TheSameSeedAndThreadsGiveTheSameLine) {
  const Shape shape{12, 10, false, false};
  const auto cells = RandomCells(shape, 4, 21);
  for (const int threads : {1, 3}) {
    SearchOptions options = Fixed(Method::Nested, 5);
    options.threads = threads;
    const Line first = Solve(shape, cells, options);
    EXPECT_EQ(Solve(shape, cells, options).moves, first.moves) << threads << " threads";
  }
}

TEST(NestedSearch, BothMethodsSplitTheSearchesAndKeepTheBest) {
  const Shape shape{12, 10, false, false};
  const auto cells = RandomCells(shape, 4, 17);
  const Line beam = Solve(shape, cells, Fixed(Method::Beam, 42));
  const Line nested = Solve(shape, cells, Fixed(Method::Nested, 43));
  SearchOptions options = Fixed(Method::Both, 42);
  options.threads = 2;
  options.searches = 2;
  const Line line = Solve(shape, cells, options);
  EXPECT_EQ(line.moves, nested.score > beam.score ? nested.moves : beam.moves);
  EXPECT_EQ(line.score, std::max(beam.score, nested.score));
}

TEST(NestedSearch, BoardsItCannotPlayAreLeftToTheBeam) {
  // Settled cluster boards of up to 2,048 cells only.
  EXPECT_TRUE(NestedSearchTakes({15, 15, false, true}));
  EXPECT_TRUE(NestedSearchTakes({64, 32, false, true}));
  EXPECT_FALSE(NestedSearchTakes({65, 32, false, true}));
  EXPECT_FALSE(NestedSearchTakes({15, 15, true, true}));
  EXPECT_FALSE(NestedSearchTakes({15, 15, false, false}));
  // Path pieces, and a board with cells above a gap, searched all the same.
  const Shape path{10, 8, true, false};
  Shape gap{6, 5, false, false};
  auto gapCells = RandomCells(gap, 3, 4);
  gapCells[2 * 5 + 4] = 0;  // the bottom cell of column 2
  for (const auto& [shape, cells] : {std::pair{path, RandomCells(path, 15, 6)}, std::pair{gap, gapCells}}) {
    SearchOptions options = Fixed(Method::Nested, 1);
    const Line line = Solve(shape, cells, options);
    Line replay;
    ASSERT_TRUE(ReplayLine(shape, cells, line.moves, Scoring::Game, replay));
    EXPECT_EQ(replay.score, line.score);
    EXPECT_TRUE(line.complete);
  }
}

// A search stopped before its first playout (no time at all, or cancelled before it starts)
// still answers with a whole line.
TEST(NestedSearch, NoTimeStillGivesAWholeLine) {
  const Shape shape{40, 30, false, true};
  const auto cells = RandomCells(shape, 5, 8);
  const std::atomic<bool> cancelled{true};
  for (const bool cancel : {false, true}) {
    SCOPED_TRACE(cancel ? "cancelled" : "no time");
    SearchOptions options;
    options.method = Method::Nested;
    options.seconds = cancel ? 60 : 0;
    options.cancel = cancel ? &cancelled : nullptr;
    options.threads = 2;
    const Line line = Solve(shape, cells, options);
    Line replay;
    ASSERT_TRUE(ReplayLine(shape, cells, line.moves, Scoring::Game, replay));
    EXPECT_EQ(replay.score, line.score);
    EXPECT_EQ(replay.rest, line.rest);
    EXPECT_TRUE(line.complete);
    EXPECT_FALSE(line.moves.empty());
  }
}

TEST(NestedSearch, CancelStopsItAtOnce) {
  using Clock = std::chrono::steady_clock;
  const Shape shape{15, 15, false, false};
  const auto cells = RandomCells(shape, 5, 3);
  for (const Method method : {Method::Nested, Method::Both}) {
    std::atomic<bool> cancel{false};
    SearchOptions options;
    options.seconds = 60;
    options.cancel = &cancel;
    options.method = method;
    options.searches = 0;
    Clock::time_point returned;
    Line line;
    std::thread search([&] {
      line = Solve(shape, cells, options);
      returned = Clock::now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    const auto cancelled = Clock::now();
    cancel = true;
    search.join();
    // 50 ms is the aim; the bound leaves room for a loaded machine and sanitizer builds.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(returned - cancelled).count(), 400);
    Line replay;
    ASSERT_TRUE(ReplayLine(shape, cells, line.moves, Scoring::Game, replay));
    EXPECT_EQ(replay.score, line.score);
    EXPECT_TRUE(line.complete);
  }
}

}  // namespace
}  // namespace kotari::solver
