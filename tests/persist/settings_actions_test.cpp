/*
 * Runs loading and saving of the settings through a whole Program on a fake platform, with a real
 * ini file in the fixture's folder. Each test puts bytes in that file or changes program state,
 * calls the load, close, exit or shutdown action, then checks state, menu marks, window place or
 * the bytes written. The ini has to exist before LoadSettings, since the load is what carries it
 * into the Program.
 */
#include "app/settings_actions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/commands.h"
#include "app/hidden_dialogs.h"
#include "app/menu_marks.h"
#include "app/window_events.h"
#include "persist/settings_file.h"
#include "persist_fixture.h"

namespace kotari {
namespace {

// Start creates the hidden dialogs before it loads, the order the second Program of the first test
// follows too. A test that wants its own ini must write it before Start.
class SettingsActionsTest : public PersistFixture {
 public:
  void Start() {
    CreateHiddenDialogs(p);
    LoadSettings(p);
  }
};

// Everything that is not one of the three settings sections, in the order of the file.
const std::string kRecordsBetween =
    "[16x12(5) HighScore]\r\n\x96\xBC\x91\x4F (26/12/20 05:00:00)=120\r\n\r\n";
// Mixes LF and CR LF ends, bytes that are no valid UTF-8 and a line of over 5000 bytes, so a
// rewrite that normalises line ends, decodes text or reads into a short buffer would change it.
const std::string kForeign =
    "[Foreign]\nlf only\n\xFF\xFE\x80 bytes\r\nlong=" + std::string(5000, 'L') + "\r\n";
// Has no line end, so it has to stay last wherever it is joined to other text; anything added
// after it would run into its comment line.
const std::string kRecordsAfter = "[Campaign HighScore]\r\nA (26/12/20 05:00:00)=9\r\n; no line end";

// Spreads the three settings sections between foreign blocks. A save gathers the settings at the
// front, so the expected output is not this text again but the settings followed by the three
// other blocks in their old order.
std::string Fixture() {
  return "[system]\r\nSheetSizeX=20\r\nSheetSizeY=15\r\nCellSize=16\r\nCellNo=4\r\nBitmap=(null)\r\n"
         "AnimIntrvl=45\r\nFormTop=33\r\nFormLeft=120\r\nScoreBar=1\r\nToolBar=0\r\nScoreOption=0\r\n"
         "BarOptionAuto=0\r\nBarOptionShift=1\r\nCampaign=0\r\n\r\n" +
         kRecordsBetween + "[Special Number]\r\nN1=123            \t\x82\xA0 comment\r\nN2=-5\r\n\r\n" +
         kForeign +
         "[Sound]\r\nSound=1\r\nBGM=0\r\nPath=/snd/\r\nStart=a.wav\r\nClick=b.wav\r\nScore=c.wav\r\n"
         "HighScore=d.wav\r\nCampaignClear=e.wav\r\nMessage=f.wav\r\nSelect=g.wav\r\nDisappear=h.wav\r\n"
         "MIDI=/m/x.mid\r\n\r\n" +
         kRecordsAfter;
}

TEST_F(SettingsActionsTest, LoadThenSaveKeepsEverySettingAndEveryOtherLine) {
  Write(Ini(), Fixture());
  Start();
  // A registered number is the whole text after the equals sign, with padding, tab and comment
  // bytes; only the line end is dropped.
  EXPECT_EQ(p.records.gameNumbers.registered,
            (std::vector<std::string>{"123            \t\x82\xA0 comment", "-5"}));
  SaveSettings(p);
  const std::string written = Read(Ini());
  // The program's state gives back every value read, then the other lines follow unchanged.
  EXPECT_EQ(written, ComposeSettingsFile(ReadSettingsValues(Fixture(), dir), std::nullopt) + kRecordsBetween +
                         kForeign + kRecordsAfter);
  EXPECT_TRUE(desktop.messageBoxes.empty());
  // Another run changes nothing.
  Program again(desktop);
  // The second Program shares the desktop but gets its settings from the saved file alone. The
  // start directory must be set before the load, because the sound folder is compared with it.
  again.shell.startDirectory = dir;
  CreateHiddenDialogs(again);
  LoadSettings(again);
  SaveSettings(again);
  EXPECT_EQ(Read(Ini()), written);
}

// One ini text and the state it must lead to. A setting not named in system or sound is missing
// from the file, so the load has to fill it in.
struct LoadCase {
  const char* what;
  std::string system;  // lines of [system] after the header
  std::string sound;   // lines of [Sound]
  std::function<void(const Program&, const FakePlatform&, const std::string& dir)> check;
};

TEST_F(SettingsActionsTest, StartsFromWhatTheFileSays) {
  const LoadCase cases[] = {
      {"cell size 12 gives 16", "CellSize=12\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         // 12 lies between 8 and 16, and the larger of the two is expected. The next two cases
         // hold the ends of the range: 0 is raised to 4 and 100 is lowered to 32.
         EXPECT_EQ(q.game.geometry.CellSize, 16);
       }},
      {"cell size 0 gives 4", "CellSize=0\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         EXPECT_EQ(q.game.geometry.CellSize, 4);
       }},
      {"cell size 100 gives 32", "CellSize=100\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         EXPECT_EQ(q.game.geometry.CellSize, 32);
       }},
      {"4 columns of 32 give 8", "SheetSizeX=4\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         EXPECT_EQ(q.game.geometry.SheetSizeX, 8);
       }},
      {"an empty count reads as 0, then 8", "SheetSizeX=\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         EXPECT_EQ(q.game.geometry.SheetSizeX, 8);
       }},
      {"huge counts stay on the largest board", "SheetSizeX=99999999999\r\nSheetSizeY=4294967296\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         // Both counts exceed 32 bits. 4294967296 is 2 to the 32nd, which a wrapping read would
         // turn into 0 and then into the smallest board; the expected 25 by 20 shows that it
         // saturates instead.
         EXPECT_EQ(q.game.geometry.SheetSizeX, 25);
         EXPECT_EQ(q.game.geometry.SheetSizeY, 20);
       }},
      {"interval 2 gives 5", "AnimIntrvl=2\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         EXPECT_EQ(q.shell.animationInterval, 5);
       }},
      {"negative window place reads as 0", "FormTop=-40\r\nFormLeft=-3\r\n", "",
       [](const Program&, const FakePlatform& d, const std::string&) {
         EXPECT_EQ(d.window.top, 0);
         EXPECT_EQ(d.window.left, 0);
       }},
      {"a place no desktop shows is cut", "FormLeft=99999999999\r\n", "",
       [](const Program&, const FakePlatform& d, const std::string&) { EXPECT_EQ(d.window.left, 32767); }},
      {"campaign resumed", "Campaign=1\r\nCampaignNo=3\r\nCampaignStage=10\r\nCampaignTane=7\r\n", "",
       [](const Program& q, const FakePlatform& d, const std::string&) {
         EXPECT_TRUE(d.menu.IsChecked(cmd::Campaign));
         EXPECT_EQ(q.game.CampaignSeed, 7);
         EXPECT_EQ(q.game.GameNumber, 3);  // the stage in play at exit comes back
       }},
      {"campaign past its stages", "Campaign=1\r\nCampaignNo=12\r\nCampaignStage=10\r\nCampaignTane=7\r\n",
       "",
       [](const Program& q, const FakePlatform& d, const std::string&) {
         // Stage 12 of 10 cannot be resumed, so the campaign stays off and the stored seed 7 is
         // not taken over either.
         EXPECT_FALSE(d.menu.IsChecked(cmd::Campaign));
         EXPECT_EQ(q.game.CampaignSeed, 0);
       }},
      {"sound folder equal to the start directory", "", "Path=START\r\n",
       [](const Program& q, const FakePlatform&, const std::string& d) {
         // A path equal to the start directory is replaced by its Sound subfolder, while another
         // path, as in the next case, is used as written.
         EXPECT_EQ(q.sound.soundFolder, d + "Sound/");
       }},
      {"other sound folder as written", "", "Path=/snd/x/\r\nSound=1\r\n",
       [](const Program& q, const FakePlatform& d, const std::string&) {
         EXPECT_EQ(q.sound.soundFolder, "/snd/x/");
         EXPECT_TRUE(d.menu.IsChecked(cmd::Sound));
       }},
      {"a bitmap folder named Campaign", "Bitmap=/pics/Campaign/t.bmp\r\nCampaign=0\r\n", "",
       [](const Program&, const FakePlatform& d, const std::string&) {
         EXPECT_FALSE(d.menu.IsChecked(cmd::Campaign));
       }},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A new platform and Program for each case, so no menu mark or window place set by one case
    // can satisfy the next.
    FakePlatform d;
    Program q(d);
    q.shell.startDirectory = dir;
    std::string sound = c.sound;
    // The start directory is known only at run time, so the five letters of START in the case text
    // are swapped for it here.
    if (const size_t at = sound.find("START"); at != std::string::npos) sound.replace(at, 5, dir);
    Write(Ini(), "[system]\r\n" + c.system + "\r\n[Sound]\r\n" + sound);
    LoadSettings(q);
    c.check(q, d, dir);
  }
}

TEST_F(SettingsActionsTest, WindowCloseAndExitBothWriteTheFile) {
  Start();
  p.records.gameNumbers.registered.push_back("77             \t\x82\xA0");
  // The first two numbers are left and top, so FormLeft=200 and FormTop=120 are expected in the
  // file.
  desktop.window = {200, 120, 200 + 522, 120 + 500};
  OnClose(p);
  EXPECT_EQ(desktop.quitCode, 0);
  std::string written = Read(Ini());
  EXPECT_NE(written.find("\r\nFormTop=120\r\nFormLeft=200\r\n"), std::string::npos);
  EXPECT_NE(written.find("\r\nN1=77             \t\x82\xA0\r\n"), std::string::npos);

  // Without the removal and the reset to -1, the file and quit code left by OnClose would satisfy
  // the checks below even if Exit did nothing.
  std::filesystem::remove(Ini());
  desktop.quitCode = -1;
  RunCommand(p, cmd::Exit);
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_EQ(Read(Ini()), written);
}

TEST_F(SettingsActionsTest, TemporaryFileThatCannotBeCreatedIsReportedAndTheOldFileKept) {
  Write(Ini(), Fixture());
  Start();
  std::filesystem::create_directory(dir + "Kotari.tmp");
  Shutdown(p);
  // ASSERT rather than EXPECT, because the next lines index the first box and must not run on an
  // empty list.
  ASSERT_EQ(desktop.messageBoxes.size(), 1u);
  EXPECT_EQ(desktop.messageBoxes[0].text, "一時ファイルが作成できません");
  EXPECT_EQ(desktop.messageBoxes[0].caption, "Kotari32-Error");
  EXPECT_EQ(Read(Ini()), Fixture());
  EXPECT_EQ(desktop.quitCode, 0);  // the exit goes on
}

}  // namespace
}  // namespace kotari
