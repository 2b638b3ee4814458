// The search: best lines on boards small enough to try every line, the scores it reports,
// the same line for the same seed, and a cancel that stops it at once.

#include "solver/search.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <random>
#include <thread>

namespace kotari::solver {
namespace {

// Cells run from 1 to pieces, never 0, so the board starts full. std::mt19937 gives the same
// numbers for a seed on every platform, so a seed names one board.
std::vector<std::uint8_t> RandomCells(const Shape& shape, int pieces, std::uint32_t seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(shape.cells()));
  for (auto& cell : cells) cell = static_cast<std::uint8_t>(1 + random() % pieces);
  return cells;
}

// The best final score of every line, by trying them all.
std::int64_t Optimum(const Shape& shape, const std::vector<std::uint8_t>& cells, Scoring scoring,
                     std::map<std::vector<std::uint8_t>, std::int64_t>& memo) {
  // The memo is keyed by the cells alone, so one map may serve only one shape and one scoring. A
  // position reached by different orders of moves is worked out once.
  if (auto it = memo.find(cells); it != memo.end()) return it->second;
  Scratch scratch(shape);
  std::vector<Group> groups;
  FindGroups(shape, cells.data(), scratch, groups);
  std::int64_t best = 0;
  if (groups.empty()) {
    // With no group left the line ends here. Standard scoring adds the bonus only when no cell
    // remains; any other end is worth 0.
    best = scoring == Scoring::Standard && CellsLeft(shape, cells.data()) == 0 ? kClearBonus : 0;
  } else {
    for (const Group& g : groups) {
      // RemoveGroup changes the cells in place, so each move is tried on a copy; the untouched
      // board is still needed for the next group and as the memo's key.
      std::vector<std::uint8_t> next = cells;
      const int size = RemoveGroup(shape, next.data(), g.cell, scratch);
      // A position is worth its best move plus the best that can follow it. The recursion ends
      // because every move leaves fewer cells.
      best = std::max(best, MoveScore(size) + Optimum(shape, next, scoring, memo));
    }
  }
  memo[cells] = best;
  return best;
}

// Checks the search against the exhaustive Optimum on boards of 3 to 6 columns and 3 to 5 rows, at
// most 30 cells, which keeps trying every line affordable. Scores are compared rather than moves,
// since different lines can tie for the best.
TEST(Search, FindsTheBestLineOfSmallBoards) {
  std::mt19937 random(11);
  for (int t = 0; t < 12; ++t) {
    Shape shape;
    shape.columns = 3 + static_cast<int>(random() % 4);
    shape.rows = 3 + static_cast<int>(random() % 3);
    // Boards 3, 7 and 11 hold path pieces. Their numbers are odd, so they run on one thread below,
    // while three threads are used on even, cluster boards.
    shape.path = t % 4 == 3;
    const auto cells = RandomCells(shape, shape.path ? 15 : 3, static_cast<std::uint32_t>(random()));
    for (Scoring scoring : {Scoring::Game, Scoring::Standard}) {
      // A fresh memo for each scoring: the values stored under one would be wrong for the other.
      std::map<std::vector<std::uint8_t>, std::int64_t> memo;
      SearchOptions options;
      options.seconds = 30;
      options.threads = t % 2 ? 1 : 3;
      options.maxWidth = 1 << 14;  // wider than the number of positions: nothing is cut
      options.scoring = scoring;
      const Line line = Solve(shape, cells, options);
      EXPECT_EQ(line.score, Optimum(shape, cells, scoring, memo)) << "board " << t;
      Line replay;
      ASSERT_TRUE(ReplayLine(shape, cells, line.moves, scoring, replay));
      EXPECT_EQ(replay.score, line.score);
      EXPECT_EQ(replay.rest, line.rest);
      EXPECT_TRUE(line.complete && replay.complete);
    }
  }
}

TEST(Search, ALoneObviousMoveIsTheLine) {
  // One move of 9 (the 2s) then nothing: the only line there is.
  Shape shape{4, 3, false, false};
  std::vector<std::uint8_t> cells(12, 0);
  const char* rows[] = {"1231", "2222", "2222"};
  // The text reads row by row from the top, but cells are stored column by column: with 3 rows,
  // column 1 of the top row is cells[3], the ninth 2.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) cells[c * 3 + r] = static_cast<std::uint8_t>(rows[r][c] - '0');
  SearchOptions options;
  options.seconds = 5;
  options.threads = 1;
  options.maxWidth = 8;
  const Line line = Solve(shape, cells, options);
  ASSERT_EQ(line.moves.size(), 1u);
  // Index 0 is the lone 1 in the top left corner, which is no move.
  EXPECT_EQ(line.moves[0].column * 3 + line.moves[0].row >= 1, true);
  // Nine cells score (9 - 2) squared, 49. The 1, 3 and 1 left over drop to the bottom and close up
  // side by side with no equal neighbours, so 3 cells rest.
  EXPECT_EQ(line.score, 49);
  EXPECT_EQ(line.rest, 3);
}

TEST(Search, ScoresAndRestOfWhatItReportsReplay) {
  // Both kinds, both scorings, and the largest board, with little time.
  struct Case {
    Shape shape;
    int pieces;
    Scoring scoring;
    double seconds;
  };
  const Case cases[] = {
      {{15, 15, false, false}, 5, Scoring::Standard, 0.1},
      {{15, 15, false, false}, 3, Scoring::Game, 0.1},
      {{16, 12, true, false}, 15, Scoring::Game, 0.1},
      {{16, 12, true, false}, 15, Scoring::Standard, 0.1},
      {{200, 160, false, false}, 5, Scoring::Standard, 0.3},
      {{200, 160, true, false}, 15, Scoring::Game, 0.3},
  };
  for (const Case& k : cases) {
    const auto cells = RandomCells(k.shape, k.pieces, 5);
    SearchOptions options;
    options.seconds = k.seconds;
    options.scoring = k.scoring;
    int improvements = 0;
    // Starting below zero lets a first line that scores 0 count as an improvement.
    std::int64_t last = -1;
    // The callback writes plain locals without a lock, so this relies on its calls not overlapping
    // and being over when Solve returns.
    options.onImprove = [&](const Line& line) {
      EXPECT_GT(line.score, last);
      last = line.score;
      ++improvements;
    };
    const Line line = Solve(k.shape, cells, options);
    SCOPED_TRACE(std::to_string(k.shape.columns) + "x" + std::to_string(k.shape.rows));
    EXPECT_TRUE(line.complete);
    EXPECT_GE(improvements, 1);
    EXPECT_EQ(line.score, last);
    Line replay;
    ASSERT_TRUE(ReplayLine(k.shape, cells, line.moves, k.scoring, replay));
    EXPECT_EQ(replay.score, line.score);
    EXPECT_EQ(replay.rest, line.rest);
    EXPECT_TRUE(replay.complete);
  }
}

TEST(Search, OneThreadAndOneSeedGiveOneLine) {
  const Shape shape{10, 10, false, false};
  const auto cells = RandomCells(shape, 4, 9);
  SearchOptions options;
  // The same line twice needs the search to end by its width and not by the clock, which could cut
  // two runs at different points.
  options.seconds = 60;
  options.threads = 1;
  options.maxWidth = 6;
  options.seed = 42;
  const Line first = Solve(shape, cells, options);
  const Line second = Solve(shape, cells, options);
  EXPECT_EQ(first.moves, second.moves);
  EXPECT_EQ(first.score, second.score);
  options.scoring = Scoring::Standard;
  // The second scoring may prefer another line, so its two runs are compared with each other and
  // not with the first pair.
  EXPECT_EQ(Solve(shape, cells, options).moves, Solve(shape, cells, options).moves);
}

TEST(Search, SearchesSideBySideGiveTheBestOfTheirSeeds) {
  const Shape shape{12, 10, false, false};
  const auto cells = RandomCells(shape, 4, 17);
  for (Scoring scoring : {Scoring::Game, Scoring::Standard}) {
    SearchOptions options;
    options.seconds = 60;
    options.threads = 1;
    options.maxWidth = 8;
    options.seed = 42;
    options.scoring = scoring;
    Line best;
    for (int i = 0; i < 3; ++i) {
      options.seed = 42 + static_cast<std::uint64_t>(i);
      const Line line = Solve(shape, cells, options);
      // Only a strictly better score replaces the line, so a tie goes to the lowest seed. The
      // moves are compared below, so the joint search has to settle ties the same way.
      if (i == 0 || line.score > best.score) best = line;
    }
    // The loop left the seed at 44; three searches from 42 cover 42, 43 and 44 again.
    options.seed = 42;
    options.threads = 3;
    options.searches = 3;
    std::int64_t last = -1;
    options.onImprove = [&](const Line& line) {
      EXPECT_GT(line.score, last);
      last = line.score;
    };
    const Line line = Solve(shape, cells, options);
    EXPECT_EQ(line.moves, best.moves);
    EXPECT_EQ(line.score, best.score);
    EXPECT_EQ(last, line.score);
    Line replay;
    ASSERT_TRUE(ReplayLine(shape, cells, line.moves, scoring, replay));
    EXPECT_EQ(replay.score, line.score);
    EXPECT_EQ(replay.rest, line.rest);
  }
}

TEST(Search, LongRunsAreSplitIntoRounds) {
  struct Case {
    double seconds, round;
    int rounds;
  };
  // Only whole rounds count, and there is at least one: 89 / 30 gives 2 and 10 / 30 gives 1. A
  // round length of zero or less means a single round, and 1e7 / 1e-6 is held at a million.
  for (const Case& c : {Case{10, 30, 1}, Case{59.9, 30, 1}, Case{60, 30, 2}, Case{89, 30, 2},
                        Case{300, 30, 10}, Case{300, 0, 1}, Case{300, -1, 1}, Case{1e7, 1e-6, 1'000'000}})
    EXPECT_EQ(RoundCount(c.seconds, c.round), c.rounds) << c.seconds << " s, rounds of " << c.round;
}

// Each round is a fresh search: the caller hears only of lines better than every round's
// before, and the line returned is the best of them all.
TEST(Search, RoundsKeepTheBestLineOfThemAll) {
  const Shape shape{15, 15, false, false};
  const auto cells = RandomCells(shape, 5, 23);
  SearchOptions options;
  // Four rounds of 0.3 s. The clock decides how far each gets, so the test expects no particular
  // line, only that the reports, the result and the replay agree.
  options.seconds = 1.2;
  options.roundSeconds = 0.3;
  options.threads = 2;
  options.searches = 2;
  options.scoring = Scoring::Standard;
  std::int64_t last = -1;
  int told = 0;
  options.onImprove = [&](const Line& line) {
    EXPECT_GT(line.score, last);
    last = line.score;
    ++told;
  };
  const Line line = Solve(shape, cells, options);
  EXPECT_GT(told, 0);
  EXPECT_EQ(line.score, last);
  Line replay;
  ASSERT_TRUE(ReplayLine(shape, cells, line.moves, Scoring::Standard, replay));
  EXPECT_EQ(replay.score, line.score);
  EXPECT_EQ(replay.rest, line.rest);
}

TEST(Search, CancelStopsItAtOnce) {
  using Clock = std::chrono::steady_clock;
  struct Case {
    Shape shape;
    int pieces;
    int searches;
    // Cases that leave this out run as one round. The case with 0.05 splits 60 s into about 1,200,
    // so the cancel has to end the whole row of rounds and not just the current one.
    double round = 0;
  };
  for (const Case& k : {Case{{15, 15, false, false}, 5, 1}, Case{{15, 15, false, false}, 5, 0},
                        Case{{15, 15, false, false}, 5, 3, 0.05}, Case{{200, 160, false, false}, 5, 1},
                        Case{{200, 160, true, false}, 15, 1}}) {
    const auto cells = RandomCells(k.shape, k.pieces, 3);
    std::atomic<bool> cancel{false};
    SearchOptions options;
    options.seconds = 60;
    options.cancel = &cancel;
    options.searches = k.searches;
    options.roundSeconds = k.round;
    // The search thread writes this and the line, and they are read only after join, which makes
    // that access ordered without a lock. Taking the time inside the thread keeps the wait for
    // join out of the measure.
    Clock::time_point returned;
    Line line;
    std::thread search([&] {
      line = Solve(k.shape, cells, options);
      returned = Clock::now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    // Read before the flag is set, so the measured time covers the whole reaction to it.
    const auto cancelled = Clock::now();
    cancel = true;
    search.join();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(returned - cancelled).count();
    // 50 ms is the aim; the bound leaves room for a loaded machine and sanitizer builds.
    EXPECT_LT(took, 400) << k.shape.columns << "x" << k.shape.rows;
    Line replay;
    // A cancelled search still owes a legal line whose score holds up in a replay.
    ASSERT_TRUE(ReplayLine(k.shape, cells, line.moves, Scoring::Game, replay));
    EXPECT_EQ(replay.score, line.score);
  }
}

TEST(Search, AFinishedBoardHasAnEmptyLine) {
  const Shape shape{4, 3, false, false};
  // Stored by columns of three, the alternating values make a chequerboard: 1 2 1 beside 2 1 2. No
  // two neighbours match, so the game is over with all 12 cells left.
  const std::vector<std::uint8_t> cells = {1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
  const Line line = Solve(shape, cells, {});
  EXPECT_TRUE(line.moves.empty());
  EXPECT_TRUE(line.complete);
  EXPECT_EQ(line.score, 0);
  EXPECT_EQ(line.rest, 12);
}

}  // namespace
}  // namespace kotari::solver
