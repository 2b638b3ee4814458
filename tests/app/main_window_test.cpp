/*
 * Calls the window's message handlers and commands directly on a scripted desktop, then checks the
 * program's state against what the desktop recorded. StartUp must run before tests that need a
 * live game; MouseTest does this itself and then lays down a board of its own. A thread through
 * the tests is `shell.busy`, which handlers raise while they work and lower on leaving. OnClose
 * leaves it raised, and a message handled inside another command's dialog must not lower that
 * command's raise.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/layout.h"
#include "app/shell_fixture.h"
#include "app/version_dialog.h"
#include "app/window_events.h"

namespace kotari {
namespace {

TEST_F(ShellTest, StartUpWithoutSettingsFile) {
  StartUp(p);
  const Surface& sheet = p.graphics.TileSheet;
  ASSERT_EQ(sheet.width, 512);
  ASSERT_EQ(sheet.height, 552);

  EXPECT_TRUE(Checked(cmd::ToolBar));
  EXPECT_TRUE(Checked(cmd::ScoreBar));
  EXPECT_TRUE(desktop.toolBarVisible);
  EXPECT_TRUE(desktop.scoreBarVisible);
  // Both bars on: Bar Option greyed and neither of its items checked yet.
  EXPECT_FALSE(BarOptionEnabled());
  EXPECT_FALSE(Checked(cmd::BarAuto));
  EXPECT_FALSE(Checked(cmd::BarShift));
  EXPECT_TRUE(Checked(cmd::CellNormal));
  EXPECT_TRUE(Checked(cmd::Colours5));
  EXPECT_FALSE(Checked(cmd::Redo));
  for (int off : {cmd::Bgm, cmd::Sound, cmd::Campaign, cmd::ScoreOption}) EXPECT_FALSE(Checked(off)) << off;

  EXPECT_EQ(desktop.toolButtons.size(), 8u);
  EXPECT_EQ(desktop.window.left, 10);
  EXPECT_EQ(desktop.window.top, 10);
  EXPECT_NE(p.game.random.state, 1u);  // seeded from the clock
  EXPECT_EQ(p.shell.busy, 0);

  // The first fix-up with a bar off settles on Auto.
  OnCommand(p, cmd::ToolBar);
  EXPECT_TRUE(BarOptionEnabled());
  EXPECT_TRUE(Checked(cmd::BarAuto));
  EXPECT_FALSE(Checked(cmd::BarShift));
}

// Commands without a tip, and the id 0, must give an empty text. Checking busy inside the loop
// covers both paths, found and not found.
TEST_F(ShellTest, ToolTipTextsByCommand) {
  const std::pair<int, const char*> cases[] = {
      {cmd::New, "New"},
      {cmd::Undo, "Undo"},
      {cmd::Again, "Again"},
      {cmd::HighScore, "High Score"},
      {cmd::Redo, "Redo"},
      {cmd::Open, ""},
      {0, ""},
      {cmd::ToolBar, ""},
  };
  for (const auto& [command, text] : cases) {
    EXPECT_EQ(OnToolTipText(p, command), text) << command;
    EXPECT_EQ(p.shell.busy, 0);
  }
}

TEST_F(ShellTest, KillFocusDropsAWaitingRemoval) {
  // No move has been played, so the state of a running removal is set by hand: the play state, the
  // program's own timer flag and the desktop's timer.
  p.play.removal = RemovalState::Running;
  p.graphics.timerRunning = true;
  desktop.timerRunning = true;
  OnKillFocus(p);
  EXPECT_EQ(p.play.removal, RemovalState::Idle);
  EXPECT_FALSE(desktop.timerRunning);
  EXPECT_EQ(p.shell.busy, 0);
}

TEST_F(ShellTest, CloseShutsDownAndKeepsTheFlagRaised) {
  desktop.timerRunning = true;
  p.play.openSavedGame = "/tmp/x.pzl";
  OnClose(p);
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_FALSE(desktop.timerRunning);
  EXPECT_FALSE(p.play.openSavedGame.has_value());
  EXPECT_EQ(p.shell.busy, 1);
}

TEST_F(ShellTest, HandlersThatRaiseTheFlagClearIt) {
  const std::function<void()> handlers[] = {
      [&] { OnActivate(p, true); },      [&] { OnPaint(p, Rect{0, 0, 10, 10}); },
      [&] { OnMinimised(p); },           [&] { OnRestored(p); },
      [&] { OnMusicNotify(p); },         [&] { OnToolBarRightClick(p); },
      [&] { OnCommand(p, cmd::Sound); },
  };
  for (const auto& handler : handlers) {
    // Reset before each handler, so that one which leaves the flag raised fails alone and does not
    // spoil the next check.
    p.shell.busy = 0;
    handler();
    EXPECT_EQ(p.shell.busy, 0);
  }
}

// A desktop whose open-file dialog handles other window messages in its loop, as a real one
// does while it waits for the player.
class NestedLoopDesktop : public FakePlatform {
 public:
  std::function<void()> inLoop;
  bool ShowOpenFileDialog(FileDialogState& state) override {
    // Runs before the base class answers, so the message arrives while the command that opened the
    // dialog is still at work. It is empty during StartUp, hence the test.
    if (inLoop) inLoop();
    return FakePlatform::ShowOpenFileDialog(state);
  }
};

// A handler that simply wrote 0 on leaving would lower the flag under the waiting Open command,
// and `after` would read 0 instead of 1.
TEST(BusyFlag, MessagesInsideACommandsDialogLeaveTheCommandsRaise) {
  NestedLoopDesktop desktop;
  Program p(desktop);
  p.shell.startDirectory = "/tmp/kotari-start/";
  StartUp(p);
  const std::pair<const char*, std::function<void()>> nested[] = {
      {"paint",
       [&] {
         OnPaint(p, Rect{0, 0, 10, 10});
       }},
      {"activate", [&] { OnActivate(p, true); }},
      {"kill focus", [&] { OnKillFocus(p); }},
      {"tool tip", [&] { OnToolTipText(p, cmd::Redo); }},
      {"music", [&] { OnMusicNotify(p); }},
      {"two deep", [&] { OnCommand(p, cmd::Open); }},  // the inner Open's loop paints again
  };
  for (const auto& [name, message] : nested) {
    // The -1 values show up in a failure when the dialog's loop never ran.
    int during = -1, after = -1, depth = 0;
    // Captures this iteration's locals by reference, so it has to be replaced before the next Open
    // command runs.
    desktop.inLoop = [&] {
      // For "two deep" the message is another Open, whose dialog enters this lambda again. The
      // early return stops endless nesting and keeps the inner pass from overwriting `during`.
      if (++depth > 1) {  // the second level of "two deep"
        OnPaint(p, Rect{0, 0, 10, 10});
        return;
      }
      during = p.shell.busy;
      message();
      after = p.shell.busy;
    };
    OnCommand(p, cmd::Open);  // the dialog is cancelled
    EXPECT_EQ(during, 1) << name;
    EXPECT_EQ(after, 1) << name;
    EXPECT_EQ(p.shell.busy, 0) << name;
  }
}

// Takes the owner's middle minus half the dialog, then raises negative results to 0. First case:
// the owner is 522 x 500 and the dialog 200 x 100, so x = 100 + 261 - 100 = 261 and y = 100 + 250
// - 50 = 300. Only the dialog's size counts: the fourth case places it at (10, 10) without effect.
TEST(CentreOn, HalvesAndClampsAtZero) {
  struct Case {
    Rect owner, dialog;
    int x, y;
  } cases[] = {
      {{100, 100, 622, 600}, {0, 0, 200, 100}, 261, 300},
      {{0, 0, 301, 201}, {0, 0, 101, 51}, 100, 75},        // 150 - 50, 100 - 25
      {{-400, -300, -100, -100}, {0, 0, 200, 100}, 0, 0},  // left of and above the screen
      {{-150, 50, 150, 250}, {10, 10, 210, 110}, 0, 100},  // only x negative
      {{0, 0, 100, 80}, {500, 500, 800, 700}, 0, 0},       // dialog larger than the owner
  };
  for (const Case& c : cases) {
    // The clamp can't yield -1, so an output that was never written fails.
    int x = -1, y = -1;
    CentreOn(c.owner, c.dialog, x, y);
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST_F(ShellTest, VersionDialogCentredAndClosedByOk) {
  desktop.window = {100, 100, 622, 600};
  OnCommand(p, cmd::Version);
  const DialogHandle d = desktop.FindDialog(105);
  ASSERT_NE(d, 0);
  EXPECT_FALSE(desktop.dialogs[d].modal);
  EXPECT_TRUE(desktop.IsDialogVisible(d));
  // The fake's dialogs are 200 x 100.
  EXPECT_EQ(desktop.dialogs[d].rect.left, 261);
  EXPECT_EQ(desktop.dialogs[d].rect.top, 300);

  desktop.SendDialogEvent(d, {DialogEventKind::Command, 2});  // only OK counts
  EXPECT_TRUE(desktop.IsDialogVisible(d));
  desktop.SendDialogEvent(d, {DialogEventKind::Command, 1});
  EXPECT_TRUE(desktop.dialogs[d].destroyed);
  EXPECT_EQ(p.shell.versionDialog, 0);
}

// Unclamped, the 250 x 200 window would put the dialog at x = -300 + 125 - 100 = -275 and y = -200
// + 100 - 50 = -150.
TEST_F(ShellTest, VersionDialogNearTheTopLeftCornerStaysOnScreen) {
  desktop.window = {-300, -200, -50, 0};
  OnCommand(p, cmd::Version);
  const DialogHandle d = desktop.FindDialog(105);
  EXPECT_EQ(desktop.dialogs[d].rect.left, 0);
  EXPECT_EQ(desktop.dialogs[d].rect.top, 0);
}

TEST_F(ShellTest, VersionTwiceKeepsOneDialog) {
  OnCommand(p, cmd::Version);
  OnCommand(p, cmd::Version);
  // Destroyed dialogs stay in the desktop's map with a mark, so the count has to pass over them.
  int open = 0;
  for (const auto& [handle, dialog] : desktop.dialogs)
    if (dialog.templateId == 105 && !dialog.destroyed) ++open;
  EXPECT_EQ(open, 1);
}

// A started game whose board has no group except the pair (5, 3)-(6, 3).
class MouseTest : public ShellTest {
 public:
  MouseTest() {
    StartUp(p);
    SetBoard();
  }

  void SetBoard() {
    p.game.kind = GameKind::Cluster;
    // Values 1 and 2 alternate like a chessboard, so no two neighbours match. (5, 3) would be 1
    // and (6, 3) would be 2; setting both to 3 makes the only group.
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 12; ++r) p.game.board.at(c, r) = static_cast<std::uint8_t>(1 + (c + r) % 2);
    p.game.board.at(5, 3) = p.game.board.at(6, 3) = 3;
    p.game.selection = {};
    p.game.history.MoveCount = p.game.history.FurthestMove = 0;
    p.game.GameOver = 0;
  }
};

// The board begins at client (2, 30) with 32-pixel cells. x = 161 gives 159 / 32 = column 4, x =
// 162 gives 160 / 32 = column 5, and y = 125 gives 95 / 32 = row 2. A cell without a matching
// neighbour selects itself alone, size 1.
TEST_F(MouseTest, PositionsAreTakenRelativeToTheBoard) {
  ASSERT_EQ(BoardTop(p), 30);
  // Cell (5, 3) starts at client (2 + 160, 30 + 96).
  OnMouseMove(p, 161, 127, 0);
  EXPECT_EQ(p.game.selection.size, 1);  // column 4
  OnMouseMove(p, 162, 127, 0);
  EXPECT_EQ(p.game.selection.size, 2);
  OnMouseMove(p, 163, 125, 0);
  EXPECT_EQ(p.game.selection.size, 1);  // row 2
}

TEST_F(MouseTest, ReleaseRemovesAndRightButtonUndoes) {
  OnMouseMove(p, 162, 126, 0);
  ASSERT_EQ(p.game.selection.size, 2);
  OnLeftButtonUp(p, 161, 126);  // just left of the group
  EXPECT_EQ(p.game.history.MoveCount, 0);
  OnLeftButtonUp(p, 162, 126);
  EXPECT_EQ(p.game.history.MoveCount, 1);
  EXPECT_EQ(desktop.moveCounterText, "1(1) Click");
  // Undo ignores the pointer's place: (0, 0) lies outside the board. FurthestMove stays at 1,
  // which keeps the move available to Redo.
  OnRightButtonDown(p, 0, 0);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_EQ(p.game.history.FurthestMove, 1);
}

TEST_F(MouseTest, AnimatedRemovalEndsOnATimerTickOrIsDroppedByFocusLoss) {
  p.game.kind = GameKind::AnimatedCluster;
  p.graphics.FrameCount = 2;
  OnMouseMove(p, 162, 126, 0);
  OnLeftButtonUp(p, 162, 126);
  ASSERT_EQ(p.play.removal, RemovalState::Running);
  // An animated move is counted when its removal ends, not at the click.
  EXPECT_EQ(p.game.history.MoveCount, 0);
  // The limit of five ticks turns a removal that never ends into a failure instead of a hang.
  for (int tick = 0; tick < 5 && p.play.removal != RemovalState::Idle; ++tick) OnTimer(p);
  EXPECT_EQ(p.play.removal, RemovalState::Idle);
  EXPECT_EQ(p.game.history.MoveCount, 1);
  EXPECT_EQ(p.game.board.at(5, 3) & kContentMask, 1 + (5 + 2) % 2);  // the cell above fell in

  SetBoard();
  // SetBoard puts the kind back to Cluster, so it must be set again after the call.
  p.game.kind = GameKind::AnimatedCluster;
  OnMouseMove(p, 162, 126, 0);
  OnLeftButtonUp(p, 162, 126);
  ASSERT_EQ(p.play.removal, RemovalState::Running);
  OnKillFocus(p);
  EXPECT_EQ(p.play.removal, RemovalState::Idle);
  // A tick arriving after the focus loss must not complete the dropped removal.
  OnTimer(p);
  EXPECT_EQ(p.game.history.MoveCount, 0);
}

TEST_F(MouseTest, RedoToolTipHighlightsTheGroupRedoWouldRemove) {
  // With MoveCount at 0, entry 0 is the move Redo would play next.
  p.game.history.entries[0] = {5, 3};
  p.game.history.FurthestMove = 1;
  EXPECT_EQ(OnToolTipText(p, cmd::Undo), "Undo");
  EXPECT_EQ(p.game.selection.size, 0);
  EXPECT_EQ(OnToolTipText(p, cmd::Redo), "Redo");
  EXPECT_EQ(p.game.selection.size, 2);
}

TEST_F(MouseTest, ToolBarRightClickOpensHistoryOnceAMoveWasRecorded) {
  OnToolBarRightClick(p);
  EXPECT_EQ(desktop.FindDialog(153), 0);
  // FurthestMove alone decides here: MoveCount is still 0, as after undoing every move.
  p.game.history.FurthestMove = 1;
  OnToolBarRightClick(p);
  EXPECT_NE(desktop.FindDialog(153), 0);
}

// The cases build on each other, so their order matters. Sheet commands set the board's extent in
// pixels and cell commands divide it anew: after SheetLarge the width is 24 * 32 = 768, so
// CellSmall gives 768 / 16 = 48 columns.
TEST_F(ShellTest, GeometryCommandsAfterStartUp) {
  struct Case {
    int command;
    int columns, rows, cellSize, colours, checkedItem;
  } cases[] = {
      {cmd::SheetSmall, 8, 6, 32, 5, cmd::SheetSmall},
      {cmd::SheetLarge, 24, 18, 32, 5, cmd::SheetLarge},
      {cmd::CellSmall, 48, 36, 16, 5, cmd::CellSmall},
      {cmd::SheetNormal, 32, 24, 16, 5, cmd::SheetNormal},
      {cmd::CellVerySmall, 64, 48, 8, 5, cmd::CellVerySmall},
      {cmd::Colours3, 64, 48, 8, 3, cmd::Colours3},
  };
  StartUp(p);
  for (const Case& c : cases) {
    OnCommand(p, c.command);
    const Geometry& g = p.game.geometry;
    EXPECT_EQ(g.SheetSizeX, c.columns) << c.command;
    EXPECT_EQ(g.SheetSizeY, c.rows) << c.command;
    EXPECT_EQ(g.CellSize, c.cellSize) << c.command;
    EXPECT_EQ(g.CellNo, c.colours) << c.command;
    EXPECT_TRUE(Checked(c.checkedItem)) << c.command;
    // The window follows the board: 8 columns of 32 pixels need 256 + 10 = 266.
    EXPECT_EQ(desktop.window.Width(), g.SheetSizeX * g.CellSize + 10) << c.command;
    EXPECT_EQ(p.shell.busy, 0);
  }
}

}  // namespace
}  // namespace kotari
