/*
 * Takes settings from a file into a program and back, and checks that the settings survive and
 * that bytes outside the settings sections come through unchanged. A test that saves writes or
 * keeps the settings file, makes the hidden dialogs, loads, changes program state, and then saves
 * directly or through window close, the Exit command or Shutdown. Expected contents come from
 * Fixture() and its named pieces, so a change there moves several tests at once. The last two
 * tests use child processes, because lost rights and competing writers need real processes; the
 * children report by exit code, since a gtest failure recorded in a child would not reach the
 * parent.
 */
#include "app/settings_actions.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/hidden_dialogs.h"
#include "app/menu_marks.h"
#include "app/window_events.h"
#include "persist/settings_file.h"
#include "persist_fixture.h"
#include "records/record_file.h"
#include "support/child_process.h"

namespace kotari {
namespace {

class SettingsActionsTest : public PersistFixture {
 public:
  // The dialogs are made before the load, the same order the tests with a second program keep. A
  // test that wants its own settings must write the file before calling this.
  void Start() {
    CreateHiddenDialogs(p);
    LoadSettings(p);
  }
};

// Everything that is not one of the three settings sections, in the order of the file.
const std::string kRecordsBetween =
    "[16x12(5) HighScore]\r\n\x96\xBC\x91\x4F (26/12/20 05:00:00)=120\r\n\r\n";
// Bare LF, bytes that are not valid UTF-8 and a 5000-character line catch a save that normalises
// line ends, converts text or reads lines into a short buffer.
const std::string kForeign =
    "[Foreign]\nlf only\n\xFF\xFE\x80 bytes\r\nlong=" + std::string(5000, 'L') + "\r\n";
// Without a final line end, this shows that a save adds none after the last foreign line.
const std::string kRecordsAfter = "[Campaign HighScore]\r\nA (26/12/20 05:00:00)=9\r\n; no line end";

// The settings sections are scattered among the other lines, [Sound] near the end, so a save has
// to gather them and still keep the rest in order.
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
  // A registered number is everything after "N1=", with padding, tab and comment bytes, not just
  // its digits.
  EXPECT_EQ(p.records.gameNumbers.registered,
            (std::vector<std::string>{"123            \t\x82\xA0 comment", "-5"}));
  SaveSettings(p);
  // With std::nullopt as the old file, ComposeSettingsFile gives the settings sections alone. The
  // sum therefore also demands that [Sound] moves up ahead of the foreign lines that preceded it
  // in the fixture.
  const std::string written = Read(Ini());
  // The program's state gives back every value read, then the other lines follow unchanged.
  EXPECT_EQ(written, ComposeSettingsFile(ReadSettingsValues(Fixture(), dir), std::nullopt) + kRecordsBetween +
                         kForeign + kRecordsAfter);
  EXPECT_TRUE(desktop.messageBoxes.empty());
  // Another run changes nothing.
  Program again(desktop);
  // The second program loads what the first one wrote. Equal bytes mean that repeated runs add no
  // blank line and move no section.
  again.shell.startDirectory = dir;
  CreateHiddenDialogs(again);
  LoadSettings(again);
  SaveSettings(again);
  EXPECT_EQ(Read(Ini()), written);
}

// A key that a case leaves out is absent from the file, so the program's default applies to it.
// The last argument of check is the start directory.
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
         // 12 is as far from 8 as from 16; the larger size is taken.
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
         // CellSize is not in the file, so this case counts on the default of 32.
         EXPECT_EQ(q.game.geometry.SheetSizeX, 8);
       }},
      {"an empty count reads as 0, then 8", "SheetSizeX=\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         EXPECT_EQ(q.game.geometry.SheetSizeX, 8);
       }},
      {"huge counts stay on the largest board", "SheetSizeX=99999999999\r\nSheetSizeY=4294967296\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         // 4294967296 is 2 to the 32nd and would wrap to 0 in 32 bits, which would end at the
         // smallest board. The result 20 shows that the value is held at the upper limit instead.
         // At 32 pixels, 25 x 20 cells make 800 x 640.
         EXPECT_EQ(q.game.geometry.SheetSizeX, 25);
         EXPECT_EQ(q.game.geometry.SheetSizeY, 20);
       }},
      {"interval 2 gives 5", "AnimIntrvl=2\r\n", "",
       [](const Program& q, const FakePlatform&, const std::string&) {
         EXPECT_EQ(q.shell.animationInterval, 5);
       }},
      {"negative window place reads as 0", "FormTop=-40\r\nFormLeft=-3\r\n", "",
       [](const Program&, const FakePlatform& d, const std::string&) {
         // The place is applied to the desktop's window, so these cases look there and not in the
         // Program.
         EXPECT_EQ(d.window.top, 0);
         EXPECT_EQ(d.window.left, 0);
       }},
      {"a place no desktop shows is cut", "FormLeft=99999999999\r\n", "",
       [](const Program&, const FakePlatform& d, const std::string&) { EXPECT_EQ(d.window.left, 32767); }},
      {"campaign resumed", "Campaign=1\r\nCampaignNo=3\r\nCampaignStage=10\r\nCampaignTane=7\r\n", "",
       [](const Program& q, const FakePlatform& d, const std::string&) {
         // Stage 3 lies within the 10 stages, so the campaign goes on with its seed.
         EXPECT_TRUE(d.menu.IsChecked(cmd::Campaign));
         EXPECT_EQ(q.game.CampaignSeed, 7);
         EXPECT_EQ(q.game.GameNumber, 3);  // the stage in play at exit comes back
       }},
      {"campaign past its stages", "Campaign=1\r\nCampaignNo=12\r\nCampaignStage=10\r\nCampaignTane=7\r\n",
       "",
       [](const Program& q, const FakePlatform& d, const std::string&) {
         // 12 is more than 10, so the campaign is dropped as a whole: the mark is off and the seed
         // 7 is not kept.
         EXPECT_FALSE(d.menu.IsChecked(cmd::Campaign));
         EXPECT_EQ(q.game.CampaignSeed, 0);
       }},
      {"sound folder equal to the start directory", "", "Path=START\r\n",
       [](const Program& q, const FakePlatform&, const std::string& d) {
         // Here d is the start directory, not the fake platform as in the neighbouring cases.
         EXPECT_EQ(q.sound.soundFolder, d + "Sound/");
       }},
      {"other sound folder as written", "", "Path=/snd/x/\r\nSound=1\r\n",
       [](const Program& q, const FakePlatform& d, const std::string&) {
         EXPECT_EQ(q.sound.soundFolder, "/snd/x/");
         EXPECT_TRUE(d.menu.IsChecked(cmd::Sound));
       }},
      {"a bitmap folder named Campaign", "Bitmap=/pics/Campaign/t.bmp\r\nCampaign=0\r\n", "",
       [](const Program&, const FakePlatform& d, const std::string&) {
         // The path holds the word Campaign ahead of the real key, so a lookup that searched for
         // the bare word would land in the Bitmap line.
         EXPECT_FALSE(d.menu.IsChecked(cmd::Campaign));
       }},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.what);
    FakePlatform d;
    Program q(d);
    q.shell.startDirectory = dir;
    std::string sound = c.sound;
    // START becomes the same string as startDirectory, which the equal-folder case depends on.
    if (const size_t at = sound.find("START"); at != std::string::npos) sound.replace(at, 5, dir);
    Write(Ini(), "[system]\r\n" + c.system + "\r\n[Sound]\r\n" + sound);
    LoadSettings(q);
    c.check(q, d, dir);
  }
}

TEST_F(SettingsActionsTest, WindowCloseAndExitBothWriteTheFile) {
  Start();
  p.records.gameNumbers.registered.push_back("77             \t\x82\xA0");
  // The order is left, top, right, bottom: left 200 and top 120 must come back as FormLeft and
  // FormTop.
  desktop.window = {200, 120, 200 + 522, 120 + 500};
  OnClose(p);
  EXPECT_EQ(desktop.quitCode, 0);
  std::string written = Read(Ini());
  EXPECT_NE(written.find("\r\nFormTop=120\r\nFormLeft=200\r\n"), std::string::npos);
  EXPECT_NE(written.find("\r\nN1=77             \t\x82\xA0\r\n"), std::string::npos);

  // With the file gone and the quit code reset, neither result of OnClose can pass for a result of
  // Exit.
  std::filesystem::remove(Ini());
  desktop.quitCode = -1;
  RunCommand(p, cmd::Exit);
  EXPECT_EQ(desktop.quitCode, 0);
  EXPECT_EQ(Read(Ini()), written);
}

// An exit that cannot write leaves the file as it was and tells the player once, after the
// Message sound, though the settings and the changed record store both failed; the exit goes
// on. Each case runs in a child without root's rights, so that file modes count.
TEST_F(SettingsActionsTest, AnExitThatCannotWriteTellsThePlayerOnce) {
  struct Case {
    const char* what;
    std::function<void()> make;  // in the parent
    bool fullDisk;               // the child may write no more than a few bytes
    const char* text;            // nullptr: nothing to tell
  };
  // An unreadable settings file must stop the save even though the folder is writable: the lines
  // to carry over are in it, and a fresh file would lose them.
  const Case cases[] = {
      {"a folder and file it may write", [] {}, false, nullptr},
      {"a read-only folder", [this] { ::chmod(dir.c_str(), 0555); }, false, "一時ファイルが作成できません"},
      {"a settings file it may not read", [this] { ::chmod(Ini().c_str(), 0); }, false,
       "設定を保存できません"},
      {"a full disk", [] {}, true, "設定を保存できません"},
  };
  std::filesystem::create_directory(dir + "Sound");
  Write(dir + "Sound/f.wav", "RIFF");  // the fixture's Message wave
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::chmod(dir.c_str(), 0777);
    Write(Ini(), Fixture());
    ::chmod(Ini().c_str(), 0666);
    FakePlatform d;
    Program q(d);
    q.shell.startDirectory = dir;
    CreateHiddenDialogs(q);
    LoadSettings(q);
    // The fixture names /snd/ as its folder; this points the Message sound at the wave made above.
    q.sound.soundFolder = dir + "Sound/";
    // The changed store gives Shutdown a second thing to write, so a failing case has two failures
    // but may show one message.
    q.records.normalStore.highScores.at(0).name = "NEW";
    q.records.normalStore.modified = true;
    // The obstacle comes after LoadSettings, which needs to read the file.
    c.make();
    // The checks sit inside the child because its changes to q and d stay in its own memory. Codes
    // 100 and 101 mean that the setup failed; 1 to 5 tell which expectation did.
    const int result = RunInChild([&] {
      if (!DropRootRights()) return 100;
      if (c.fullDisk && !FillTheDisk()) return 101;
      Shutdown(q);
      if (d.quitCode != 0) return 1;
      if (!c.text) return d.messageBoxes.empty() ? 0 : 2;
      if (d.messageBoxes.size() != 1) return 3;
      if (d.messageBoxes[0].text != c.text || d.messageBoxes[0].caption != "Kotari32-Error") return 4;
      if (d.wavesPlayed != std::vector<std::string>{dir + "Sound/f.wav"}) return 5;
      return 0;
    });
    ::chmod(dir.c_str(), 0777);
    ::chmod(Ini().c_str(), 0666);
    EXPECT_EQ(result, 0);
    // The modes were restored first, as a file of mode 0 could not be read here without root's
    // rights.
    const std::string after = Read(Ini());
    if (c.text) {
      EXPECT_EQ(after, Fixture());
    } else {
      // Just the name was changed, so the entry keeps the date and score it had after loading.
      EXPECT_NE(after.find("\r\nNEW (96/03/20 00:00:00)=100\r\n"), std::string::npos);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              2);  // Kotari.ini and Sound/, no temporary file
  }
}

// Two games in one folder exit at the same moment, each with its own window place and a new
// record on a board of its own. However their writes fall, the file is whole, holds the
// settings of one of them, and both records.
TEST_F(SettingsActionsTest, TwoGamesExitingTogetherLeaveOneWholeFile) {
  constexpr int kRounds = 20;
  for (int round = 0; round < kRounds; ++round) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directory(dir);
    Write(Ini(), Fixture());
    // The pipe is the starting gate: a child loads its settings, then blocks in read until the
    // parent writes.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> games;
    for (int left : {300, 600}) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        FakePlatform d;
        Program q(d);
        q.shell.startDirectory = dir;
        CreateHiddenDialogs(q);
        LoadSettings(q);
        RecordStore& store = q.records.normalStore;
        // The two games change different boards, so a save that wrote back its old view of the
        // file would lose the other's record.
        LoadRecordTables(store, left == 300 ? "20x15(4)" : "8x6(3)", Ini());
        store.highScores.at(0).name = "P" + std::to_string(left);
        store.modified = true;
        d.window = {left, 50, left + 400, 450};
        char go = 0;
        // _exit ends the child without running the exit handlers and buffer flushes inherited from
        // the test program.
        if (::read(start[0], &go, 1) != 1) ::_exit(2);
        Shutdown(q);
        ::_exit(d.messageBoxes.empty() ? 0 : 1);
      }
      games.push_back(child);
    }
    // One byte for each child; one that has not reached its read yet finds its byte waiting.
    ASSERT_EQ(::write(start[1], "gg", 2), 2);
    for (pid_t g : games) {
      int status = -1;
      ::waitpid(g, &status, 0);
      // Status 0 means a normal exit with code 0, so the Shutdown showed no message box.
      EXPECT_EQ(status, 0);
    }
    ::close(start[0]);
    ::close(start[1]);

    const std::string file = Read(Ini());
    const SettingsValues v = ReadSettingsValues(file, dir);
    EXPECT_TRUE(v.FormLeft == 300 || v.FormLeft == 600) << v.FormLeft;
    // Composing a file from its own values gives it back only if its settings sections are
    // complete and in their place; a torn or doubled section would differ.
    EXPECT_EQ(ComposeSettingsFile(v, file), file);  // whole: the settings first, then the rest
    for (const char* key : {"20x15(4)", "8x6(3)"}) {
      RecordStore back;
      LoadRecordTables(back, key, Ini());
      EXPECT_EQ(back.highScores.at(0).name, key[0] == '2' ? "P300" : "P600") << key;
    }
    EXPECT_NE(file.find(kForeign), std::string::npos);
    // Just the settings file may remain: the folder was made anew this round, so a second entry
    // would be left over from a save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()),
              1);
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace kotari
