// The game's sounds and music on the fake desktop: which events sound and from where, the
// music's error, loop and pauses, and Select Sound as the command opens it.

#include "app/sound_actions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/menu_marks.h"
#include "app/program.h"
#include "app/undo_redo.h"
#include "app/window_events.h"
#include "resources/command_ids.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

// Waves exist under data/media but not under start/Sound, so a recorded path tells which of the
// two folders the program chose.
class SoundActionsTest : public ::testing::Test {
 protected:
  SoundActionsTest() : p(desktop) {
    // The test's own name is part of the folder, which keeps tests apart when they run at the same
    // time.
    root = (std::filesystem::path(::testing::TempDir()) /
            ::testing::UnitTest::GetInstance()->current_test_info()->name())
               .string() +
           "/";
    // A run that was cut short may have left files here; they go before the folders are made.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root + "start");
    std::filesystem::create_directories(root + "data/media");
    for (const char* wave : {"tada.wav", "pin.wav", "ding.wav"})
      std::ofstream(root + "data/media/" + wave) << "RIFF";
    // Paths are joined by plain concatenation, so both folders need their closing slash.
    p.shell.startDirectory = root + "start/";
    p.shell.dataFolder = root + "data/";
  }
  ~SoundActionsTest() override { std::filesystem::remove_all(root); }

  // A started game whose board has one group, the pair (5, 3)-(6, 3).
  void StartWithAPair() {
    // StartUp comes first because the board is then painted over. The 1 and 2 pattern gives side
    // neighbours different colours, so the two cells set to 3 form the one group.
    StartUp(p);
    p.game.kind = GameKind::Cluster;
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 12; ++r) p.game.board.at(c, r) = static_cast<std::uint8_t>(1 + (c + r) % 2);
    p.game.board.at(5, 3) = p.game.board.at(6, 3) = 3;
    p.game.selection = {};
    p.game.history.MoveCount = p.game.history.FurthestMove = 0;
    // Drops the waves of StartUp, so a test counts from the first click.
    desktop.wavesPlayed.clear();
  }
  void ClickThePair() {
    // The pointer moves there before the button is released because the selection was emptied.
    // With 32-pixel cells, x = 162 lies in column 5, which spans 160 to 191.
    OnMouseMove(p, 162, 126, 0);
    OnLeftButtonUp(p, 162, 126);
  }
  std::string Media(const char* wave) const { return root + "data/media/" + wave; }

  // desktop stands before p because members are built in this order and p is constructed from it.
  FakePlatform desktop;
  Program p;
  std::string root;
};

TEST_F(SoundActionsTest, WithSoundOnTheGameSoundsItsEventsFromTheMediaFolder) {
  // The mark is set before StartUp, which plays the Start sound itself.
  SetMenuCheck(p, cmd::Sound, true);
  StartUp(p);
  // No "Sound" folder in the start directory: the game's own waves play.
  EXPECT_EQ(desktop.wavesPlayed, std::vector<std::string>{Media("tada.wav")});  // Start

  StartWithAPair();
  ClickThePair();
  ASSERT_EQ(p.game.history.MoveCount, 1);
  Undo(p);
  // One wave for the click and one for the Undo.
  const std::vector<std::string> clicks{Media("pin.wav"), Media("pin.wav")};
  EXPECT_EQ(desktop.wavesPlayed, clicks);
}

TEST_F(SoundActionsTest, WithSoundOffNothingSoundsAndTheCheckSwitchesIt) {
  StartWithAPair();
  EXPECT_FALSE(IsMenuChecked(p, cmd::Sound));
  ClickThePair();
  EXPECT_TRUE(desktop.wavesPlayed.empty());
  OnCommand(p, cmd::Sound);
  EXPECT_TRUE(IsMenuChecked(p, cmd::Sound));
  PlayEventSound(p, SoundEvent::Message);
  EXPECT_EQ(desktop.wavesPlayed, std::vector<std::string>{Media("ding.wav")});
  OnCommand(p, cmd::Sound);
  PlayEventSound(p, SoundEvent::Message);
  // The count is still 1: with the mark off again, the second Message adds no wave.
  EXPECT_EQ(desktop.wavesPlayed.size(), 1u);
}

TEST_F(SoundActionsTest, AFileThatCannotBePlayedIsReportedAndBgmGoesOff) {
  StartUp(p);
  // Set after StartUp, so that the Start sound is not in the list checked below.
  SetMenuCheck(p, cmd::Sound, true);
  desktop.musicOpens = false;  // not a MIDI file
  desktop.openFileAnswers.push_back("/m/picture.bmp");
  OnCommand(p, cmd::Bgm);
  ASSERT_EQ(desktop.messageBoxes.size(), 1u);
  EXPECT_EQ(desktop.messageBoxes[0].text, "MIDIファイルを再生できません");
  EXPECT_EQ(desktop.messageBoxes[0].caption, "Kotari32-Error");
  EXPECT_EQ(desktop.messageBoxes[0].kind, MessageBoxKind::Ok);
  EXPECT_EQ(desktop.wavesPlayed, std::vector<std::string>{Media("ding.wav")});  // the Message sound
  EXPECT_FALSE(IsMenuChecked(p, cmd::Bgm));
  EXPECT_EQ(desktop.fileDialogsShown.back().filterPattern, "*.mid;*.rmi");

  // Opened but unplayable: closed again, the same message.
  desktop.musicOpens = true;
  // The file opens this time and fails at play, so the device must be closed again; "close" as the
  // last call shows that it is not left open.
  desktop.musicPlays = false;
  desktop.openFileAnswers.push_back("/m/broken.mid");
  OnCommand(p, cmd::Bgm);
  EXPECT_EQ(desktop.messageBoxes.size(), 2u);
  EXPECT_EQ(desktop.musicCalls.back(), "close");
}

TEST_F(SoundActionsTest, TheMusicLoopsWhileBgmIsOnAndStopsForGood) {
  StartUp(p);
  desktop.openFileAnswers.push_back("/m/tune.mid");
  OnCommand(p, cmd::Bgm);
  EXPECT_EQ(desktop.musicCalls, (std::vector<std::string>{"open /m/tune.mid", "play"}));
  // The fake plays nothing, so the test sets the mode that a finished piece would leave.
  desktop.musicMode = MusicMode::Stopped;  // the piece came to its end
  OnMusicNotify(p);
  EXPECT_EQ(desktop.musicCalls.back(), "play from start");
  EXPECT_EQ(desktop.musicMode, MusicMode::Playing);

  // Minimised: paused where it was; restored: resumed, not started again.
  OnMinimised(p);
  OnMusicNotify(p);  // a notice while paused starts nothing
  OnRestored(p);
  EXPECT_EQ(desktop.musicCalls,
            (std::vector<std::string>{"open /m/tune.mid", "play", "play from start", "pause", "resume"}));

  OnCommand(p, cmd::Bgm);
  EXPECT_EQ(desktop.musicCalls.back(), "close");
  // A late notice after the close must not bring the music back.
  OnMusicNotify(p);
  EXPECT_EQ(desktop.musicCalls.back(), "close");
}

TEST_F(SoundActionsTest, SelectSoundOpensOnceAndPausesOnlyPlayingMusic) {
  StartUp(p);
  desktop.openFileAnswers.push_back("/m/tune.mid");
  OnCommand(p, cmd::Bgm);
  // A running timer and a finished removal imitate an animation under way, which the command has
  // to end before the dialog shows.
  desktop.StartTimer(30);
  p.play.removal = RemovalState::Finished;
  desktop.musicCalls.clear();

  OnCommand(p, cmd::SelectSound);
  const DialogHandle d = desktop.FindDialog(114);
  ASSERT_NE(d, 0);
  EXPECT_TRUE(desktop.dialogs[d].visible);
  EXPECT_FALSE(desktop.timerRunning);
  EXPECT_EQ(p.play.removal, RemovalState::Idle);
  EXPECT_EQ(desktop.musicCalls, std::vector<std::string>{"pause"});
  EXPECT_EQ(desktop.dialogs[d].shown[1036].text, p.shell.startDirectory + "Sound/");

  // A second command must not pause again: one resume follows when the dialog closes.
  OnCommand(p, cmd::SelectSound);
  EXPECT_EQ(desktop.FindDialog(114), d);  // still the one dialog
  EXPECT_EQ(desktop.musicCalls.size(), 1u);
  desktop.SendDialogEvent(d, {DialogEventKind::Command, 2});
  EXPECT_EQ(desktop.musicCalls.back(), "resume");

  // Music that was not playing is not resumed.
  OnCommand(p, cmd::Bgm);  // off
  // Switching Bgm off closes the music; clearing the calls leaves just what the dialog causes.
  desktop.musicCalls.clear();
  OnCommand(p, cmd::SelectSound);
  desktop.SendDialogEvent(desktop.FindDialog(114), {DialogEventKind::Command, 1});
  EXPECT_TRUE(desktop.musicCalls.empty());
  // The handle returns to 0, so the next command can open a new dialog.
  EXPECT_EQ(p.shell.soundDialog, 0);
}

}  // namespace
}  // namespace kotari
