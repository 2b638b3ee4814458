// Undo replays every move without allocating: what it allocates does not grow with the
// number of moves it replays.

#include <gtest/gtest.h>

#include "app/undo_redo.h"
#include "board_fixture.h"
#include "counting_new.h"

namespace kotari {
namespace {

using Allocation = BoardTest;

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
    const long before = AllocationCount();
    Undo(p);
    return AllocationCount() - before;
  };
  allocationsOfUndoAfter(2);  // the first Undo may set up the redraw copy
  const long few = allocationsOfUndoAfter(3);
  const long many = allocationsOfUndoAfter(200);
  EXPECT_EQ(many, few);
  EXPECT_GE(p.game.history.MoveCount, 200);
}

}  // namespace
}  // namespace kotari
