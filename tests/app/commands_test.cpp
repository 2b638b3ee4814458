/*
 * Sends menu commands through OnCommand to a Program running on a fake desktop, then reads the
 * outcome from what the fake recorded and from the Program's own state. Three tables of cases
 * cover the menu marks before and after a command, the ways a board can start, and single commands
 * with an arrange step and a check. The table entries receive the desktop and the program as
 * arguments, because they are built outside any test. Answers for a file dialog must be queued
 * before the command is sent, since the dialog asks while OnCommand runs; the game selection
 * dialog is still open when OnCommand returns and is answered by an event.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/hover.h"
#include "app/layout.h"
#include "app/play.h"
#include "app/shell_fixture.h"
#include "app/window_events.h"

namespace kotari {
namespace {

// The first row of flags is the menu before the command, the second what it must be afterwards.
// The two bar marks have no expected value of their own because they must come out unchanged.
struct FixUpCase {
  const char* name;
  bool toolBar, scoreBar, autoMark, shiftMark;
  bool enabledAfter, autoAfter, shiftAfter;
};

class MenuFixUpTest : public ShellTest, public ::testing::WithParamInterface<FixUpCase> {};

// Bar Option is enabled unless both bars are on, and while it is enabled exactly one of its two
// marks is set. A lone Auto or Shift mark survives; no mark, or both, becomes Auto. While it is
// greyed the marks are left alone, so an earlier Shift mark is still there when a bar goes off
// again.
TEST_P(MenuFixUpTest, AfterAnyCommand) {
  const FixUpCase& c = GetParam();
  SetMenuCheck(p, cmd::ToolBar, c.toolBar);
  SetMenuCheck(p, cmd::ScoreBar, c.scoreBar);
  SetMenuCheck(p, cmd::BarAuto, c.autoMark);
  SetMenuCheck(p, cmd::BarShift, c.shiftMark);
  // Starts from the opposite of the expected state, so the test fails if the command leaves the
  // submenu as it found it.
  EnableSubmenu(p, kOptionMenuPosition, kBarOptionPosition, !c.enabledAfter);
  OnCommand(p, 12345);  // a number no item has
  EXPECT_EQ(BarOptionEnabled(), c.enabledAfter);
  EXPECT_EQ(Checked(cmd::BarAuto), c.autoAfter);
  EXPECT_EQ(Checked(cmd::BarShift), c.shiftAfter);
  EXPECT_EQ(Checked(cmd::ToolBar), c.toolBar);  // read, never changed
  EXPECT_EQ(Checked(cmd::ScoreBar), c.scoreBar);
}

// The last argument builds the test name from the case name. GoogleTest needs these names unique
// within the suite and made of letters and digits, so a new case must not reuse a name or put
// spaces in it.
INSTANTIATE_TEST_SUITE_P(Cases, MenuFixUpTest,
                         ::testing::Values(
                             // Both bars on: greyed, marks left alone (none checked at start).
                             FixUpCase{"BothOnNoMarks", true, true, false, false, false, false, false},
                             FixUpCase{"BothOnShift", true, true, false, true, false, false, true},
                             FixUpCase{"ToolOffNoMarks", false, true, false, false, true, true, false},
                             FixUpCase{"ScoreOffShiftKept", true, false, false, true, true, false, true},
                             FixUpCase{"BothOffAutoKept", false, false, true, false, true, true, false},
                             FixUpCase{"BothMarksBecomeAuto", false, true, true, true, true, true, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ShellTest, AutoWhileAutoCheckedSwitchesToShiftAndBack) {
  // One bar on and the other off keeps Bar Option enabled, so the fix-up after the command keeps
  // exactly one mark set.
  SetMenuCheck(p, cmd::ScoreBar, true);
  SetMenuCheck(p, cmd::BarAuto, true);
  // Choosing the item that is already checked does not clear it and leave none: the mark moves to
  // the other item.
  OnCommand(p, cmd::BarAuto);
  EXPECT_FALSE(Checked(cmd::BarAuto));
  EXPECT_TRUE(Checked(cmd::BarShift));
  OnCommand(p, cmd::BarShift);
  EXPECT_TRUE(Checked(cmd::BarAuto));
  EXPECT_FALSE(Checked(cmd::BarShift));
}

TEST_F(ShellTest, UncheckingABarEnablesBarOptionWithAuto) {
  BothBarsOn();
  // The fixture only sets up the bars; this command gives the fix-up its chance to grey the
  // submenu.
  OnCommand(p, 0);
  EXPECT_FALSE(BarOptionEnabled());
  // Turns the score bar off. Neither mark was set while the submenu was greyed, so Auto is filled
  // in.
  OnCommand(p, cmd::ScoreBar);
  EXPECT_TRUE(BarOptionEnabled());
  EXPECT_TRUE(Checked(cmd::BarAuto));
  EXPECT_FALSE(Checked(cmd::BarShift));
  OnCommand(p, cmd::ScoreBar);
  EXPECT_FALSE(BarOptionEnabled());
}

// Makes the first move found: the leftmost, lowest pair of equal neighbours.
bool PlayAnyMove(Program& p) {
  const Geometry& g = p.game.geometry;
  const Board& b = p.game.board;
  for (int c = 0; c < g.SheetSizeX; ++c)
    for (int r = g.SheetSizeY - 1; r >= 0; --r) {
      // The mask drops flag bits such as the selection's, so a highlighted cell still compares
      // equal to a plain neighbour of the same content.
      const int cell = b.at(c, r) & kContentMask;
      if (cell == 0) continue;
      // Looking right and up is enough. The scan goes column by column from the left and from the
      // bottom row up, so a matching cell to the left or below would have been found first, from
      // its own position. For a pair at rows 11 and 10 of column 0, the match is seen at row 11.
      const bool right = c + 1 < g.SheetSizeX && (b.at(c + 1, r) & kContentMask) == cell;
      const bool above = r > 0 && (b.at(c, r - 1) & kContentMask) == cell;
      if (!right && !above) continue;
      // The group has to be selected before the click, as the pointer would do it on the way.
      SelectGroupAt(p, c, r);
      ClickCell(p, c, r);
      return true;
    }
  // No pair anywhere: the caller must treat this as a failure, which is why the test wraps the
  // call in ASSERT_TRUE.
  return false;
}

// Every way a board starts: Redo, button and menu item alike, is on only when the new board
// has moves to replay.
struct RedoCase {
  const char* name;
  // Starts the new board. It is handed the running test's desktop and program, and may check its
  // own intermediate results.
  std::function<void(ShellTest&, FakePlatform&, Program&)> start;
  bool redoAfter;
};

class RedoAtStartTest : public ShellTest, public ::testing::WithParamInterface<RedoCase> {};

TEST_P(RedoAtStartTest, GreyedWhenNothingCanBeRedone) {
  StartUp(p);
  // Three moves and one Undo leave the history at move 2 with 3 as the furthest, so Redo is on.
  // The two assertions below make sure of that; otherwise a greyed Redo later would prove nothing.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(PlayAnyMove(p));
  OnCommand(p, cmd::Undo);
  ASSERT_TRUE(desktop.toolButtonEnabled[cmd::Redo]);
  ASSERT_TRUE(desktop.menu.IsEnabled(cmd::Redo));

  GetParam().start(*this, desktop, p);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_EQ(desktop.toolButtonEnabled[cmd::Redo], GetParam().redoAfter);
  EXPECT_EQ(desktop.menu.IsEnabled(cmd::Redo), GetParam().redoAfter);
  // Again keeps the line of moves, so Redo would replay one there and the checks below do not
  // apply.
  if (GetParam().redoAfter) return;
  EXPECT_EQ(p.game.history.FurthestMove, 0);
  // And it stays so: Redo replays nothing.
  const Board before = p.game.board;
  // Sends the command despite the greyed item, to show that the history itself has nothing left
  // and the state of the button is not the only guard.
  OnCommand(p, cmd::Redo);
  EXPECT_EQ(p.game.history.MoveCount, 0);
  EXPECT_TRUE(before.cells == p.game.board.cells);
}

const RedoCase kRedoCases[] = {
    {"SelectGame",
     [](ShellTest&, FakePlatform& d, Program& p) {
       // OnCommand returns with the dialog open. The number is then put into its field and the
       // dialog's command 1 is sent, which starts the game; a negative number is accepted as it
       // is.
       OnCommand(p, cmd::SelectGame);
       const DialogHandle dialog = d.FindDialog(146);
       d.dialogs[dialog].values[1009].text = "-42";
       d.SendDialogEvent(dialog, {DialogEventKind::Command, 1});
       EXPECT_EQ(p.game.GameNumber, -42);
     },
     false},
    {"Open",
     [](ShellTest&, FakePlatform& d, Program& p) {
       const std::string path = ::testing::TempDir() + "redo_open.pzl";
       // Binary mode keeps the line ends exactly as written on every platform.
       std::ofstream(path, std::ios::binary)
           << "(null)\n32\n0\n"
           << "11223344\n11223344\n55112233\n55112233\n12121212\n21212121\n";
       // The fake hands out this path when the command asks for a file, so it must be queued
       // first.
       d.openFileAnswers.push_back(path);
       OnCommand(p, cmd::Open);
       EXPECT_EQ(p.play.openSavedGame, path);
       std::filesystem::remove(path);
     },
     false},
    {"New", [](ShellTest&, FakePlatform&, Program& p) { OnCommand(p, cmd::New); }, false},
    {"ASizeChange", [](ShellTest&, FakePlatform&, Program& p) { OnCommand(p, cmd::SheetSmall); }, false},
    {"AgainKeepsTheLine", [](ShellTest&, FakePlatform&, Program& p) { OnCommand(p, cmd::Again); }, true},
};

INSTANTIATE_TEST_SUITE_P(Starts, RedoAtStartTest, ::testing::ValuesIn(kRedoCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Commands whose effect shows on the desktop or in the shell's own state.
struct DispatchCase {
  const char* name;
  int command;
  // May be null when the fixture's initial state is already what the case needs; check has no such
  // escape and is called for every case.
  std::function<void(ShellTest&, FakePlatform&, Program&)> arrange;
  std::function<void(FakePlatform&, Program&)> check;
};

class DispatchTest : public ShellTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, RunsItsProcedure) {
  const DispatchCase& c = GetParam();
  if (c.arrange) c.arrange(*this, desktop, p);
  OnCommand(p, c.command);
  c.check(desktop, p);
  // The busy counter must be balanced when a command returns. A value left above zero here means
  // some path raised it without lowering it again.
  EXPECT_EQ(p.shell.busy, c.command == cmd::Exit ? 1 : 0);  // Exit raises it for good
}

const DispatchCase kDispatchCases[] = {
    {"Help", cmd::Help, nullptr,
     [](FakePlatform& d, Program&) {
       // An ASSERT inside a lambda leaves only the lambda, which is enough to protect the index on
       // the next line; the test body then goes on to its busy check.
       ASSERT_EQ(d.helpShown.size(), 1u);
       EXPECT_EQ(d.helpShown[0], std::string(KOTARI_SOURCE_DIR) + "/help/index.html");
     }},
    {"Exit", cmd::Exit, [](ShellTest&, FakePlatform& d, Program&) { d.timerRunning = true; },
     [](FakePlatform& d, Program&) {
       // The timer was set running beforehand, so its being off shows that Exit stopped it.
       EXPECT_EQ(d.quitCode, 0);
       EXPECT_FALSE(d.timerRunning);
     }},
    {"SoundOn", cmd::Sound, nullptr,
     [](FakePlatform& d, Program&) { EXPECT_TRUE(d.menu.IsChecked(cmd::Sound)); }},
    {"SoundOff", cmd::Sound, [](ShellTest&, FakePlatform&, Program& p) { SetMenuCheck(p, cmd::Sound, true); },
     [](FakePlatform& d, Program&) { EXPECT_FALSE(d.menu.IsChecked(cmd::Sound)); }},
    {"ScoreOptionCountsTheRest", cmd::ScoreOption,
     [](ShellTest&, FakePlatform&, Program& p) {
       // With the option on, the score part shows the score less the cells still on the board: 120
       // - (10 + 7) = 103.
       p.game.score = 120;
       p.game.board.RemainingCount = {0, 10, 7, 0, 0, 0};
     },
     [](FakePlatform& d, Program&) {
       EXPECT_TRUE(d.menu.IsChecked(cmd::ScoreOption));
       EXPECT_EQ(d.scoreBarTexts[6], "103");
     }},
    {"ScoreOptionOff", cmd::ScoreOption,
     [](ShellTest&, FakePlatform&, Program& p) {
       // The mark is already on, so the command turns the option off and the plain score of 120
       // comes back.
       SetMenuCheck(p, cmd::ScoreOption, true);
       p.game.score = 120;
       p.game.board.RemainingCount = {0, 10, 7, 0, 0, 0};
     },
     [](FakePlatform& d, Program&) { EXPECT_EQ(d.scoreBarTexts[6], "120"); }},
    {"BitmapFilterAndFolder", cmd::Bitmap, nullptr,
     [](FakePlatform& d, Program&) {
       ASSERT_EQ(d.fileDialogsShown.size(), 1u);
       EXPECT_EQ(d.fileDialogsShown[0].filterName, "Bitmap");
       EXPECT_EQ(d.fileDialogsShown[0].filterPattern, "*.bmp");
       // No picture chosen yet: the dialog opens at the game's sample pictures.
       EXPECT_EQ(d.fileDialogsShown[0].initialFolder, std::string(KOTARI_SOURCE_DIR) + "/media/tiles/");
     }},
    {"BitmapStartsAtThePictureInUse", cmd::Bitmap,
     [](ShellTest&, FakePlatform&, Program& p) {
       // The folder of the picture in use wins over the data folder, which is set elsewhere so
       // that the two cannot be confused. The path is split into the folder, with its closing
       // slash, and the file name.
       p.graphics.tileBitmapPath = std::string(KOTARI_SOURCE_DIR) + "/media/tiles/paths.bmp";
       p.shell.dataFolder = "/elsewhere/";
     },
     [](FakePlatform& d, Program&) {
       ASSERT_EQ(d.fileDialogsShown.size(), 1u);
       EXPECT_EQ(d.fileDialogsShown[0].initialFolder, std::string(KOTARI_SOURCE_DIR) + "/media/tiles/");
       EXPECT_EQ(d.fileDialogsShown[0].fileText, "paths.bmp");
     }},
    {"BitmapChosenIsApplied", cmd::Bitmap,
     [](ShellTest&, FakePlatform& d, Program&) { d.openFileAnswers.push_back("/nowhere/tiles.bmp"); },
     [](FakePlatform&, Program& p) {
       EXPECT_EQ(p.graphics.tileBitmapPath, "/nowhere/tiles.bmp");  // remembered even when unusable
       EXPECT_NE(p.game.kind, GameKind::None);                      // the built-in picture took over
     }},
    {"BgmCancelledStaysOff", cmd::Bgm,
     [](ShellTest&, FakePlatform& d, Program& p) {
       p.sound.MusicPath = "/old/tune.mid";
       d.openFileAnswers.push_back("");
     },
     [](FakePlatform& d, Program& p) {
       // Cancelling leaves the mark off and keeps the path of the earlier tune.
       EXPECT_FALSE(d.menu.IsChecked(cmd::Bgm));
       EXPECT_EQ(p.sound.MusicPath, "/old/tune.mid");
       ASSERT_EQ(d.fileDialogsShown.size(), 1u);
       EXPECT_EQ(d.fileDialogsShown[0].filterName, "MIDI File");
       EXPECT_EQ(d.fileDialogsShown[0].filterPattern, "*.mid;*.rmi");
     }},
    {"BgmChosen", cmd::Bgm,
     [](ShellTest&, FakePlatform& d, Program&) { d.openFileAnswers.push_back("/m/a.mid"); },
     [](FakePlatform& d, Program& p) {
       EXPECT_TRUE(d.menu.IsChecked(cmd::Bgm));
       EXPECT_EQ(p.sound.MusicPath, "/m/a.mid");
     }},
    {"BgmOffAsksNothing", cmd::Bgm,
     [](ShellTest&, FakePlatform&, Program& p) { SetMenuCheck(p, cmd::Bgm, true); },
     [](FakePlatform& d, Program&) {
       // A file is asked for only when the music is being turned on; turning it off shows no
       // dialog.
       EXPECT_FALSE(d.menu.IsChecked(cmd::Bgm));
       EXPECT_TRUE(d.fileDialogsShown.empty());
     }},
    {"ToolBarOff", cmd::ToolBar, [](ShellTest& t, FakePlatform&, Program&) { t.BothBarsOn(); },
     [](FakePlatform& d, Program& p) {
       EXPECT_FALSE(d.menu.IsChecked(cmd::ToolBar));
       EXPECT_FALSE(d.toolBarVisible);
       EXPECT_EQ(BoardTop(p), 0);
       // Board 384, frame 45, margins 4, score bar 20 and legend band 24 make 477.
       EXPECT_EQ(d.window.Height(), 384 + 45 + 4 + 20 + 24);
     }},
    {"ScoreBarOff", cmd::ScoreBar, [](ShellTest& t, FakePlatform&, Program&) { t.BothBarsOn(); },
     [](FakePlatform& d, Program&) {
       EXPECT_FALSE(d.scoreBarVisible);
       // The legend band goes together with the score bar, so only the tool bar's 28 rows are
       // added to board, frame and margins: 461.
       EXPECT_EQ(d.window.Height(), 384 + 45 + 4 + 28);
     }},
    {"ScoreBarOn", cmd::ScoreBar, nullptr,
     [](FakePlatform& d, Program&) {
       EXPECT_TRUE(d.scoreBarVisible);
       EXPECT_EQ(d.window.Height(), 384 + 45 + 4 + 20 + 24);
     }},
    {"NewForgetsWhatCouldBeRedone", cmd::New,
     [](ShellTest&, FakePlatform&, Program& p) {
       StartUp(p);
       // Set by hand after StartUp, as if two of three moves were on the board, so that the case
       // needs no real play.
       p.game.history.MoveCount = 2;
       p.game.history.FurthestMove = 3;
     },
     [](FakePlatform& d, Program& p) {
       EXPECT_EQ(p.game.history.MoveCount, 0);
       EXPECT_EQ(p.game.history.FurthestMove, 0);
       EXPECT_FALSE(d.toolButtonEnabled[cmd::Redo]);
       EXPECT_EQ(d.moveCounterText, "0(0) Click");
     }},
    {"AgainKeepsTheNumberAndWhatCanBeRedone", cmd::Again,
     [](ShellTest&, FakePlatform&, Program& p) {
       StartUp(p);
       p.game.GameNumber = 4321;
       p.game.history.MoveCount = 2;
       p.game.history.FurthestMove = 3;
     },
     [](FakePlatform& d, Program& p) {
       EXPECT_EQ(p.game.GameNumber, 4321);
       EXPECT_EQ(p.game.history.MoveCount, 0);
       EXPECT_EQ(p.game.history.FurthestMove, 3);
       EXPECT_TRUE(d.toolButtonEnabled[cmd::Redo]);
       // The count returns to 0 while the number in brackets stays at 3, the moves Redo can still
       // reach.
       EXPECT_EQ(d.moveCounterText, "0(3) Click");
     }},
    {"Version", cmd::Version, nullptr,
     [](FakePlatform& d, Program& p) {
       // The handle is kept in the shell's state, where zero means that no dialog is open.
       EXPECT_NE(p.shell.versionDialog, 0);
       EXPECT_TRUE(d.IsDialogVisible(d.FindDialog(105)));
     }},
};

INSTANTIATE_TEST_SUITE_P(Commands, DispatchTest, ::testing::ValuesIn(kDispatchCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace kotari
