/*
 * Moves the pointer over small boards written as rows of digits and checks which cells become
 * selected, what is redrawn and which bars appear. A hover flags the connected group under the
 * pointer in the board, stores its size and bounds in the selection, draws the old group plain and
 * the new one highlighted, and writes the size to the score bar. The fixture collects drawn cells
 * in a trace that keeps growing, so a test clears it before the step it wants to look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/history_dialog.h"
#include "app/menu_marks.h"
#include "app/undo_redo.h"
#include "board_fixture.h"

namespace kotari {
namespace {

using Selecting = BoardTest;
using Cells = std::set<std::pair<int, int>>;

// Reads the selection back from the board's own flag bits, independently of the size and bounds
// kept in the selection.
Cells Flagged(const Program& p) {
  Cells cells;
  for (int c = 0; c < p.game.geometry.SheetSizeX; ++c)
    for (int r = 0; r < p.game.geometry.SheetSizeY; ++r)
      if (p.game.board.at(c, r) & SelectedFlag) cells.insert({c, r});
  return cells;
}

// Turning the trace into a set drops order and repeats, so a cell drawn twice goes unnoticed here;
// a test that cares compares the trace's size as well.
Cells Drawn(const std::vector<std::pair<int, int>>& trace) { return {trace.begin(), trace.end()}; }

TEST_F(Selecting, ClusterGroupIsFlaggedBoundedAndHighlighted) {
  SetBoard(GameKind::Cluster, {"1122",  //
                               "1212",  //
                               "1112"});
  HoverAtCell(0, 0);
  const Cells group{{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}};
  EXPECT_EQ(Flagged(p), group);
  EXPECT_EQ(p.game.selection.size, 7);
  // The bounds are those of a box, not of the group: the box holds nine cells, and (1, 1) and (2,
  // 0) are of the other colour.
  EXPECT_EQ(p.game.selection.left, 0);
  EXPECT_EQ(p.game.selection.right, 2);
  EXPECT_EQ(p.game.selection.top, 0);
  EXPECT_EQ(p.game.selection.bottom, 2);
  EXPECT_EQ(Drawn(drawn), group);
  EXPECT_EQ(drawn.size(), group.size());
  EXPECT_EQ(desktop.scoreBarTexts[5], "7");

  // Within the group nothing changes and nothing is drawn.
  drawn.clear();
  HoverAtCell(2, 1);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(Flagged(p), group);

  // The next group: the old one is drawn plain, the new one highlighted.
  HoverAtCell(3, 1);
  // The 2 at (1, 1) touches (2, 0) only at a corner, and corners do not connect, so it stays out.
  EXPECT_EQ(Flagged(p), (Cells{{3, 0}, {3, 1}, {3, 2}, {2, 0}}));
  Cells expected = group;
  expected.insert({3, 0});
  expected.insert({3, 1});
  expected.insert({3, 2});
  expected.insert({2, 0});
  EXPECT_EQ(Drawn(drawn), expected);
  EXPECT_EQ(desktop.scoreBarTexts[5], "4");
}

TEST_F(Selecting, EmptyAndLoneCells) {
  // Column and row count from the top left, so (0, 1) is the left 1 of the pair in the bottom row.
  SetBoard(GameKind::Cluster, {"0230",  //
                               "1133"});
  HoverAtCell(0, 1);
  ASSERT_EQ(p.game.selection.size, 2);

  drawn.clear();
  HoverAtCell(0, 0);  // empty: the old highlight goes, nothing is selected
  EXPECT_EQ(p.game.selection.size, 0);
  EXPECT_TRUE(Flagged(p).empty());
  EXPECT_EQ(Drawn(drawn), (Cells{{0, 1}, {1, 1}}));
  EXPECT_EQ(desktop.scoreBarTexts[5], " ");

  drawn.clear();
  HoverAtCell(1, 0);  // lone cell: flagged, counted, not highlighted
  EXPECT_EQ(p.game.selection.size, 1);
  EXPECT_EQ(Flagged(p), (Cells{{1, 0}}));
  EXPECT_TRUE(drawn.empty());
  // The hover writes the count even for a single cell, whereas UpdateScoreBar leaves this part
  // blank for a selection of one.
  EXPECT_EQ(desktop.scoreBarTexts[5], "1");
  // A single cell is no move: the board, the history and the sound all stay untouched.
  ClickAtCell(1, 0, 32);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"0230", "1133"}));
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_TRUE(desktop.wavesPlayed.empty());
}

TEST_F(Selecting, PointerOutsideTheBoardIsClamped) {
  SetBoard(GameKind::Cluster, {"1212",  //
                               "2121",  //
                               "3312"});
  // Row 3 does not exist, so 101 / 32 = 3 is brought back to row 2, and x = -2 to column 0.
  HoverAt(p, -2, 3 * 32 + 5, 0);  // left of column 0 and below the last row
  EXPECT_EQ(Flagged(p), (Cells{{0, 2}, {1, 2}}));
  // 168 / 32 = 5 becomes column 3 and y = -1 becomes row 0, where the 2 has no equal neighbour.
  HoverAt(p, 4 * 32 + 40, -1, 0);
  EXPECT_EQ(Flagged(p), (Cells{{3, 0}}));
}

TEST_F(Selecting, BarsPopUpInsteadOfSelecting) {
  SetBoard(GameKind::Cluster, {"1122",  //
                               "1122"});
  SetMenuCheck(p, cmd::BarAuto, true);
  // A quarter of a 32-pixel cell is 8 rows, so y = 7 still calls the bar and y = 8 already
  // selects.
  HoverAt(p, 10, 7, 0);  // top quarter of the first row
  EXPECT_TRUE(desktop.toolBarVisible);
  EXPECT_EQ(p.game.selection.size, 0);
  HoverAt(p, 10, 8, 0);
  EXPECT_FALSE(desktop.toolBarVisible);
  EXPECT_EQ(p.game.selection.size, 4);
  HoverAt(p, 70, 2 * 32 - 7, 0);  // bottom quarter of the last row
  EXPECT_TRUE(desktop.scoreBarVisible);
  // The pointer is over the 2s, but a hover that pops a bar leaves the earlier selection of 1s in
  // place.
  EXPECT_EQ(Flagged(p), (Cells{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));

  SetMenuCheck(p, cmd::BarAuto, false);
  SetMenuCheck(p, cmd::BarShift, true);
  HoverAt(p, 70, 40, kKeyShift);
  EXPECT_TRUE(desktop.toolBarVisible);
  // The extra button makes this an ordinary hover, which also hides the bars that had popped up.
  HoverAt(p, 70, 40, kKeyShift | kKeyLeftButton);  // not Shift alone
  EXPECT_FALSE(desktop.toolBarVisible);
  EXPECT_FALSE(desktop.scoreBarVisible);
  EXPECT_EQ(p.game.selection.size, 4);

  // Pinned bars never pop.
  SetMenuCheck(p, cmd::ToolBar, true);
  SetMenuCheck(p, cmd::ScoreBar, true);
  HoverAt(p, 10, 40, kKeyShift);
  EXPECT_FALSE(desktop.toolBarVisible);
  EXPECT_FALSE(desktop.scoreBarVisible);
}

TEST_F(Selecting, HoverNeedsFocusAndAnIdleRemoval) {
  SetBoard(GameKind::Cluster, {"11", "22"});
  desktop.focus = false;
  HoverAtCell(0, 0);
  EXPECT_EQ(p.game.selection.size, 0);
  desktop.focus = true;
  // While a removal runs the hover must not touch the selection; the same call works again once it
  // is idle.
  p.play.removal = RemovalState::Running;
  HoverAtCell(0, 0);
  EXPECT_EQ(p.game.selection.size, 0);
  p.play.removal = RemovalState::Idle;
  HoverAtCell(0, 0);
  EXPECT_EQ(p.game.selection.size, 2);
}

TEST_F(Selecting, HoverClosesTheHistoryDialog) {
  SetBoard(GameKind::Cluster, {"11", "22"});
  p.game.history.FurthestMove = 1;
  ShowHistoryDialog(p);
  // Copied before the hover, which resets the shell's handle to zero; the fake's record is looked
  // up with this copy.
  const DialogHandle dialog = p.shell.historyDialog;
  ASSERT_NE(dialog, 0);
  HoverAtCell(0, 0);
  EXPECT_EQ(p.shell.historyDialog, 0);
  EXPECT_TRUE(desktop.dialogs[dialog].destroyed);
}

TEST_F(Selecting, AnimatedGroupRunsOnTheTimerInsteadOfBeingDrawn) {
  SetBoard(GameKind::AnimatedCluster, {"11", "22"});
  // A leftover frame number, to show that a new group starts its animation from frame 0.
  p.play.animationFrame = 9;
  p.shell.animationInterval = 40;
  HoverAtCell(0, 1);
  EXPECT_EQ(p.game.selection.size, 2);
  // The timer draws the frames, so the hover itself draws nothing.
  EXPECT_TRUE(drawn.empty());
  EXPECT_TRUE(desktop.timerRunning);
  EXPECT_EQ(desktop.timerInterval, 40);
  EXPECT_TRUE(p.graphics.timerRunning);
  EXPECT_EQ(p.play.animationFrame, 0);
}

}  // namespace
}  // namespace kotari
