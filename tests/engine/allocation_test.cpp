// Undo replays every move without allocating: what it allocates does not grow with the
// number of moves it replays.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/undo_redo.h"
#include "engine/generate.h"
#include "engine/history.h"
#include "engine/move_flow.h"
#include "engine_fixture.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
// Kept out of line: gcc, seeing free() inlined where the library's operator new was called, would
// take the pair for mismatched.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace kotari {
namespace {

using Allocation = EngineTest;

TEST_F(Allocation, UndoCostDoesNotGrowWithTheReplay) {
  p.drawTrace = nullptr;
  UseGeometry(GameKind::Cluster, 50, 40, 4, 16);
  p.game.GameNumber = 31;
  StartGame(p, true);
  auto allocationsOfUndoAfter = [&](int moves) {
    for (int i = 0; i < moves; ++i) {
      bool moved = false;
      for (int at = 0; at < 2000 && !moved; ++at) {
        SelectGroupAt(p, at / 40, at % 40);
        moved = p.game.selection.size >= 2 && PlayMoveAt(p, at / 40, at % 40);
      }
      EXPECT_TRUE(moved);
    }
    const long before = allocations;
    Undo(p);
    return allocations - before;
  };
  allocationsOfUndoAfter(2);  // the first Undo may set up the redraw copy
  const long few = allocationsOfUndoAfter(3);
  const long many = allocationsOfUndoAfter(200);
  EXPECT_EQ(many, few);
  EXPECT_GE(p.game.history.MoveCount, 200);
}

}  // namespace
}  // namespace kotari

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

  const long before = allocations;
  *copy = *original;
  int moves = 0;
  for (int at = 0; at < 200 * 160 && !copy->GameOver; ++at)
    if (PlayMove(*copy, at / 160, at % 160)) ++moves;
  EXPECT_EQ(allocations - before, 0);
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
