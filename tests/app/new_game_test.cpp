/*
 * Pins down how GenerateBoard turns a game number into a board and how UpdateTitle names it. With
 * `true` the current number is kept; with `false` a new one is chosen first, drawn at random or,
 * in a campaign, the next in line. The expected cells are fixed values, so a change in the
 * generator or in the order of its draws shows up here.
 */
#include "app/new_game.h"

#include <gtest/gtest.h>

#include "app/menu_marks.h"
#include "board_fixture.h"

namespace kotari {
namespace {

using Generate = BoardTest;

TEST_F(Generate, NumberOneClusterBoard) {
  UseGeometry(GameKind::Cluster, 16, 12, 5);
  p.game.GameNumber = 1;
  GenerateBoard(p, true);
  EXPECT_EQ(Column(0), (std::vector<int>{1, 3, 1, 5, 3, 3, 2, 5, 5, 4, 1, 5}));
  EXPECT_EQ(Column(1), (std::vector<int>{4, 3, 2, 1, 1, 2, 1, 1, 5, 3, 1, 1}));
  // Slot n counts the pieces of colour n and slot 0 stays empty: 45 + 33 + 39 + 36 + 39 = 192 = 16
  // x 12.
  EXPECT_EQ(p.game.board.RemainingCount, (std::array<std::int32_t, 6>{0, 45, 33, 39, 36, 39}));
  EXPECT_EQ(Rest(p.game.board), 192);
  EXPECT_EQ(desktop.caption, "Kuzumi #1");
}

TEST_F(Generate, NumberOnePathBoardRedrawsAtTheBorder) {
  UseGeometry(GameKind::Path, 16, 12);
  p.game.GameNumber = 1;
  GenerateBoard(p, true);
  // The piece 1 in the bottom-left corner points up, onto the board, and stays.
  EXPECT_EQ(Column(0), (std::vector<int>{3, 13, 9, 6, 14, 13, 12, 3, 13, 11, 5, 1}));
  EXPECT_EQ(Column(1), (std::vector<int>{2, 6, 3, 3, 15, 7, 2, 1, 1, 6, 8, 9}));
  // A path board keeps its whole total in slot 1, whatever the pieces are.
  EXPECT_EQ(p.game.board.RemainingCount, (std::array<std::int32_t, 6>{0, 192, 0, 0, 0, 0}));
  EXPECT_EQ(desktop.caption, "Tadori #1");
}

// In a campaign the board comes from number plus seed, 5 + 7 = 12, while the title still shows 5.
// With seed 0 it equals the ordinary board 5.
TEST_F(Generate, CampaignSeedShiftsTheBoardNumber) {
  UseGeometry(GameKind::Cluster, 16, 12, 4);
  p.game.GameNumber = 12;
  GenerateBoard(p, true);
  const auto twelve = Rows();
  p.game.GameNumber = 5;
  GenerateBoard(p, true);
  const auto five = Rows();

  SetMenuCheck(p, cmd::Campaign, true);
  p.game.CampaignSeed = 7;
  GenerateBoard(p, true);
  EXPECT_EQ(Rows(), twelve);
  EXPECT_EQ(desktop.caption, "Kuzumi Campaign #5");
  p.game.CampaignSeed = 0;
  GenerateBoard(p, true);
  EXPECT_EQ(Rows(), five);
}

TEST_F(Generate, NewDrawsTheNumberFromTheRunningGenerator) {
  UseGeometry(GameKind::Cluster, 16, 12, 5);
  p.game.random.state = 1;  // draws 41, 18467, then 6334: below 2 gives 0, so negative
  GenerateBoard(p, false);
  // The first draw is the high part and the second the low part: 41 * 32768 = 1343488, plus 18467
  // makes 1361955.
  EXPECT_EQ(p.game.GameNumber, -(41 * 32768 + 18467));
  EXPECT_EQ(desktop.caption, "Kuzumi #-1361955");
  const auto board = Rows();
  // The generator has moved on by now, so an equal board shows that the number alone determines
  // it.
  GenerateBoard(p, true);
  EXPECT_EQ(Rows(), board);
}

TEST_F(Generate, CampaignNewTakesTheNextStage) {
  UseGeometry(GameKind::Path, 16, 12);
  SetMenuCheck(p, cmd::Campaign, true);
  p.game.GameNumber = 2;
  // The next stage is 2 + 1 whatever the generator holds; nothing is drawn for the number.
  p.game.random.state = 99;
  p.play.openSavedGame = "/tmp/none.pzl";
  GenerateBoard(p, false);
  EXPECT_EQ(p.game.GameNumber, 3);
  EXPECT_FALSE(p.play.openSavedGame);
  EXPECT_EQ(desktop.caption, "Tadori Campaign #3");
}

TEST_F(Generate, AgainRebuildsTheSameBoardAndResetsTheGame) {
  UseGeometry(GameKind::Cluster, 24, 18, 3);
  p.game.GameNumber = -375;
  GenerateBoard(p, true);
  const auto first = Rows();
  const auto counts = p.game.board.RemainingCount;
  // A removed piece, a score and a running removal stand for a game in progress, all of which the
  // rebuild must wipe out.
  p.game.board.at(3, 3) = 0;
  p.game.score = 81;
  p.play.removal = RemovalState::Running;
  GenerateBoard(p, true);
  EXPECT_EQ(Rows(), first);
  EXPECT_EQ(p.game.board.RemainingCount, counts);
  EXPECT_EQ(p.game.score, 0);
  EXPECT_EQ(p.play.removal, RemovalState::Idle);
  EXPECT_EQ(desktop.caption, "Kuzumi #-375");
}

// A saved game's file name, without its directories, takes the place of the number, so the 9 never
// appears. Both cluster kinds share one title word.
TEST_F(Generate, TitleNamesTheBoard) {
  struct Case {
    GameKind kind;
    bool campaign;
    const char* savedGame;
    int number;
    const char* title;
  };
  const Case cases[] = {
      {GameKind::Cluster, false, nullptr, -375, "Kuzumi #-375"},
      {GameKind::AnimatedCluster, false, nullptr, 0, "Kuzumi #0"},
      {GameKind::Path, true, nullptr, 3, "Tadori Campaign #3"},
      {GameKind::Cluster, false, "/home/me/games/save2.pzl", 9, "Kuzumi save2.pzl"},
      {GameKind::Path, true, "plain.pzl", 9, "Tadori Campaign plain.pzl"},
  };
  for (const Case& c : cases) {
    p.game.kind = c.kind;
    SetMenuCheck(p, cmd::Campaign, c.campaign);
    p.game.GameNumber = c.number;
    // The cases share one program, so a file name left from the case before must be cleared.
    if (c.savedGame)
      p.play.openSavedGame = c.savedGame;
    else
      p.play.openSavedGame.reset();
    UpdateTitle(p);
    EXPECT_EQ(desktop.caption, c.title);
  }
}

}  // namespace
}  // namespace kotari
