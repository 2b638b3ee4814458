// Records, campaigns and game numbers through the whole program on the fake desktop: boards
// played to their end by pointer messages, the settings file read back afterwards.

#include "app/record_actions.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/layout.h"
#include "app/window_events.h"
#include "records/record_file.h"
#include "shell_fixture.h"

namespace kotari {
namespace {

namespace fs = std::filesystem;

// The constructor only points the program at an empty directory and does not start it, so a test
// can write Kotari.ini before StartUp reads it. The directory is removed while `p` still exists,
// because the base class is destroyed after this one.
class RecordActionsTest : public ShellTest {
 protected:
  RecordActionsTest() {
    char pattern[] = "/tmp/kotari-actions-XXXXXX";
    dir = mkdtemp(pattern);
    p.shell.startDirectory = dir + "/";
  }
  ~RecordActionsTest() override { fs::remove_all(dir); }

  // Binary mode keeps the \r\n line ends that the tests search for. A file that does not exist
  // reads as an empty string.
  std::string Ini() {
    std::ifstream in(dir + "/Kotari.ini", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Empty tables of the small board (header, then an empty line) take any result.
  void WriteEmptyPair() {
    // The unrelated [Other] section is there to show that saving the tables leaves foreign
    // sections alone.
    std::ofstream(dir + "/Kotari.ini", std::ios::binary)
        << "[Other]\r\nKeep=1\r\n\r\n[S8x6(5)]\r\n\r\n[C8x6(5)]\r\n\r\n";
  }
  // Small boards (8 x 6 at 32 pixels) end quickly and never leave more than 48 pieces.
  void StartSmall() {
    StartUp(p);
    OnCommand(p, cmd::SheetSmall);
    ASSERT_EQ(p.game.geometry.SheetSizeX, 8);
    ASSERT_EQ(p.game.geometry.SheetSizeY, 6);
  }
  // Looks only right and down, which is enough: any matching pair is met first from its left or
  // upper cell.
  std::optional<std::pair<int, int>> FindMove() const {
    const Board& b = p.game.board;
    const Geometry& g = p.game.geometry;
    for (int c = 0; c < g.SheetSizeX; ++c)
      for (int r = 0; r < g.SheetSizeY; ++r) {
        // The mask leaves out the other bits of a cell, so that only the pieces themselves are
        // compared.
        const int v = b.at(c, r) & kContentMask;
        // Without this, two empty neighbours would pass for a group.
        if (v == 0) continue;
        if ((c + 1 < g.SheetSizeX && (b.at(c + 1, r) & kContentMask) == v) ||
            (r + 1 < g.SheetSizeY && (b.at(c, r + 1) & kContentMask) == v))
          return std::make_pair(c, r);
      }
    return std::nullopt;
  }
  // Hover and click one move; false when the board has none.
  bool PlayOneMove() {
    const auto move = FindMove();
    if (!move) return false;
    const int s = p.game.geometry.CellSize;
    // Aims at the middle of the cell. With 32-pixel cells, column 3 gives x = 2 + 96 + 16 = 114.
    const int x = 2 + move->first * s + s / 2, y = BoardTop(p) + move->second * s + s / 2;
    OnMouseMove(p, x, y, 0);
    const int n = p.game.selection.size;
    // A group of n pieces scores (n - 2) squared: a pair adds 0, five pieces add 9. This must be
    // worked out before the release, which changes the score and the board.
    lastScore = p.game.score + double(n - 2) * (n - 2);
    lastRest = Rest(p.game.board) - n;
    OnLeftButtonUp(p, x, y);
    return true;
  }
  // Plays the board on screen to its end; the end-of-game flow has run when this returns.
  void PlayBoardToItsEnd() {
    // Noted before the first move, because a campaign stage shows its end by a new message box.
    const std::size_t boxes = desktop.messageBoxes.size();
    const bool campaign = desktop.menu.IsChecked(cmd::Campaign);
    // Each move takes at least two pieces, so a board of 48 ends within 24 moves; the limit only
    // keeps a faulty run from looping forever.
    for (int moves = 0; moves < 1000; ++moves) {
      // Having no move left is fine only when the game has noticed it too.
      ASSERT_TRUE(PlayOneMove() || p.game.GameOver);
      if (!campaign && p.game.GameOver) return;
      // GameOver is no use in a campaign, since the last click already deals the next board. A
      // stage ends with a message box, except the last one, which instead clears the campaign
      // mark.
      if (campaign && (desktop.messageBoxes.size() != boxes || !desktop.menu.IsChecked(cmd::Campaign)))
        return;
    }
    FAIL() << "the board did not end";
  }
  void AnswerName(std::string name, std::vector<int>* asked = nullptr) {
    // The script waits until a modal dialog opens, so it must be queued before the move that ends
    // the board. `asked` is kept as a pointer and has to outlive that dialog.
    desktop.modalScripts.push_back([this, name, asked](DialogHandle d) {
      if (asked) asked->push_back(desktop.dialogs[d].templateId);
      desktop.dialogs[d].values[1036].text = name;
      desktop.SendDialogEvent(d, {DialogEventKind::Command, 1});
    });
  }
  // Opens the campaign settings and chooses OK at these values.
  void StartCampaign(int cap, int stages, int seed) {
    OnCommand(p, cmd::Campaign);
    const DialogHandle d = desktop.FindDialog(143);
    ASSERT_NE(d, 0);
    desktop.dialogs[d].values[1024].number = cap;
    desktop.dialogs[d].values[1025].number = stages;
    desktop.dialogs[d].values[1054].number = seed;
    desktop.SendDialogEvent(d, {DialogEventKind::Command, 1});
  }
  // Not the opposite of Unlocked: if only some of the commands are disabled, both return false, so
  // a half-done switch fails either check.
  bool Locked() const {
    for (int id : {cmd::New, cmd::Save, cmd::Open, cmd::SelectGame, cmd::ScoreOption})
      if (desktop.menu.IsEnabled(id)) return false;
    return !desktop.menu.IsSubmenuEnabled(1, -1) && !desktop.toolButtonEnabled.at(cmd::New);
  }
  bool Unlocked() const {
    for (int id : {cmd::New, cmd::Save, cmd::Open, cmd::SelectGame, cmd::ScoreOption})
      if (!desktop.menu.IsEnabled(id)) return false;
    return desktop.menu.IsSubmenuEnabled(1, -1) && desktop.toolButtonEnabled.at(cmd::New);
  }

  std::string dir;
  // The score and the pieces left after the last move played, before the end of the board
  // could start another.
  double lastScore = 0;
  int lastRest = 0;
};

TEST_F(RecordActionsTest, AFinishedGameEntersTheTablesAndSurvivesTheExit) {
  WriteEmptyPair();
  StartSmall();
  const DialogHandle window = desktop.FindDialog(142);
  ASSERT_NE(window, 0);
  // The record window exists from the start, hidden, and is shown when a result enters.
  EXPECT_FALSE(desktop.dialogs[window].visible);
  ASSERT_TRUE(p.records.normalStore.highScores.empty());

  std::vector<int> asked;
  // The blanks after the name must be dropped: the file is expected to hold "Bob", one space and
  // the stamp.
  AnswerName("Bob   ", &asked);
  PlayBoardToItsEnd();
  EXPECT_EQ(asked, std::vector<int>{152});  // one name for both tables
  const RecordStore& store = p.records.normalStore;
  ASSERT_EQ(store.highScores.size(), 1u);
  ASSERT_EQ(store.rests.size(), 1u);
  EXPECT_EQ(store.highScores[0].value, p.game.score);
  EXPECT_EQ(store.rests[0].value, Rest(p.game.board));
  // Both entries come from the same finished game and carry one stamp.
  EXPECT_EQ(store.highScores[0].stamp, store.rests[0].stamp);
  EXPECT_TRUE(desktop.dialogs[window].visible);
  EXPECT_EQ(desktop.dialogs[window].rect.left, desktop.window.left);
  EXPECT_EQ(desktop.dialogs[window].rect.top, desktop.window.top);
  EXPECT_EQ(desktop.dialogs[window].shown[1035].selection, 0);
  EXPECT_EQ(desktop.dialogs[window].shown[1036].text, "High Score Record - Matrix 8x6(5)");
  EXPECT_EQ(Ini().find("Bob"), std::string::npos);  // the normal store is written later

  // Exit is what writes the normal store to the file.
  OnCommand(p, cmd::Exit);
  const std::string ini = Ini();
  std::ostringstream score;
  score << "[S8x6(5)]\r\nBob " << store.highScores[0].stamp << "=" << store.highScores[0].value << "\r\n\r\n";
  EXPECT_NE(ini.find(score.str()), std::string::npos) << ini;
  EXPECT_NE(ini.find("[Other]\r\nKeep=1\r\n"), std::string::npos) << ini;
}

// A typed letter the record file's code page lacks reaches the file as its nearest letter.
TEST_F(RecordActionsTest, ANameWithLettersOutsideTheCodePageIsStoredInItsNearestForm) {
  WriteEmptyPair();
  StartSmall();
  AnswerName("Zoë Tester", nullptr);
  PlayBoardToItsEnd();
  ASSERT_EQ(p.records.normalStore.highScores.size(), 1u);
  // The replacement already happens in the store, so the table in memory and the file agree.
  EXPECT_EQ(p.records.normalStore.highScores[0].name, "Zoe Tester");
  OnCommand(p, cmd::Exit);
  const std::string ini = Ini();
  EXPECT_NE(ini.find("[S8x6(5)]\r\nZoe Tester " + p.records.normalStore.highScores[0].stamp),
            std::string::npos)
      << ini;
  // A question mark is the usual substitute for a letter a code page lacks, so none may appear
  // anywhere in the file.
  EXPECT_EQ(ini.find('?'), std::string::npos) << ini;
}

TEST_F(RecordActionsTest, ScoreOptionLowersTheScoreByThePiecesLeft) {
  WriteEmptyPair();
  StartSmall();
  OnCommand(p, cmd::ScoreOption);
  ASSERT_TRUE(desktop.menu.IsChecked(cmd::ScoreOption));
  // An empty name must not keep the score out of the table.
  AnswerName("");
  double raw = 0;
  for (int moves = 0; moves < 1000 && !p.game.GameOver; ++moves) {
    const auto move = FindMove();
    ASSERT_TRUE(move.has_value());
    const int s = p.game.geometry.CellSize;
    const int x = 2 + move->first * s + s / 2, y = BoardTop(p) + move->second * s + s / 2;
    OnMouseMove(p, x, y, 0);
    const int n = p.game.selection.size;
    // The score before the option takes effect, overwritten on each move so that the last one
    // remains. A raw score of 20 with 4 pieces left ends as 16.
    raw = p.game.score + double(n - 2) * (n - 2);
    OnLeftButtonUp(p, x, y);
  }
  ASSERT_TRUE(p.game.GameOver);
  const int left = Rest(p.game.board);
  EXPECT_EQ(p.game.score, raw - left);  // the lowered score stays the game's score
  bool entered = false;
  for (const RecordEntry& e : p.records.normalStore.highScores) entered |= e.value == raw - left;
  EXPECT_TRUE(entered);
}

TEST_F(RecordActionsTest, ACampaignPlayedToItsEnd) {
  // Empty campaign tables accept any averages, so the result is sure to enter.
  std::ofstream(dir + "/Kotari.ini", std::ios::binary) << "[CampaignScore]\r\n\r\n[CampaignClear]\r\n\r\n";
  StartSmall();
  std::vector<int> asked;
  AnswerName("Champ", &asked);
  // A cap of 100 can't be exceeded on a board of 48 pieces, so each stage counts as cleared
  // however it is played.
  StartCampaign(100, 5, 0);
  EXPECT_TRUE(desktop.menu.IsChecked(cmd::Campaign));
  EXPECT_TRUE(Locked());
  EXPECT_EQ(desktop.FindDialog(143), 0);
  double scoreSum = 0;
  int restSum = 0;
  for (int stage = 1; stage <= 5; ++stage) {
    ASSERT_EQ(p.game.GameNumber, stage);  // seed 0: the boards of numbers 1, 2, 3, ...
    ASSERT_EQ(p.game.CampaignSeed, 0);
    const std::size_t boxes = desktop.messageBoxes.size();
    PlayBoardToItsEnd();
    // Taken from the helper's notes, because `p.game` already holds the next stage's board.
    scoreSum += lastScore;
    restSum += lastRest;
    if (stage < 5) {
      ASSERT_EQ(desktop.messageBoxes.size(), boxes + 1);
      EXPECT_EQ(desktop.messageBoxes.back().text,
                "Stage " + std::to_string(stage) + "/5 クリアー 次のStageへ");
      EXPECT_EQ(desktop.messageBoxes.back().caption, "Kotari32");
    } else {
      EXPECT_EQ(desktop.messageBoxes.size(), boxes);  // no stage message after the last
    }
  }
  // Campaign over: menus back, seed 0, the averages in the campaign store, written at once.
  EXPECT_FALSE(desktop.menu.IsChecked(cmd::Campaign));
  EXPECT_TRUE(Unlocked());
  // The number moves on after the last stage as well, from 5 to 6.
  EXPECT_EQ(p.game.GameNumber, 6);
  EXPECT_EQ(p.records.campaign.scoreSum, scoreSum);
  EXPECT_EQ(p.records.campaign.restSum, restSum);
  const RecordStore& c = p.records.campaignStore;
  // Cleared by the save at the end of the campaign; the normal store would wait for Exit.
  EXPECT_FALSE(c.modified);
  EXPECT_EQ(asked, std::vector<int>{152});
  ASSERT_EQ(c.highScores.size(), 1u);
  ASSERT_EQ(c.rests.size(), 1u);
  EXPECT_EQ(c.highScores[0].name, "Champ");
  EXPECT_EQ(c.highScores[0].value, RoundRecordValue(scoreSum / 5, 0));
  // The sum is an int, so the divisor has to be 5.0: 14 pieces over five stages average 2.8, where
  // whole division would give 2.
  EXPECT_EQ(c.rests[0].value, RoundRecordValue(restSum / 5.0, 2));
  // Written at once, with the rest average in two decimals.
  const std::string ini = Ini();
  EXPECT_NE(
      ini.find("[CampaignScore]\r\nChamp " + c.highScores[0].stamp + "=" + RecordValueText(scoreSum / 5, 0)),
      std::string::npos)
      << ini;
  EXPECT_NE(
      ini.find("[CampaignClear]\r\nChamp " + c.rests[0].stamp + "=" + RecordValueText(restSum / 5.0, 2)),
      std::string::npos)
      << ini;
  const DialogHandle window = desktop.FindDialog(148);
  EXPECT_TRUE(desktop.dialogs[window].visible);
  EXPECT_EQ(desktop.dialogs[window].shown[1035].selection, 0);
  EXPECT_EQ(desktop.dialogs[window].shown[1051].text,
            "Your Score " + RecordValueText(scoreSum / 5, 0) + "  Rest " + RecordValueText(restSum / 5.0, 2));
  EXPECT_EQ(desktop.dialogs[window].shown[1037].text, "Stage No. 5/5. 最大残りコマ数 100. 乱数のタネ 0");
}

TEST_F(RecordActionsTest, AFailedStageIsPlayedAgainAndTheCommandEndsTheCampaign) {
  StartSmall();
  // With a cap of 0 only a completely emptied board passes. Stage 1 with seed 7 plays board 1 + 7
  // = 8.
  StartCampaign(0, 5, 7);
  ASSERT_EQ(p.game.GameNumber, 1);
  ASSERT_EQ(p.game.CampaignSeed, 7);
  const Board first = p.game.board;
  PlayBoardToItsEnd();
  ASSERT_FALSE(desktop.messageBoxes.empty());
  // The simple order of moves might clear the board after all, and then there is no failed stage
  // to check.
  if (desktop.messageBoxes.back().text == "Stage 1/5 クリアー 次のStageへ")
    GTEST_SKIP() << "board 8 cleared whole";
  EXPECT_EQ(desktop.messageBoxes.back().text, "クリアーできませんでした");
  EXPECT_EQ(p.game.GameNumber, 1);
  EXPECT_EQ(p.game.board.cells, first.cells);  // the same board again
  // A failed stage adds nothing to the sums, so replaying it can't count twice.
  EXPECT_EQ(p.records.campaign.scoreSum, 0);
  EXPECT_EQ(p.records.campaign.restSum, 0);

  // High Score shows the campaign record window while a campaign runs.
  OnCommand(p, cmd::HighScore);
  EXPECT_TRUE(desktop.dialogs[desktop.FindDialog(148)].visible);
  EXPECT_FALSE(desktop.dialogs[desktop.FindDialog(142)].visible);

  OnCommand(p, cmd::Campaign);
  EXPECT_FALSE(desktop.menu.IsChecked(cmd::Campaign));
  EXPECT_TRUE(Unlocked());
  // The seed returns to 0 but the board is not dealt again: number 1 without the seed would be a
  // different board from the one on screen.
  EXPECT_EQ(p.game.CampaignSeed, 0);
  EXPECT_EQ(p.game.board.cells, first.cells);  // the board stays
}

TEST_F(RecordActionsTest, CampaignCommandWhileItsDialogIsOpenAndCancel) {
  StartSmall();
  OnCommand(p, cmd::Campaign);
  const DialogHandle d = desktop.FindDialog(143);
  ASSERT_NE(d, 0);
  // The mark is set as soon as the dialog opens, before OK, so a second command could be mistaken
  // for the one that ends a campaign.
  EXPECT_TRUE(desktop.menu.IsChecked(cmd::Campaign));
  OnCommand(p, cmd::Campaign);  // does nothing
  EXPECT_EQ(desktop.FindDialog(143), d);
  EXPECT_TRUE(desktop.menu.IsChecked(cmd::Campaign));
  // Cancel takes the mark back and leaves the menus usable.
  desktop.SendDialogEvent(d, {DialogEventKind::Command, 2});
  EXPECT_FALSE(desktop.menu.IsChecked(cmd::Campaign));
  EXPECT_TRUE(Unlocked());
}

TEST_F(RecordActionsTest, SelectGamePlaysANumberAndRecentNumbersAreKept) {
  StartSmall();
  for (int i = 0; i < 11; ++i) OnCommand(p, cmd::New);
  // The dialog already exists before Select Game is chosen, and its list is filled while it is
  // hidden.
  const DialogHandle d = desktop.FindDialog(146);
  const std::vector<std::string> recent = desktop.dialogs[d].shown[1009].lines;
  // Eleven new games leave ten numbers, newest first; the oldest drops out.
  ASSERT_EQ(recent.size(), 10u);
  EXPECT_EQ(recent.front(), std::to_string(p.game.GameNumber));

  OnCommand(p, cmd::SelectGame);
  // The command shows the existing dialog instead of creating another.
  EXPECT_EQ(desktop.FindDialog(146), d);
  EXPECT_TRUE(desktop.dialogs[d].visible);
  desktop.dialogs[d].values[1009].text = "-42";
  desktop.SendDialogEvent(d, {DialogEventKind::Command, 1});
  EXPECT_EQ(p.game.GameNumber, -42);
  // A number typed in by hand is played but not added to the recent ones.
  EXPECT_EQ(desktop.dialogs[d].shown[1009].lines, recent);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  // OK hides the dialog, so its list is kept for the next time.
  EXPECT_FALSE(desktop.dialogs[d].visible);
}

}  // namespace
}  // namespace kotari
