/*
 * Plays moves on numbered boards and checks that Undo, Redo, the redo preview and the history
 * dialog lead to the right positions. The history is a list of clicked cells with two counters:
 * MoveCount is where play stands, and FurthestMove is how far Redo can go. Undo rebuilds a
 * position by replaying the list from the start board, so kind, geometry, game number and campaign
 * seed must stay as they were when the moves were played. The short tests fix single rules with
 * known counts; the long ones compare with a fresh program or with hashes taken during play.
 */
#include "app/undo_redo.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string_view>

#include "app/animation_timer.h"
#include "app/commands.h"
#include "app/history_dialog.h"
#include "app/menu_marks.h"
#include "board_fixture.h"
#include "engine/position.h"  // the engine tests' positions

namespace kotari {
namespace {

class History : public BoardTest {
 protected:
  // Geometry and number are set before StartGame, which builds the board from them. The history
  // counters are not written here, so tests that start another board and need an empty redo line
  // set both to zero first.
  void StartNumber(GameKind kind, int columns, int rows, int colours, int number) {
    UseGeometry(kind, columns, rows, colours);
    p.game.GameNumber = number;
    StartGame(p, true);
  }
  Position Now() const { return PositionOf(p.game); }
  // Selects and clicks the first removable group at or after cell `from` in column order.
  bool PlayFrom(int from = 0) {
    // Cells are numbered down the columns: with 12 rows, 40 is column 3, row 4. The search wraps
    // past the last cell, so a group is found wherever it lies.
    const int columns = p.game.geometry.SheetSizeX, rows = p.game.geometry.SheetSizeY;
    for (int i = 0; i < columns * rows; ++i) {
      const int at = (from + i) % (columns * rows);
      const int c = at / rows, r = at % rows;
      // The low four bits are tested, so a highlight flag alone does not make an empty cell count
      // as filled.
      if ((p.game.board.at(c, r) & 15) == 0) continue;
      SelectGroupAt(p, c, r);
      if (p.game.selection.size >= 2) {
        ClickAtCell(c, r, p.game.geometry.CellSize);
        // True means that a group was clicked, not that the move was accepted; with a full history
        // it is still true.
        return true;
      }
    }
    return false;
  }
  void PlayMoves(int moves) {
    // Starting 7 cells further each time spreads the moves over the board. A failed ASSERT leaves
    // just this helper, and the calling test goes on.
    for (int i = 0; i < moves; ++i) ASSERT_TRUE(PlayFrom(i * 7));
  }
  // Also used while the dialog is open, to show that the same handle comes back.
  DialogHandle OpenDialog() {
    ShowHistoryDialog(p);
    return p.shell.historyDialog;
  }
  // The position matters for the thumb codes; the other callers leave it at 0.
  void Scroll(DialogHandle dialog, int code, int position = 0) {
    desktop.SendDialogEvent(dialog, {DialogEventKind::Scroll, 1024, code, position});
  }
  // Button 1 is OK and 2 is Cancel.
  void Press(DialogHandle dialog, int button) {
    desktop.SendDialogEvent(dialog, {DialogEventKind::Command, button});
  }
};

TEST_F(History, UndoOfTheFirstMoveRebuildsTheStart) {
  StartNumber(GameKind::Cluster, 16, 12, 5, 1);
  const Position start = Now();
  PlayMoves(1);
  Undo(p);
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  // Undo lowers MoveCount alone. The gap between 0 and 1 is what Redo may still play, hence the
  // enabled button.
  EXPECT_EQ(p.game.history.FurthestMove, 1);
  EXPECT_TRUE(desktop.toolButtonEnabled[cmd::Redo]);
  // The click had selected a group; no highlight of it may remain on the rebuilt board.
  EXPECT_EQ(FlaggedCells(), 0);
}

TEST_F(History, UndoThenRedoRestoresThePosition) {
  // Both kinds have to agree, since they form their groups by different rules.
  for (GameKind kind : {GameKind::Cluster, GameKind::Path}) {
    StartNumber(kind, 24, 18, 4, -375);
    PlayMoves(6);
    const Position before = Now();
    Undo(p);
    EXPECT_EQ(p.game.history.MoveCount, 5);
    EXPECT_NE(Now(), before);
    Redo(p);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(p.game.history.MoveCount, 6);
    EXPECT_EQ(p.game.history.FurthestMove, 6);
    EXPECT_FALSE(desktop.toolButtonEnabled[cmd::Redo]);
  }
}

TEST_F(History, UndoRedrawsOnlyWhatChangedAndClearsAHighlight) {
  StartNumber(GameKind::Cluster, 16, 12, 5, 1);
  PlayMoves(5);
  // 40 is column 3, row 4, so the move to be undone is sought to the right of the three columns
  // where the hovered group must lie.
  PlayFrom(40);
  // Hover a group that the undo does not touch, so its cells keep their colour.
  for (int at = 0; at < 3 * 12; ++at) {
    SelectGroupAt(p, at / 12, at % 12);
    if (p.game.selection.size >= 2 && p.game.selection.right < 3) break;
  }
  ASSERT_GE(p.game.selection.size, 2);
  ASSERT_LT(p.game.selection.right, 3);
  // Pending drawing is done first, so that what is recorded later belongs to the Undo.
  SyncBoard(p);
  // The raw cells include the highlight, so hovered cells that lose it count as changed even
  // though their colour stays.
  std::vector<std::vector<int>> before;
  for (int c = 0; c < 16; ++c) before.push_back(Column(c));
  drawn.clear();
  Undo(p);
  SyncBoard(p);
  std::set<std::pair<int, int>> changed;
  for (int c = 0; c < 16; ++c)
    for (int r = 0; r < 12; ++r)
      if (before[c][r] != p.game.board.at(c, r)) changed.insert({c, r});
  EXPECT_EQ((std::set<std::pair<int, int>>(drawn.begin(), drawn.end())), changed);
  // The sets show that the right cells were drawn; equal sizes show that none was drawn twice.
  EXPECT_EQ(drawn.size(), changed.size());
  EXPECT_EQ(FlaggedCells(), 0);
  EXPECT_EQ(p.shell.busy, 0);
}

TEST_F(History, ANewMoveAfterUndoCutsTheRedoLine) {
  StartNumber(GameKind::Cluster, 16, 12, 5, 8);
  PlayMoves(5);
  Undo(p);
  Undo(p);
  EXPECT_EQ(p.game.history.FurthestMove, 5);
  // After two Undos play stands at 3 of 5. The new move makes 4, and FurthestMove falls from 5 to
  // 4 because the old moves 4 and 5 no longer follow from this board.
  ASSERT_TRUE(PlayFrom(100));
  EXPECT_EQ(p.game.history.MoveCount, 4);
  EXPECT_EQ(p.game.history.FurthestMove, 4);
  const Position now = Now();
  Redo(p);
  EXPECT_EQ(Now(), now);
  EXPECT_EQ(p.game.history.MoveCount, 4);
  EXPECT_FALSE(desktop.toolButtonEnabled[cmd::Redo]);
}

TEST_F(History, NothingToUndoOrRedo) {
  StartNumber(GameKind::Cluster, 16, 12, 5, 3);
  const Position start = Now();
  // Forced on, so that finding it off below shows that the calls switched it off.
  desktop.toolButtonEnabled[cmd::Redo] = true;
  Undo(p);
  Redo(p);
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_FALSE(desktop.toolButtonEnabled[cmd::Redo]);

  // While a removal animation runs, Undo waits.
  PlayMoves(2);
  const Position two = Now();
  // Set by hand, without a timer: the state alone must hold Undo back.
  p.play.removal = RemovalState::Running;
  Undo(p);
  EXPECT_EQ(Now(), two);
  EXPECT_EQ(p.game.history.MoveCount, 2);
}

TEST_F(History, UndoInCampaignRebuildsTheStage) {
  SetMenuCheck(p, cmd::Campaign, true);
  // Mark and seed are set before the start, because the stage is built from them and Undo has to
  // build the same one again.
  p.game.CampaignSeed = 7;
  StartNumber(GameKind::Path, 16, 12, 15, 5);
  const Position stage = Now();
  PlayMoves(2);
  Undo(p);
  Undo(p);
  EXPECT_EQ(Now(), stage);
  EXPECT_EQ(p.game.GameNumber, 5);
}

TEST_F(History, PreviewRedoHighlightsTheNextGroup) {
  StartNumber(GameKind::Cluster, 16, 12, 5, 2);
  PlayMoves(3);
  Undo(p);
  const Position undone = Now();
  // Entries count from 0 and play stands at 2 after the Undo, so entries[2] is the move that Redo
  // would play.
  const MoveEntry next = p.game.history.entries[2];
  PreviewRedo(p);
  EXPECT_EQ(Now(), undone);
  // The cell is above 31 while Now() still equals the position before: Position leaves the
  // highlight out, so the raw cell has to be checked as well.
  EXPECT_GT(p.game.board.at(next.column, next.row), 31);
  EXPECT_GE(p.game.selection.size, 2);
  SyncBoard(p);
  drawn.clear();
  PreviewRedo(p);  // already showing: nothing more
  SyncBoard(p);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(History, DialogShowsAndMovesThePosition) {
  StartNumber(GameKind::Cluster, 16, 12, 5, 1);
  PlayMoves(4);
  Undo(p);
  const DialogHandle dialog = OpenDialog();
  ASSERT_NE(dialog, 0);
  FakeDialog& d = desktop.dialogs[dialog];
  EXPECT_EQ(d.templateId, 153);
  EXPECT_TRUE(d.visible);
  // The range runs to FurthestMove and the thumb starts at MoveCount, here 3 of 4.
  EXPECT_EQ(d.Range(1024), (std::pair{0, 4}));
  EXPECT_EQ(d.shown[1024].number, 3);
  EXPECT_EQ(d.shown[1036].text, "現在3手です。");
  EXPECT_EQ(OpenDialog(), dialog);  // one at a time

  struct Step {
    int code, thumb, position;
    const char* text;
  };
  // The steps depend on one another: each starts from the thumb place the last one left. A page
  // goes straight to an end of the range. The text compares the thumb with move 3: below it offers
  // the way back, above it the way forward, and at 3 it offers neither.
  const Step steps[] = {
      {kLineRight, 0, 4, "現在3手です。4手まで進めます"},
      {kLineRight, 0, 4, "現在3手です。4手まで進めます"},  // already at the end
      {kPageLeft, 0, 0, "現在3手です。0手まで戻ります。"},
      {kLineLeft, 0, 0, "現在3手です。0手まで戻ります。"},
      {kPageRight, 0, 4, "現在3手です。4手まで進めます"},
      {kThumbPosition, 3, 3, "現在3手です。"},
      {kThumbTrack, 1, 1, "現在3手です。1手まで戻ります。"},  // the text follows the drag
      {kThumbTrack, 4, 4, "現在3手です。4手まで進めます"},
      {kEndScroll, 0, 4, "現在3手です。4手まで進めます"},
      {kLineLeft, 0, 3, "現在3手です。"},
      {kLineLeft, 0, 2, "現在3手です。2手まで戻ります。"},
  };
  for (const Step& s : steps) {
    Scroll(dialog, s.code, s.thumb);
    EXPECT_EQ(d.shown[1024].number, s.position) << s.code;
    EXPECT_EQ(d.shown[1036].text, s.text) << s.code;
  }
  Press(dialog, 2);
  EXPECT_TRUE(d.destroyed);
  EXPECT_EQ(p.shell.historyDialog, 0);
  // Cancel drops the thumb's place 2; the game stays at move 3.
  EXPECT_EQ(p.game.history.MoveCount, 3);
}

TEST_F(History, DialogFollowsEveryChangeOfTheHistory) {
  // The dialog stays open while the tool bar, the keys or the menu change the moves; it shows
  // what the move counter shows.
  StartNumber(GameKind::Cluster, 16, 12, 5, 1);
  PlayMoves(3);
  const DialogHandle dialog = OpenDialog();
  FakeDialog& d = desktop.dialogs[dialog];
  // The thumb is moved off to 0 first, so the first Undo has to bring it back to the move counter,
  // not merely shift it by one.
  Scroll(dialog, kPageLeft);
  struct Step {
    const char* what;
    std::function<void()> act;
    int moves, furthest;
  };
  // Again returns to move 0 but keeps the three moves for Redo; New empties the history. After the
  // cutting move both counters are 3, the same furthest as before, because play stood at 2.
  const Step steps[] = {
      {"Undo", [&] { RunCommand(p, cmd::Undo); }, 2, 3},
      {"Undo again", [&] { RunCommand(p, cmd::Undo); }, 1, 3},
      {"Redo", [&] { RunCommand(p, cmd::Redo); }, 2, 3},
      {"a move that cuts the redo line", [&] { ASSERT_TRUE(PlayFrom(5)); }, 3, 3},
      {"Again", [&] { RunCommand(p, cmd::Again); }, 0, 3},
      {"New", [&] { RunCommand(p, cmd::New); }, 0, 0},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(p.game.history.MoveCount, s.moves) << s.what;
    EXPECT_EQ(p.game.history.FurthestMove, s.furthest) << s.what;
    EXPECT_EQ(d.shown[1036].text, "現在" + std::to_string(s.moves) + "手です。") << s.what;
    EXPECT_EQ(d.shown[1024].number, s.moves) << s.what;
    EXPECT_EQ(d.Range(1024), (std::pair{0, s.furthest})) << s.what;
  }
  EXPECT_FALSE(d.destroyed);
}

TEST_F(History, DialogJumpsBackAndForward) {
  StartNumber(GameKind::Cluster, 16, 12, 5, 1);
  const Position start = Now();
  PlayMoves(3);
  const Position three = Now();

  DialogHandle dialog = OpenDialog();
  Scroll(dialog, kPageLeft);
  // Scrolling changes the thumb and the text; the board moves when OK is pressed.
  EXPECT_EQ(desktop.dialogs[dialog].shown[1036].text, "現在3手です。0手まで戻ります。");
  Press(dialog, 1);
  EXPECT_TRUE(desktop.dialogs[dialog].destroyed);
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  // A jump back keeps the redo line, which the jump forward below needs.
  EXPECT_EQ(p.game.history.FurthestMove, 3);

  dialog = OpenDialog();
  Scroll(dialog, kThumbPosition, 3);
  // Set by hand, since a jump to the last move is where a Redo would turn it off.
  desktop.toolButtonEnabled[cmd::Redo] = true;
  Press(dialog, 1);
  EXPECT_EQ(Now(), three);
  EXPECT_EQ(p.game.history.MoveCount, 3);
  EXPECT_TRUE(desktop.toolButtonEnabled[cmd::Redo]);  // the jump leaves the button alone

  // OK on the current position changes nothing.
  dialog = OpenDialog();
  Press(dialog, 1);
  EXPECT_EQ(Now(), three);
}

TEST_F(History, FullHistoryRefusesFurtherMoves) {
  StartNumber(GameKind::Cluster, 16, 12, 5, 1);
  // The counters are raised without playing, so the entries hold no real moves, and an Undo here
  // would have nothing valid to replay.
  p.game.history.MoveCount = kHistoryRoom;
  p.game.history.FurthestMove = kHistoryRoom;
  const Position now = Now();
  PlayFrom(0);
  EXPECT_EQ(Now(), now);
  EXPECT_EQ(p.game.history.MoveCount, kHistoryRoom);
}

// Random lines of play with Undo and Redo always end where playing the remaining moves
// afresh on the same board ends.
TEST_F(History, UndoAndRedoAgreeWithPlayingAfresh) {
  struct Board {
    GameKind kind;
    int columns, rows, colours;
  };
  const Board boards[] = {{GameKind::Cluster, 16, 12, 5},
                          {GameKind::Cluster, 8, 6, 3},
                          {GameKind::Path, 16, 12, 15},
                          {GameKind::Cluster, 50, 40, 4}};
  // A fixed seed gives the same lines of play in each run, so a failure can be repeated.
  std::mt19937 random(20261220);
  for (const Board& b : boards) {
    for (int round = 0; round < 6; ++round) {
      // The numbers run from -1000000 to 1000000, so negative boards are covered too.
      const int number = static_cast<int>(random() % 2000001) - 1000000;
      p.game.history.MoveCount = p.game.history.FurthestMove = 0;  // another board: empty history
      StartNumber(b.kind, b.columns, b.rows, b.colours, number);
      int furthest = 0;
      for (int step = 0; step < 80; ++step) {
        // Of ten values, two undo, two redo and six try a move, so the games grow while the redo
        // line is often cut.
        const int choice = static_cast<int>(random() % 10);
        const int count = p.game.history.MoveCount;
        if (choice < 2) {
          Undo(p);
          if (count > 0) furthest = std::max(furthest, count);
        } else if (choice < 4) {
          Redo(p);
        } else if (PlayFrom(static_cast<int>(random() % (b.columns * b.rows)))) {
          // A new move cuts the redo line. With play at 5 of 8, the furthest move becomes 6, while
          // Undo and Redo leave it where it was.
          furthest = count + 1;
        }
        ASSERT_EQ(p.game.history.FurthestMove, std::max(furthest, p.game.history.MoveCount));
      }
      const Position played = Now();
      const int moves = p.game.history.MoveCount;
      const auto entries = p.game.history.entries;

      // The comparison program has its own desktop and has never undone a move, so it shares no
      // state with the one under test.
      FakePlatform otherDesktop;
      Program fresh(otherDesktop);
      fresh.game.kind = b.kind;
      fresh.game.geometry = p.game.geometry;
      fresh.game.GameNumber = number;
      StartGame(fresh, true);
      for (int i = 0; i < moves; ++i) {
        SelectGroupAt(fresh, entries[i].column, entries[i].row);
        ClickAt(fresh, entries[i].column * 32, entries[i].row * 32);
      }
      // If a replayed click had been refused, the count would fall short, and the position below
      // would be compared at the wrong move.
      ASSERT_EQ(fresh.game.history.MoveCount, moves);
      EXPECT_EQ(played, PositionOf(fresh.game)) << "board " << number;
    }
  }
}

// A recorded cell that is off the board or no longer in a group of two belongs to another
// board: Redo replays nothing and ends the redo line there.
TEST_F(History, RedoOfACellThatIsNoLongerAMove) {
  StartNumber(GameKind::Cluster, 16, 12, 5, 1);
  const Position start = Now();
  // -1 means not found yet; both loops stop at the first cell whose group is itself alone.
  int loneColumn = -1, loneRow = -1;
  for (int c = 0; c < 16 && loneColumn < 0; ++c) {
    for (int r = 0; r < 12 && loneColumn < 0; ++r) {
      SelectGroupAt(p, c, r);
      if (p.game.selection.size == 1) loneColumn = c, loneRow = r;
    }
  }
  ASSERT_GE(loneColumn, 0);
  // The first has its column off the 16-column board, the second a valid column but a row beyond
  // 12, and the third lies on the board without a partner.
  const MoveEntry stale[] = {
      {200, 0}, {3, 159}, {static_cast<std::uint8_t>(loneColumn), static_cast<std::uint8_t>(loneRow)}};
  for (const MoveEntry entry : stale) {
    p.game.history.MoveCount = p.game.history.FurthestMove = 0;
    StartNumber(GameKind::Cluster, 16, 12, 5, 1);
    PlayMoves(2);
    Undo(p);
    Undo(p);
    // Two real moves were played and undone, so Redo has a line to follow, and its first entry is
    // then overwritten.
    p.game.history.entries[0] = entry;
    Redo(p);
    EXPECT_EQ(Now(), start) << int{entry.column} << "," << int{entry.row};
    EXPECT_EQ(p.game.history.MoveCount, 0);
    // It falls from 2 to 0: the second move goes as well, since it was to follow the one that
    // cannot be played.
    EXPECT_EQ(p.game.history.FurthestMove, 0);
    EXPECT_FALSE(desktop.toolButtonEnabled[cmd::Redo]);
  }
}

// A removal waiting for its animation is dropped before Redo, the history dialog and its OK:
// the timer is stopped, the group stays, and the dialog's jump back still happens.
TEST_F(History, WaitingRemovalIsDroppedFirst) {
  // Clicks the first removable group and tells whether its removal now waits for the timer; on a
  // kind without animation it would return false.
  auto startRemoval = [this] {
    for (int c = 0; c < 16; ++c) {
      for (int r = 0; r < 12; ++r) {
        SelectGroupAt(p, c, r);
        if (p.game.selection.size < 2) continue;
        ClickAtCell(c, r, 32);
        return p.play.removal == RemovalState::Running;
      }
    }
    return false;
  };
  StartNumber(GameKind::AnimatedCluster, 16, 12, 5, 8);
  const Position start = Now();
  for (int move = 0; move < 2; ++move) {
    ASSERT_TRUE(startRemoval());
    AnimationTick(p);  // no frames: the removal happens at once
  }
  ASSERT_EQ(p.game.history.MoveCount, 2);
  const Position two = Now();

  for (int caller = 0; caller < 2; ++caller) {
    ASSERT_TRUE(startRemoval());
    // Taken while the removal waits. The same count afterwards shows that the group keeps its
    // highlight although its removal is dropped.
    const int flagged = FlaggedCells();
    if (caller == 0)
      Redo(p);
    else
      ShowHistoryDialog(p);
    EXPECT_EQ(p.play.removal, RemovalState::Idle);
    EXPECT_FALSE(p.graphics.timerRunning);
    EXPECT_EQ(FlaggedCells(), flagged);
    EXPECT_EQ(Now(), two);
    EXPECT_EQ(p.game.history.MoveCount, 2);
    EXPECT_EQ(p.game.history.FurthestMove, 2);
  }

  // The second caller above opened this dialog, and it is still open.
  const DialogHandle dialog = p.shell.historyDialog;
  ASSERT_NE(dialog, 0);
  Scroll(dialog, kPageLeft);
  // The removal starts after the scroll, so OK meets it waiting: it has to be dropped, and the
  // jump to move 0 still made.
  ASSERT_TRUE(startRemoval());
  Press(dialog, 1);
  EXPECT_EQ(p.play.removal, RemovalState::Idle);
  EXPECT_EQ(Now(), start);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_EQ(p.game.history.FurthestMove, 2);
}

// Whole games to their end, in every kind and from the smallest board to the largest: Undo
// back to any point of the game rebuilds exactly the position that was on the board there.
TEST_F(History, UndoRebuildsEveryPositionOfAWholeGame) {
  struct Case {
    GameKind kind;
    int columns, rows, colours, cellSize;
    std::int32_t number, campaignSeed;
  };
  // The boards reach 200 x 160 cells at 4 pixels, and the numbers include negative ones, some
  // beyond 16 bits and the largest 32-bit value.
  const Case cases[] = {
      {GameKind::Cluster, 8, 6, 3, 32, 1, 0},
      {GameKind::Cluster, 16, 12, 5, 32, -375, 0},
      {GameKind::Cluster, 25, 20, 4, 32, 65536, 7},
      {GameKind::Cluster, 200, 160, 3, 4, -70000, 0},
      {GameKind::Cluster, 200, 48, 5, 4, 2147483647, 0},
      {GameKind::Cluster, 64, 160, 4, 4, 12345, -3},
      {GameKind::Path, 16, 12, 15, 32, 1, 0},
      {GameKind::Path, 100, 80, 15, 8, -65536, 0},
      {GameKind::AnimatedCluster, 16, 12, 5, 32, 99, 0},
      {GameKind::AnimatedCluster, 25, 20, 3, 32, 4, 0},
  };
  auto fingerprint = [this] {
    // Each value is mixed in by xor and multiplication, so order counts. The cells are hashed as
    // raw bytes, so a leftover highlight would show here although Position ignores it.
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    // A column's cells lie side by side: hashed as one run, which keeps a sanitizer build quick
    // on the largest boards.
    for (int c = 0; c < p.game.geometry.SheetSizeX; ++c)
      mix(std::hash<std::string_view>{}(
          std::string_view(reinterpret_cast<const char*>(&p.game.board.at(c, 0)),
                           static_cast<std::size_t>(p.game.geometry.SheetSizeY))));
    mix(static_cast<std::uint64_t>(p.game.score));
    // The casts go through 32 unsigned bits, so a negative count is not widened with its sign.
    for (std::int32_t count : p.game.board.RemainingCount) mix(static_cast<std::uint32_t>(count));
    return hash;
  };
  for (const Case& k : cases) {
    UseGeometry(k.kind, k.columns, k.rows, k.colours, k.cellSize);
    p.game.CampaignSeed = k.campaignSeed;
    p.game.history.MoveCount = p.game.history.FurthestMove = 0;
    p.game.GameNumber = k.number;
    StartGame(p, true);

    // Play to the end, each move on a removable pair found from a random cell.
    std::mt19937 random(static_cast<std::uint32_t>(k.number));
    // positions[n] is the board after n moves, with the start at 0, so an Undo to move n compares
    // with that index.
    std::vector<std::uint64_t> positions{fingerprint()};
    const int cells = k.columns * k.rows;
    while (!p.game.GameOver) {
      const int from = static_cast<int>(random() % cells);
      int at = -1;
      for (int i = 0; i < cells && at < 0; ++i) {
        // % and / bind equally from left to right, so the index wraps first and is then split.
        // With 12 rows, 191 + 2 wraps on 192 cells to 1: column 0, row 1.
        const int c = (from + i) % cells / k.rows, r = (from + i) % cells % k.rows;
        const std::uint8_t cell = p.game.board.at(c, r);
        if (cell == 0) continue;
        const bool right = c + 1 < k.columns, down = r + 1 < k.rows;
        // Looking right and down is enough, since a pair is met from its left or upper cell. In
        // Path two cells join when both arms meet, here a right arm and the neighbour's left one;
        // in the other kinds equal values join.
        const bool pair =
            k.kind == GameKind::Path
                ? (right && (cell & kArmRight) && (p.game.board.at(c + 1, r) & kArmLeft)) ||
                      (down && (cell & kArmDown) && (p.game.board.at(c, r + 1) & kArmUp))
                : (right && p.game.board.at(c + 1, r) == cell) || (down && p.game.board.at(c, r + 1) == cell);
        if (pair) at = c * k.rows + r;
      }
      // This also checks GameOver: if it stayed false on a board without a pair, the search would
      // fail here.
      ASSERT_GE(at, 0) << "a game that is not over has a pair";
      const int c = at / k.rows, r = at % k.rows;
      SelectGroupAt(p, c, r);
      ClickAtCell(c, r, k.cellSize);
      // In the animated kind the click only starts the removal, so it has to be finished before
      // the move is counted and hashed.
      if (p.play.removal == RemovalState::Running) AnimationTick(p);  // the removal animation ends
      // Before the push the vector holds the start and the earlier moves, so its size is the
      // number of the move just made.
      ASSERT_EQ(p.game.history.MoveCount, static_cast<int>(positions.size()));
      positions.push_back(fingerprint());
    }
    const int moves = p.game.history.MoveCount;
    ASSERT_GT(moves, 4);

    // The ends and the middle are always tried. Random points fill up to 12, or to the number of
    // moves in a shorter game, which is as many different points as it has, so the loop ends.
    std::set<int> points{0, 1, moves / 2, moves - 1};
    while (static_cast<int>(points.size()) < std::min(12, moves))
      points.insert(static_cast<int>(random() % moves));
    for (auto point = points.rbegin(); point != points.rend(); ++point) {
      // Undo replays from the start board and does not work back from the cells on show, so
      // setting the counter one past the target is enough to reach it in one step.
      p.game.history.MoveCount = *point + 1;
      Undo(p);
      ASSERT_EQ(p.game.history.MoveCount, *point);
      ASSERT_EQ(fingerprint(), positions[*point])
          << "number " << k.number << " " << k.columns << "x" << k.rows << " back to move " << *point;
    }
  }
}

}  // namespace
}  // namespace kotari
