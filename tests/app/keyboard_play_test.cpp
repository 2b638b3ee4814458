// The keyboard cursor's frame in the client buffer, at every cell size: seen, the cell's own
// colour still in sight, and gone without a trace once the mouse takes over.

#include <gtest/gtest.h>

#include "app/layout.h"
#include "app/shell_fixture.h"
#include "app/window_events.h"
#include "engine/board_limits.h"

namespace kotari {
namespace {

TEST_F(ShellTest, TheCursorFrameKeepsTheCellsColourInSightAndLeavesNoTrace) {
  StartUp(p);
  for (int command : {cmd::CellNormal, cmd::CellSmall, cmd::CellVerySmall, cmd::CellMicro}) {
    OnCommand(p, command);
    const int c = p.game.geometry.CellSize;
    SCOPED_TRACE(c);
    // No group anywhere: the cursor's hover highlights nothing, so only the frame changes pixels.
    for (int i = 0; i < BoardColumns(p.game); ++i)
      for (int j = 0; j < BoardRows(p.game); ++j)
        p.game.board.at(i, j) = static_cast<std::uint8_t>(1 + (i + j) % 2);
    OnMouseMove(p, 2, BoardTop(p), 0);  // the cursor to the first cell, hidden
    OnActivate(p, true);
    const Surface before = p.graphics.client;
    for (GameKey key :
         {GameKey::Up, GameKey::Right, GameKey::Right, GameKey::Right, GameKey::Down, GameKey::Down})
      OnGameKey(p, key);
    ASSERT_TRUE(p.cursor.shown);
    ASSERT_EQ(p.cursor.column, 3);
    ASSERT_EQ(p.cursor.row, 2);
    const Surface& shown = p.graphics.client;
    const int left = 2 + 3 * c, top = BoardTop(p) + 2 * c;
    if (c >= 8) {
      // Inside the cell, its middle left as it was.
      EXPECT_EQ(shown.At(left, top), kBlack);
      EXPECT_EQ(shown.At(left + c - 1, top + c - 1), kBlack);
      EXPECT_EQ(shown.At(left + 1, top + 1), kWhite);
      for (int y = top + 2; y < top + c - 2; ++y)
        for (int x = left + 2; x < left + c - 2; ++x)
          ASSERT_EQ(shown.At(x, y), before.At(x, y)) << x << ", " << y;
    } else {
      // Around the cell, which keeps every pixel of its own.
      for (int y = top; y < top + c; ++y)
        for (int x = left; x < left + c; ++x) ASSERT_EQ(shown.At(x, y), before.At(x, y)) << x << ", " << y;
      EXPECT_EQ(shown.At(left - 1, top - 1), kWhite);
      EXPECT_EQ(shown.At(left + c, top + c), kWhite);
      EXPECT_EQ(shown.At(left - 2, top + 1), kBlack);
      EXPECT_EQ(shown.At(left + c + 1, top + c + 1), kBlack);
    }
    // The mouse takes over: the frame goes and the board is as it was, neighbours included.
    OnMouseMove(p, left + c / 2, top + c / 2, 0);
    EXPECT_FALSE(p.cursor.shown);
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x) ASSERT_EQ(shown.At(x, y), before.At(x, y)) << x << ", " << y;
  }
}

}  // namespace
}  // namespace kotari
