/*
 * Drives the selection and removal animations tick by tick on a fake desktop and reads the outcome
 * from the client's pixels. The tile sheet is painted so that one pixel tells the strip, the frame
 * and the colour it came from. The steps share the frame counter, the removal state and the busy
 * flag, which the tests set by hand in place of clicks. Selection loops through its frames, while
 * removal counts to the end and the tick after that plays the stored move.
 */
#include <gtest/gtest.h>

#include "app/animation_timer.h"
#include "app/menu_marks.h"
#include "app/play.h"
#include "app/program.h"
#include "app/tile_picture.h"
#include "engine/move_flow.h"
#include "graphics/tile_sheet.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

// An animated game with 8 frames: a flagged group of colour 2 at (1, 1) and (2, 1), an
// unflagged cell of the same colour below it, and a flagged cell outside the rectangle.
struct AnimationTest : ::testing::Test {
  FakePlatform desktop;
  Program p{desktop};

  // Frame 3 of colour 2 gives 0xFF100302. The removal colours differ in the third byte, so the two
  // strips cannot be mistaken for each other.
  static std::uint32_t SelectionFrame(int f, int v) {
    return 0xFF100000u | static_cast<std::uint32_t>(f << 8 | v);
  }
  static std::uint32_t RemovalFrame(int f, int v) {
    return 0xFF200000u | static_cast<std::uint32_t>(f << 8 | v);
  }
  // No frame has this colour, so a pixel that still holds it was not drawn.
  static constexpr std::uint32_t kMarker = 0xFF777777u;

  void SetUp() override {
    p.game.kind = GameKind::AnimatedCluster;
    p.game.geometry = {8, 6, 32, 5};
    p.graphics.FrameCount = 8;
    CreateTileSheet(p.graphics);
    for (int v = 1; v <= 5; ++v)
      for (int f = 0; f < 8; ++f)
        for (int y = 0; y < 32; ++y)
          for (int x = 0; x < 32; ++x) {
            // Colour v has its selection strip at y = 96 * v - 32 and its removal strip 32 pixels
            // lower: 160 and 192 for colour 2. The last removal strip, for colour 5, covers rows
            // 480 to 511.
            p.graphics.TileSheet.At(32 * f + x, 96 * v - 32 + y) = SelectionFrame(f, v);
            if (96 * v + y < 512) p.graphics.TileSheet.At(32 * f + x, 96 * v + y) = RemovalFrame(f, v);
          }
    p.graphics.hasTileBitmap = true;
    p.graphics.client.Resize(8 * 32 + 4, 6 * 32 + 4, kMarker);
    Board& b = p.game.board;
    for (int i = 0; i < 8; ++i) b.at(i, 5) = 1;  // a floor, so the group has something to fall on
    // 0x20 is the selection flag and the low bits are the colour: 0x22 is a flagged 2, 0x02 the
    // same colour unflagged.
    b.at(1, 1) = b.at(2, 1) = 0x22;
    b.at(1, 2) = 0x02;
    b.at(0, 1) = 0x23;
    // Two cells, columns 1 to 2, rows 1 to 1. The step draws flagged cells inside this rectangle,
    // so it has to agree with the flags above.
    p.game.selection = {2, 1, 2, 1, 1};
  }
  // Samples one pixel inside the cell. The board is inset by 2 at the left and starts at y 0,
  // since no tool bar is shown.
  std::uint32_t Cell(int i, int j) const { return p.graphics.client.At(2 + i * 32 + 5, j * 32 + 5); }
};

TEST_F(AnimationTest, SelectionLoopsThroughItsFrames) {
  // Ten ticks for 8 frames take the counter past its end: tick 8 draws frame 0 again.
  for (int tick = 0; tick < 10; ++tick) {
    SelectionAnimationStep(p);
    EXPECT_EQ(Cell(1, 1), SelectionFrame(tick % 8, 2)) << tick;
    EXPECT_EQ(Cell(2, 1), SelectionFrame(tick % 8, 2)) << tick;
    EXPECT_EQ(p.play.animationFrame, (tick + 1) % 8);
  }
  EXPECT_EQ(Cell(1, 2), kMarker);  // inside the rectangle's columns but below it
  EXPECT_EQ(Cell(0, 1), kMarker);  // flagged, outside the rectangle
  // Left at 1, the flag would keep later steps from drawing, as the next test shows.
  EXPECT_EQ(p.shell.busy, 0);
}

TEST_F(AnimationTest, SelectionCountsButDrawsNothingWhileBusy) {
  p.play.animationFrame = 7;
  p.shell.busy = 1;
  SelectionAnimationStep(p);
  EXPECT_EQ(p.play.animationFrame, 0);
  EXPECT_EQ(Cell(1, 1), kMarker);
}

TEST_F(AnimationTest, SelectionStandsStillWhileABarPopsUpOrTheWindowIsAway) {
  struct Case {
    const char* name;
    void (*arrange)(FakePlatform&, Program&);
  };
  // A bar counts as popped up when it is visible while its menu item is unchecked. That is why the
  // first two cases set only the visible flag, and why the check after the loop also sets the menu
  // mark.
  const Case cases[] = {
      {"hidden tool bar popped up", [](FakePlatform&, Program& q) { q.shell.bars.toolBarVisible = true; }},
      {"hidden score bar popped up", [](FakePlatform&, Program& q) { q.shell.bars.scoreBarVisible = true; }},
      {"minimised", [](FakePlatform& d, Program&) { d.minimised = true; }},
      {"sound dialog open",
       [](FakePlatform& d, Program& q) {
         q.shell.soundDialog = 5;
         d.dialogs[5].visible = true;
       }},
  };
  for (const Case& c : cases) {
    // SetUp restores the game, the sheet and the client but not the desktop or the bars, so those
    // are reset separately; otherwise one case's obstacle would still hold in the next.
    SetUp();
    desktop = FakePlatform{};
    p.shell.bars = BarValues{};
    p.play.animationFrame = 3;
    c.arrange(desktop, p);
    SelectionAnimationStep(p);
    EXPECT_EQ(p.play.animationFrame, 3) << c.name;
    EXPECT_EQ(Cell(1, 1), kMarker) << c.name;
  }
  // A bar that is on and visible does not hold it.
  SetUp();
  desktop = FakePlatform{};
  p.shell.bars = BarValues{};
  p.shell.bars.toolBarVisible = true;
  SetMenuCheck(p, cmd::ToolBar, true);
  p.play.animationFrame = 3;
  SelectionAnimationStep(p);
  EXPECT_EQ(p.play.animationFrame, 4);
}

TEST_F(AnimationTest, WithoutFramesNothingRuns) {
  // With no frames the selection counter stands still and a removal is finished at its first step,
  // so a group does not wait for pictures that do not exist.
  p.graphics.FrameCount = 0;
  SelectionAnimationStep(p);
  EXPECT_EQ(p.play.animationFrame, 0);
  EXPECT_EQ(RemovalAnimationStep(p), RemovalState::Finished);
}

TEST_F(AnimationTest, RemovalPlaysEveryFrameThenTheNextTickRemovesTheGroup) {
  // The click as the move flow leaves it: stored, running, redo limit raised.
  p.play.storedColumn = 2;
  p.play.storedRow = 1;
  p.play.removal = RemovalState::Running;
  p.play.animationFrame = 0;
  p.game.history.FurthestMove = 1;
  p.graphics.timerRunning = desktop.timerRunning = true;
  // Eight ticks show frames 0 to 7 and leave the board alone. The ninth finds the counter at 8 and
  // plays the move.
  for (int tick = 0; tick < 8; ++tick) {
    AnimationTick(p);
    EXPECT_EQ(p.play.removal, RemovalState::Running);
    EXPECT_EQ(Cell(1, 1), RemovalFrame(tick, 2)) << tick;
    EXPECT_EQ(p.game.board.at(1, 1), 0x22);
  }
  AnimationTick(p);  // the ninth tick
  EXPECT_EQ(p.play.removal, RemovalState::Idle);
  EXPECT_EQ(p.game.history.MoveCount, 1);
  // The mask drops the selection flag, leaving the colour. Nothing lay above the two cells, so
  // both places end up empty.
  EXPECT_EQ(p.game.board.at(1, 1) & kContentMask, 0);
  EXPECT_EQ(p.game.board.at(2, 1) & kContentMask, 0);
}

TEST_F(AnimationTest, ABusyRemovalTickSkipsItsFrame) {
  p.play.removal = RemovalState::Running;
  p.play.animationFrame = 7;
  p.shell.busy = 1;
  // The counter moves from 7 to 8 although nothing is drawn, so a busy moment costs a frame and
  // does not delay the removal.
  EXPECT_EQ(RemovalAnimationStep(p), RemovalState::Running);
  EXPECT_EQ(p.play.animationFrame, 8);
  EXPECT_EQ(Cell(1, 1), kMarker);
  p.shell.busy = 0;
  EXPECT_EQ(RemovalAnimationStep(p), RemovalState::Finished);
}

TEST_F(AnimationTest, ADroppedRemovalKeepsTheGroupAndLowersTheRedoLimit) {
  p.game.history.MoveCount = 3;
  p.game.history.FurthestMove = 4;
  p.play.removal = RemovalState::Running;
  p.graphics.timerRunning = desktop.timerRunning = true;
  // The click raised the limit to 4 before its move was played. Dropping it has to bring the limit
  // back to MoveCount, 3, or Redo would offer a move that did not happen.
  DropWaitingRemoval(p);
  EXPECT_EQ(p.play.removal, RemovalState::Idle);
  EXPECT_EQ(p.game.history.FurthestMove, 3);
  EXPECT_FALSE(p.graphics.timerRunning);
  EXPECT_FALSE(desktop.timerRunning);
  EXPECT_EQ(p.game.board.at(1, 1), 0x22);
  // Without a waiting removal the redo limit is left alone.
  p.game.history.FurthestMove = 6;
  DropWaitingRemoval(p);
  EXPECT_EQ(p.game.history.FurthestMove, 6);
}

TEST_F(AnimationTest, StopAnimationOnlyStopsARunningTimer) {
  StopAnimation(p);
  EXPECT_FALSE(p.graphics.timerRunning);
  StartAnimationTimer(p);
  EXPECT_TRUE(desktop.timerRunning);
  EXPECT_EQ(desktop.timerInterval, 30);
  // The timer is already running, so the second call does not start another and the count stays at
  // 1.
  StartAnimationTimer(p);
  EXPECT_EQ(desktop.timerStarts, 1);
  p.play.removal = RemovalState::Running;
  StopAnimation(p);
  EXPECT_FALSE(desktop.timerRunning);
  // Stopping the timer does not give up the waiting removal; that takes DropWaitingRemoval.
  EXPECT_EQ(p.play.removal, RemovalState::Running);
}

}  // namespace
}  // namespace kotari
