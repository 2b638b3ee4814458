// The backend plays and replays without allocating: a copy of the largest board played to its
// end allocates nothing.

#include <gtest/gtest.h>

#include <memory>

#include "counting_new.h"
#include "engine/generate.h"
#include "engine/history.h"
#include "engine/move_flow.h"

namespace kotari {
namespace {

// The backend alone: a copy of the largest board played to its end allocates nothing, and the
// copy plays exactly as the original would.
TEST(Backend, ACopiedLargestBoardPlaysWithoutAllocating) {
  auto original = std::make_unique<GameState>();
  original->kind = GameKind::Cluster;
  original->geometry = {200, 160, 4, 5};
  original->GameNumber = 20261220;
  SeedCurrentBoard(*original);
  FillBoard(*original);
  auto copy = std::make_unique<GameState>();
  auto replay = std::make_unique<GameState>(*original);

  const long before = AllocationCount();
  *copy = *original;
  int moves = 0;
  for (int at = 0; at < 200 * 160 && !copy->GameOver; ++at)
    if (PlayMove(*copy, at / 160, at % 160)) ++moves;
  EXPECT_EQ(AllocationCount() - before, 0);
  EXPECT_GT(moves, 100);
  EXPECT_EQ(copy->history.MoveCount, moves);

  // The recorded line replayed on the untouched board gives the same position.
  replay->history = copy->history;
  ReplayMoves(*replay, moves);
  EXPECT_EQ(replay->board.cells, copy->board.cells);
  EXPECT_EQ(replay->score, copy->score);
}

}  // namespace
}  // namespace kotari
