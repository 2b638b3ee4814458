/*
 * These tests check what the program holds when its start directory does not exist, so that the
 * values seen are the built-in defaults. A fixture runs LoadSettings on a program attached to a
 * fake desktop, and the tests then compare menu marks, bar visibility, window position and stored
 * values. Shutdown is run on the same loaded state. Each test gets a fixture of its own, so
 * changes made by one do not reach the next.
 */
#include <gtest/gtest.h>

#include "app/menu_marks.h"
#include "app/program.h"
#include "app/settings_actions.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

class SettingsDefaultsTest : public ::testing::Test {
 public:
  SettingsDefaultsTest() : p(desktop) {
    // This has to come before LoadSettings: the sound folder expected below is this directory
    // followed by "Sound/".
    p.shell.startDirectory = "/nonexistent-kotari-start/";
    LoadSettings(p);
  }
  // Keep this above p: members are built in declaration order, and p is constructed from desktop.
  FakePlatform desktop;
  Program p;
};

TEST_F(SettingsDefaultsTest, MenuMarksAndBars) {
  const MenuModel& m = desktop.menu;
  EXPECT_TRUE(m.IsChecked(cmd::ToolBar));
  EXPECT_TRUE(m.IsChecked(cmd::ScoreBar));
  EXPECT_TRUE(desktop.toolBarVisible);
  EXPECT_TRUE(desktop.scoreBarVisible);
  EXPECT_FALSE(m.IsSubmenuEnabled(kOptionMenuPosition, kBarOptionPosition));
  EXPECT_FALSE(m.IsChecked(cmd::BarAuto));
  EXPECT_FALSE(m.IsChecked(cmd::BarShift));
  EXPECT_TRUE(m.IsChecked(cmd::CellNormal));
  EXPECT_TRUE(m.IsChecked(cmd::Colours5));
  for (int id : {cmd::CellSmall, cmd::CellVerySmall, cmd::CellMicro, cmd::Colours3, cmd::Colours4, cmd::Bgm,
                 cmd::Sound, cmd::Campaign})
    EXPECT_FALSE(m.IsChecked(id)) << id;
}

TEST_F(SettingsDefaultsTest, Values) {
  EXPECT_EQ(p.game.geometry.CellSize, 32);
  EXPECT_EQ(p.game.geometry.SheetSizeX, 16);
  EXPECT_EQ(p.game.geometry.SheetSizeY, 12);
  EXPECT_EQ(p.game.geometry.CellNo, 5);
  EXPECT_TRUE(desktop.menu.IsChecked(cmd::SheetNormal));
  EXPECT_EQ(p.shell.animationInterval, 30);
  EXPECT_EQ(p.sound.MusicPath, "");
  EXPECT_EQ(p.sound.soundFolder, "/nonexistent-kotari-start/Sound/");
  const std::array<std::string, 8> waves{"tada.wav", "pin.wav",  "tada.wav", "tada.wav",
                                         "tada.wav", "ding.wav", "",         ""};
  EXPECT_EQ(p.sound.waveNames, waves);
  EXPECT_EQ(p.records.campaign.cap, 5);
  EXPECT_EQ(p.records.campaign.stageCount, 10);
  EXPECT_EQ(p.game.CampaignSeed, 0);
  EXPECT_EQ(p.records.campaign.scoreSum, 0);
  EXPECT_EQ(p.records.campaign.restSum, 0);
  EXPECT_EQ(desktop.window.left, 10);
  EXPECT_EQ(desktop.window.top, 10);
}

TEST_F(SettingsDefaultsTest, ShutdownStopsTimerAndPostsQuit) {
  // Both flags are raised by hand so that the checks after Shutdown cannot pass just because no
  // timer ever ran.
  desktop.timerRunning = true;
  p.graphics.timerRunning = true;
  Shutdown(p);
  EXPECT_FALSE(desktop.timerRunning);
  EXPECT_FALSE(p.graphics.timerRunning);
  EXPECT_EQ(desktop.quitCode, 0);
}

}  // namespace
}  // namespace kotari
