/*
 * Plays moves by hovering and clicking and follows the history through them: MoveCount is the
 * position on the board, FurthestMove the end of what Redo can reach. The tests then compare how a
 * click, Retry, Again and New treat those two counts, the board and the game number.
 */
#include <gtest/gtest.h>

#include "app/menu_marks.h"
#include "app/new_game.h"
#include "board_fixture.h"

namespace kotari {
namespace {

class MoveFlow : public BoardTest {
 protected:
  // Clicks the first removable group in column order; false when none is left.
  bool PlayAnyMove() {
    for (int c = 0; c < p.game.geometry.SheetSizeX; ++c) {
      for (int r = 0; r < p.game.geometry.SheetSizeY; ++r) {
        // The click removes the group that the hover selected, so the hover has to come first.
        HoverAtCell(c, r);
        // A lone cell selects itself with size 1 and can't be removed.
        if (p.game.selection.size >= 2) {
          ClickAtCell(c, r, p.game.geometry.CellSize);
          return true;
        }
      }
    }
    return false;
  }
  // A failed ASSERT leaves this helper but not the calling test, which carries on with its own
  // checks.
  void PlayMoves(int moves) {
    for (int i = 0; i < moves; ++i) ASSERT_TRUE(PlayAnyMove());
  }
  int RetryQuestions() const {
    int n = 0;
    for (const auto& box : desktop.messageBoxes)
      if (box.text == "同じ面でやり直しますか？" && box.caption == "Kotari32" &&
          box.kind == MessageBoxKind::YesNo)
        ++n;
    return n;
  }
  bool RedoEnabled() { return desktop.toolButtonEnabled[cmd::Redo]; }
};

TEST_F(MoveFlow, ClickMakesAMoveAndCutsTheRedoLine) {
  UseGeometry(GameKind::Cluster, 16, 12, 5);
  p.game.GameNumber = 1;
  StartGame(p, true);
  PlayMoves(3);
  EXPECT_EQ(p.game.history.MoveCount, 3);
  EXPECT_EQ(p.game.history.FurthestMove, 3);
  // Redo has nothing to offer while MoveCount equals FurthestMove.
  EXPECT_FALSE(RedoEnabled());
  EXPECT_EQ(p.game.GameOver, 0);
}

TEST_F(MoveFlow, ClickOutsideTheBoardOrTheGroupDoesNothing) {
  SetBoard(GameKind::Cluster, {"112", "332"});
  HoverAtCell(0, 0);
  // The hover selected the two 1s. The points hit column 3, right of the board; row 2, below it;
  // and cell (2, 0), on the board but outside the group.
  for (auto [x, y] : {std::pair{3 * 32, 5}, std::pair{5, 2 * 32}, std::pair{2 * 32 + 4, 4}}) {
    ClickAt(p, x, y);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"112", "332"}));
  }
  EXPECT_EQ(p.game.history.MoveCount, 0);
}

TEST_F(MoveFlow, LastPairEndsTheGameWithNoRest) {
  SetBoard(GameKind::Cluster, {"00", "55"});
  Click(1, 1);
  EXPECT_EQ(p.game.GameOver, 1);
  EXPECT_EQ(Rest(p.game.board), 0);

  // The next mouse move over the board asks whether to play it again.
  p.game.GameNumber = 4;
  // No answer is queued, and the desktop's default one replays the same board: the number stays 4.
  HoverAtCell(0, 0);
  EXPECT_EQ(RetryQuestions(), 1);
  EXPECT_EQ(p.game.GameOver, 0);
  EXPECT_EQ(p.game.GameNumber, 4);
  EXPECT_EQ(desktop.caption, "Kuzumi #4");
}

TEST_F(MoveFlow, RetryYesReplaysTheBoardWithItsMovesRedoable) {
  UseGeometry(GameKind::Cluster, 8, 6, 3);
  p.game.GameNumber = 1;
  StartGame(p, true);
  const auto start = Rows();
  // GameOver is tested before PlayAnyMove because its hover over a finished board would bring up
  // the retry question.
  int moves = 0;
  while (!p.game.GameOver && PlayAnyMove()) ++moves;
  ASSERT_EQ(p.game.GameOver, 1);
  ASSERT_EQ(p.game.history.MoveCount, moves);
  // With a single move, moves - 1 would be 0 and Redo would stay disabled.
  ASSERT_GT(moves, 1);

  desktop.messageBoxAnswers = {MessageBoxAnswer::Yes};
  RetryPrompt(p);
  EXPECT_EQ(RetryQuestions(), 1);
  EXPECT_EQ(Rows(), start);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  // Retry keeps one move fewer than was played: after 12 moves, 11 can be redone.
  EXPECT_EQ(p.game.history.FurthestMove, moves - 1);
  EXPECT_TRUE(RedoEnabled());
  EXPECT_EQ(p.game.GameOver, 0);
  EXPECT_EQ(p.game.score, 0);
}

TEST_F(MoveFlow, RetryNoStartsANewBoard) {
  UseGeometry(GameKind::Cluster, 8, 6, 3);
  p.game.GameNumber = 1;
  StartGame(p, true);
  PlayMoves(2);
  // Set by hand, so the prompt can be tested without playing the board out.
  p.game.GameOver = 1;
  desktop.messageBoxAnswers = {MessageBoxAnswer::No};
  RetryPrompt(p);
  EXPECT_NE(p.game.GameNumber, 1);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_EQ(p.game.history.FurthestMove, 0);
  EXPECT_FALSE(RedoEnabled());
  EXPECT_EQ(p.game.GameOver, 0);
}

TEST_F(MoveFlow, RetryYesAfterEverythingWasUndoneKeepsTheCountsAtZero) {
  UseGeometry(GameKind::Cluster, 8, 6, 3);
  StartGame(p, true);
  p.game.GameOver = 1;  // Undo leaves a finished game finished
  RetryPrompt(p);
  // Retry drops one move from the count, but with none played it must stop at 0 and not reach -1.
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_EQ(p.game.history.FurthestMove, 0);
}

TEST_F(MoveFlow, AgainKeepsTheMovesForRedo) {
  UseGeometry(GameKind::Cluster, 16, 12, 5);
  p.game.GameNumber = 77;
  StartGame(p, true);
  const auto start = Rows();
  PlayMoves(7);
  // Leftover selection values that the restart has to clear; otherwise the sum of the edges below
  // is not 0.
  p.game.selection = {5, 3, 9, 2, 8};
  StartGame(p, true, true);  // as the Again command does
  EXPECT_EQ(Rows(), start);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  // Unlike Retry, Again keeps the last move too.
  EXPECT_GE(p.game.history.FurthestMove, 7);
  EXPECT_TRUE(RedoEnabled());
  EXPECT_EQ(p.game.selection.left + p.game.selection.right + p.game.selection.top + p.game.selection.bottom,
            0);
  EXPECT_EQ(p.shell.busy, 0);
}

TEST_F(MoveFlow, NewForgetsTheMoves) {
  UseGeometry(GameKind::Cluster, 16, 12, 5);
  StartGame(p, false);
  const int first = p.game.GameNumber;
  PlayMoves(4);
  StartGame(p, false);
  EXPECT_NE(p.game.GameNumber, first);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_EQ(p.game.history.FurthestMove, 0);
  EXPECT_FALSE(RedoEnabled());
}

}  // namespace
}  // namespace kotari
