/*
 * Checks the settings file first as text, then on disk. ComposeSettingsFile turns values and an
 * optional old text into a new file, and ReadSettingsValues turns the text back into values, so
 * many tests send values through both. The disk tests take their expected bytes from
 * ComposeSettingsFile and look at what WriteSettingsFile adds: results for failures, links,
 * leftover files and a process killed in the middle of a save. A change to the composed format
 * therefore shows in the literal texts of the first test, while the disk tests follow it.
 */
#include "persist/settings_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "support/child_process.h"

namespace kotari {
namespace {

namespace fs = std::filesystem;

// Values unlike every default, with the traps of the readers: a bitmap path holding
// "Campaign" and "Sound", one wave for High Score and another for Score Check.
SettingsValues Played() {
  SettingsValues v;
  v.SheetSizeX = 20;
  v.SheetSizeY = 15;
  v.CellSize = 16;
  v.CellNo = 4;
  v.Bitmap = "/home/p/Campaign/Sound/\x8A\x47.bmp";
  v.AnimIntrvl = 45;
  v.FormTop = 33;
  v.FormLeft = 120;
  v.ScoreBar = 0;
  v.ToolBar = 1;
  // Only the Auto flag is stored in the values; the file also gets BarOptionShift, written as its
  // opposite.
  v.BarOptionAuto = 0;
  // Must be 1 for the campaign values below to reach the file at all.
  v.Campaign = 1;
  v.CampaignNo = 3;
  v.CampaignRest = 8;
  v.CampaignStage = 12;
  v.CampaignTane = 7;
  v.ScoreSum = 123456789;
  v.RestSum = 42;
  v.specialNumbers = {"12345          \t\x82\xA0 comment", "-7", "B"};
  v.Sound = 1;
  v.BGM = 1;
  v.Path = "/snd/";
  // Eight names for the eight wave keys, no two alike, so a pair swapped between writer and reader
  // shows up.
  v.waves = {"s.wav", "c.wav", "high.wav", "check.wav", "clear.wav", "m.wav", "sel.wav", "dis.wav"};
  v.MIDI = "/music/a b.mid";
  return v;
}

// Compares field by field with EXPECT, so one run reports each field that differs. A field added
// to SettingsValues has to be added here too, or losing it would go unnoticed.
void ExpectSameValues(const SettingsValues& a, const SettingsValues& b) {
  EXPECT_EQ(a.SheetSizeX, b.SheetSizeX);
  EXPECT_EQ(a.SheetSizeY, b.SheetSizeY);
  EXPECT_EQ(a.CellSize, b.CellSize);
  EXPECT_EQ(a.CellNo, b.CellNo);
  EXPECT_EQ(a.Bitmap, b.Bitmap);
  EXPECT_EQ(a.AnimIntrvl, b.AnimIntrvl);
  EXPECT_EQ(a.FormTop, b.FormTop);
  EXPECT_EQ(a.FormLeft, b.FormLeft);
  EXPECT_EQ(a.ScoreBar, b.ScoreBar);
  EXPECT_EQ(a.ToolBar, b.ToolBar);
  EXPECT_EQ(a.BarOptionAuto, b.BarOptionAuto);
  EXPECT_EQ(a.Campaign, b.Campaign);
  EXPECT_EQ(a.CampaignNo, b.CampaignNo);
  EXPECT_EQ(a.CampaignRest, b.CampaignRest);
  EXPECT_EQ(a.CampaignStage, b.CampaignStage);
  EXPECT_EQ(a.CampaignTane, b.CampaignTane);
  EXPECT_EQ(a.ScoreSum, b.ScoreSum);
  EXPECT_EQ(a.RestSum, b.RestSum);
  EXPECT_EQ(a.specialNumbers, b.specialNumbers);
  EXPECT_EQ(a.Sound, b.Sound);
  EXPECT_EQ(a.BGM, b.BGM);
  EXPECT_EQ(a.Path, b.Path);
  EXPECT_EQ(a.waves, b.waves);
  EXPECT_EQ(a.MIDI, b.MIDI);
}

TEST(SettingsFile, WritesTheThreeSectionsInTheirOrder) {
  // Path is set by hand because its default is not fixed: the reader fills in the start directory
  // it is given.
  SettingsValues v;
  v.Path = "/start/";
  v.specialNumbers = {"A", "B"};
  // Pins the exact bytes: the order of sections and keys, a blank line after each section,
  // "(null)" for no bitmap, empty waves written as bare keys, and no campaign keys beyond
  // Campaign=0.
  EXPECT_EQ(
      ComposeSettingsFile(v, std::nullopt),
      "[system]\r\nSheetSizeX=16\r\nSheetSizeY=12\r\nCellSize=32\r\nCellNo=5\r\nBitmap=(null)\r\n"
      "AnimIntrvl=30\r\nFormTop=10\r\nFormLeft=10\r\nScoreBar=1\r\nToolBar=1\r\nScoreOption=0\r\n"
      "BarOptionAuto=1\r\nBarOptionShift=0\r\nCampaign=0\r\n\r\n"
      "[Special Number]\r\nN1=A\r\nN2=B\r\n\r\n"
      "[Sound]\r\nSound=0\r\nBGM=0\r\nPath=/start/\r\nStart=tada.wav\r\nClick=pin.wav\r\nScore=tada.wav\r\n"
      "HighScore=tada.wav\r\nCampaignClear=tada.wav\r\nMessage=ding.wav\r\nSelect=\r\nDisappear=\r\nMIDI="
      "\r\n\r\n");

  const std::string campaign = ComposeSettingsFile(Played(), std::nullopt);
  EXPECT_NE(campaign.find("\r\nCampaign=1\r\nCampaignNo=3\r\nCampaignRest=8\r\nCampaignStage=12\r\n"
                          "CampaignTane=7\r\nScoreSum=123456789\r\nRestSum=42\r\n\r\n[Special Number]"),
            std::string::npos);
  EXPECT_NE(campaign.find("BarOptionAuto=0\r\nBarOptionShift=1\r\n"), std::string::npos);
}

TEST(SettingsFile, ValuesComeBackAfterAnyNumberOfRewrites) {
  SettingsValues v = Played();
  std::string file = ComposeSettingsFile(v, std::nullopt);
  for (int run = 0; run < 3; ++run) {
    const SettingsValues back = ReadSettingsValues(file, "/start/");
    ExpectSameValues(back, v);
    // From here on the old text already holds the three sections. They have to be replaced, not
    // added to, or the file would grow with each run.
    file = ComposeSettingsFile(back, file);
  }
  // Eleven registered numbers are all written; ten come back.
  v.specialNumbers.clear();
  for (int i = 1; i <= 11; ++i) v.specialNumbers.push_back("n" + std::to_string(i));
  file = ComposeSettingsFile(v, std::nullopt);
  EXPECT_NE(file.find("N11=n11\r\n"), std::string::npos);
  const SettingsValues back = ReadSettingsValues(file, "/start/");
  ASSERT_EQ(back.specialNumbers.size(), 10u);
  EXPECT_EQ(back.specialNumbers.back(), "n10");
  // Campaign off: its values are not written and read back as defaults.
  v.Campaign = 0;
  // v still holds CampaignNo 3 and ScoreSum 123456789, so the zeros below show that these were
  // left out of the file.
  const SettingsValues off = ReadSettingsValues(ComposeSettingsFile(v, std::nullopt), "/start/");
  EXPECT_EQ(off.CampaignNo, 0);
  EXPECT_EQ(off.CampaignTane, 0);
  EXPECT_EQ(off.ScoreSum, 0);
}

TEST(SettingsFile, MissingFileGivesDefaults) {
  const SettingsValues v = ReadSettingsValues(std::nullopt, "/start/");
  SettingsValues expected;
  expected.Path = "/start/";
  ExpectSameValues(v, expected);
}

TEST(SettingsFile, KeepsEveryOtherLineByteForByte) {
  const std::string longLine = "Name1=" + std::string(5000, '\x82') + "\r\n";
  const std::string before = "[16x12x5]\r\nScore1=100\r\nName1=\x96\xBC\x91\x4F\r\n";  // between the settings
  const std::string foreign = "[Foreign]\nlf only line\n\xFF\xFE\x00 binary\r\n" + longLine;
  const std::string after = "[Campaign 16x12x5]\r\nScore1=9\r\n; no line end";
  // Holds [Sound] twice, once right after [Special Number] and once after the foreign block. Both
  // copies must go, each up to the next header that is not a settings section, with the blank
  // lines inside them.
  const std::string old = "[system]\r\nCellSize=8\r\n\r\n" + before +
                          "[Special Number]\r\nN1=x\r\n[Sound]\r\n" + "Sound=1\r\n\r\n" +
                          std::string(foreign.data(), foreign.size()) + "[Sound]\r\nBGM=1\r\n" + after;
  const SettingsValues v = Played();
  const std::string written = ComposeSettingsFile(v, old);
  const std::string sections = ComposeSettingsFile(v, std::nullopt);
  // The settings come first and the kept blocks follow in their old order. CellSize=8 and BGM=1 of
  // the old text leave no trace; the values in v win.
  EXPECT_EQ(written, sections + before + foreign + after);

  struct Case {
    const char* what;
    std::string old;
    // What must follow the new settings sections once the old ones are cut out.
    std::string kept;
  };
  // In the case with mixed line ends, "[Sound]\n1" is dropped up to [R], "[system]\r\n2" up to
  // [Q], and the final [Special Number] goes although no line end follows it; [R] and [Q] remain.
  const Case cases[] = {
      {"last line is a settings header", "[R]\r\nA=1\r\n[Sound]", "[R]\r\nA=1\r\n"},
      // A header is a line of its own; header text in another line starts no skipped block.
      {"header with more after it", "[system] old\r\nX=1\r\n[R]\r\n", "[system] old\r\nX=1\r\n[R]\r\n"},
      {"header text inside a line", "[R]\r\nx[Sound] (s)=1\r\nN1=see [system]\r\nY\r\n",
       "[R]\r\nx[Sound] (s)=1\r\nN1=see [system]\r\nY\r\n"},
      {"header line with CR LF, LF or nothing", "[Sound]\n1\r\n[R]\r\n[system]\r\n2\r\n[Q]\n[Special Number]",
       "[R]\r\n[Q]\n"},
      {"settings sections in a row", "[Sound]\r\n[system]\r\nX=1\r\n[R]\r\nY\r\n", "[R]\r\nY\r\n"},
      {"a near name is another section", "[systems]\r\nX=1\r\n", "[systems]\r\nX=1\r\n"},
      {"lines before any section", "free\r\n[Sound]\r\nX\r\n", "free\r\n"},
      {"empty file", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ComposeSettingsFile(v, c.old), sections + c.kept) << c.what;
}

// Values holding key names, header text or the next key, and record lines that begin like keys:
// every value comes back as written, and a second rewrite changes no byte.
TEST(SettingsFile, ValuesHoldingKeysAndHeadersComeBack) {
  // Record lines whose names look like settings. "CampaignNo=3 (...)" starts like a key but stands
  // outside [system], and "[Sound] (...)=4" is no header because more text follows the bracket.
  const std::string records =
      "[S16x12(5)]\r\nCampaignNo=3 (26/12/20 19:16:50)=1\r\nN4=forged (26/12/20 19:16:50)=2\r\n"
      "Click=x (26/12/20 19:16:50)=3\r\n\r\n[C16x12(5)]\r\n[Sound] (26/12/20 19:16:50)=4\r\n\r\n";
  struct Case {
    const char* what;
    std::function<void(SettingsValues&)> set;
  };
  const Case cases[] = {
      {"folder named after a wave key",
       [](SettingsValues& v) { v.Path = "/home/me/Click sounds/", v.waves[1] = "b.wav"; }},
      {"folder holding Start", [](SettingsValues& v) { v.Path = "/home/me/Start/", v.waves[0] = "s.wav"; }},
      {"wave named after a later key",
       [](SettingsValues& v) { v.waves[0] = "Click.wav", v.waves[1] = "b.wav"; }},
      {"folder holding MIDI", [](SettingsValues& v) { v.Path = "/MIDI/Message/", v.MIDI = "m.mid"; }},
      {"comment holding the next key",
       [](SettingsValues& v) {
         // N1's comment names N2 and N3's comment holds its own key again, so a search for the key
         // anywhere in the text would stop at the wrong place.
         v.specialNumbers = {"100            \tsee N2", "200", "300            \tN3=x"};
       }},
      {"comments holding headers",
       [](SettingsValues& v) {
         // The third value is a complete header, but in the file it follows "N3=", so it never
         // forms a line of its own.
         v.specialNumbers = {"11             \tsee [S16x12(5)]", "22\t[Sound]", "[system]"};
       }},
      {"tile path holding headers and keys",
       [](SettingsValues& v) { v.Bitmap = "/[Sound]/Path=/[system]/Campaign=1"; }},
      {"campaign off: record lines are no campaign keys", [](SettingsValues& v) { v.Campaign = 0; }},
  };
  for (const Case& c : cases) {
    SettingsValues v;
    v.Bitmap = "/t.bmp";
    v.Path = "/start/";
    c.set(v);
    const std::string file = ComposeSettingsFile(v, records);
    const SettingsValues back = ReadSettingsValues(file, "/start/");
    SCOPED_TRACE(c.what);
    ExpectSameValues(back, v);
    // Composing from the values just read, with the file itself as the old text, has to give the
    // same bytes, so records neither move nor multiply.
    EXPECT_EQ(ComposeSettingsFile(back, file), file);
  }
}

TEST(SettingsFile, ValueLineBreaksCannotBreakTheFile) {
  SettingsValues v;
  // The value is cut at its first line break. Written whole, it would put a record section with a
  // made-up score into the file.
  v.Bitmap = "/a.bmp\r\n[16x12x5]\r\nScore1=999";
  v.specialNumbers = {"1\nN2=forged"};
  const std::string file = ComposeSettingsFile(v, std::nullopt);
  EXPECT_NE(file.find("Bitmap=/a.bmp\r\nAnimIntrvl"), std::string::npos);
  EXPECT_EQ(file.find("[16x12x5]"), std::string::npos);
  // A single number comes back: the text after the line feed did not become a second entry.
  EXPECT_EQ(ReadSettingsValues(file, "/").specialNumbers, std::vector<std::string>{"1"});
}

class SettingsFileOnDisk : public ::testing::Test {
 public:
  SettingsFileOnDisk() {
    // mkdtemp replaces the six X characters in place, so the pattern must be a writable string
    // ending in them.
    std::string pattern = (fs::temp_directory_path() / "kotari-sf-XXXXXX").string();
    dir = std::string(mkdtemp(pattern.data())) + "/";
    ini = dir + "Kotari.ini";
  }
  ~SettingsFileOnDisk() override { fs::remove_all(dir); }
  // Binary mode keeps CR LF and high bytes as they are. A file that cannot be opened reads as an
  // empty string, so a missing file looks like an empty one here.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const std::string& path, const std::string& bytes) {
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file when
    // Write returns.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::string dir;
  std::string ini;
};

TEST_F(SettingsFileOnDisk, RewritesAndKeepsTheRecords) {
  // A missing file gives no value at all, which is different from an empty text.
  EXPECT_FALSE(ReadSettingsFile(ini).has_value());
  const SettingsValues v = Played();
  ASSERT_EQ(WriteSettingsFile(ini, v), SettingsWriteResult::Written);
  EXPECT_EQ(Read(ini), ComposeSettingsFile(v, std::nullopt));

  Write(ini, "[R]\r\nA=1\r\n[system]\r\nCellSize=8\r\n");
  ASSERT_EQ(WriteSettingsFile(ini, v), SettingsWriteResult::Written);
  EXPECT_EQ(Read(ini), ComposeSettingsFile(v, std::nullopt) + "[R]\r\nA=1\r\n");
  EXPECT_EQ(ReadSettingsFile(ini), Read(ini));
  // Counts the folder's entries: the ini alone makes 1, and a temporary file left behind would
  // make 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary file
}

// Each failure leaves the old file as it was; the ones that need a user without root's rights
// run in a child that gives them up.
TEST_F(SettingsFileOnDisk, FailuresLeaveTheOldFile) {
  const std::string old = "[S10x12(5)]\r\nMINE (96/03/20 00:00:00)=12345\r\n\r\n";
  struct Case {
    const char* what;
    // Runs in the parent, before the child drops its rights, and spoils the folder or file that
    // was just set up.
    std::function<void()> make;
    SettingsWriteResult result;
  };
  const Case cases[] = {
      {"a read-only folder", [&] { ::chmod(dir.c_str(), 0555); }, SettingsWriteResult::TempNotCreated},
      {"a file its user may not read",
       [&] {
         ::chmod(dir.c_str(), 0777);
         ::chmod(ini.c_str(), 0);
       },
       SettingsWriteResult::NotWritten},
      {"a pipe",
       [&] {
         // A plain open of a pipe for reading waits for a writer. The expected result is a
         // refusal, so the call has to return without waiting.
         fs::remove(ini);
         ASSERT_EQ(::mkfifo(ini.c_str(), 0666), 0);
       },
       SettingsWriteResult::NotWritten},
      {"a folder of the old temporary file's name", [&] { fs::create_directory(dir + "Kotari.tmp"); },
       SettingsWriteResult::Written},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::chmod(dir.c_str(), 0777);
    // The case before may have left a pipe under this name, and opening it for writing would block
    // with no reader. The folder is made writable first, since removing needs that.
    fs::remove_all(ini);
    Write(ini, old);
    ::chmod(ini.c_str(), 0644);
    c.make();
    const int result = RunInChild([&] {
      // Root passes over permission bits, so the modes set above would stop nothing. 100 marks a
      // child that kept its rights and makes the comparison below fail.
      if (!DropRootRights()) return 100;
      return static_cast<int>(WriteSettingsFile(ini, Played()));
    });
    ::chmod(dir.c_str(), 0777);
    EXPECT_EQ(result, static_cast<int>(c.result));
    if (c.result == SettingsWriteResult::Written) {
      EXPECT_EQ(Read(ini), ComposeSettingsFile(Played(), old));
      continue;
    }
    struct stat st {};
    // lstat looks at the name without opening it, so a pipe can be told from a regular file before
    // anything tries to read it.
    ASSERT_EQ(::lstat(ini.c_str(), &st), 0);
    // Only a regular file is read back: its mode may still be 0 and is restored first, while
    // reading the pipe would block.
    if (S_ISREG(st.st_mode)) {
      ::chmod(ini.c_str(), 0644);
      EXPECT_EQ(Read(ini), old);
    } else {
      EXPECT_TRUE(S_ISFIFO(st.st_mode));
    }
  }
}

// A settings file behind a link: the file the link points at gets the new settings and keeps
// its records, and the link stays.
TEST_F(SettingsFileOnDisk, ALinkedFileIsWrittenWhereItIs) {
  fs::create_directories(dir + "dotfiles");
  const std::string real = dir + "dotfiles/kotari.ini";
  const std::string records = "[S10x12(5)]\r\nMINE (96/03/20 00:00:00)=12345\r\n\r\n";
  Write(real, "[system]\r\nSheetSizeX=10\r\n\r\n" + records);
  // The target is relative, so it counts from the link's own folder and not from the working
  // directory of the test.
  fs::create_symlink("dotfiles/kotari.ini", ini);
  ASSERT_EQ(WriteSettingsFile(ini, Played()), SettingsWriteResult::Written);
  // Renaming a new file over the ini path would replace the link with a plain file and leave the
  // real one stale.
  EXPECT_TRUE(fs::is_symlink(ini));
  EXPECT_EQ(fs::read_symlink(ini), "dotfiles/kotari.ini");
  EXPECT_EQ(Read(real), ComposeSettingsFile(Played(), records));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir + "dotfiles"), fs::directory_iterator()), 1);
}

// A child rewrites the file over and over and is killed at random moments; after every kill
// the file is the old or the new one, whole.
TEST_F(SettingsFileOnDisk, KilledWhileSavingLeavesAWholeFile) {
  SettingsValues a = Played(), b = Played();
  b.SheetSizeX = 30;
  // Makes the two versions differ in length as well, so a file mixed from both, or cut short,
  // equals neither.
  b.Bitmap = std::string(900, 'b');
  // Record tables large enough that a write takes a while.
  std::string records;
  // 400 tables of about 220 bytes each come to roughly 88,000 bytes.
  for (int i = 0; i < 400; ++i)
    records += "[" + std::to_string(i) + "x12x5]\r\nScore1=" + std::string(200, '7') + "\r\n";
  const std::string fileA = ComposeSettingsFile(a, records);
  const std::string fileB = ComposeSettingsFile(b, fileA);
  // The two texts must turn into each other exactly. Otherwise the child's rewrites would drift to
  // a third text, and a whole file would be counted as a loss.
  ASSERT_EQ(ComposeSettingsFile(a, fileB), fileA);
  Write(ini, fileA);

  std::mt19937 random(12345);
  int kills = 0, losses = 0, rewrites = 0;
  // A fixed count, not a time budget: a loaded or sanitized run kills as often, only slower.
  while (kills < 200) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Starts with the version that is not on disk, so the first write already changes the file.
      // The loop has no end, so the child never returns into the test code and only the kill stops
      // it.
      for (bool useB = Read(ini) == fileA;; useB = !useB) WriteSettingsFile(ini, useB ? b : a);
    }
    // Waits 0 to 2999 microseconds. The seed is fixed, so the waits repeat from run to run, though
    // the point a write has reached does not.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, so nothing can write while the file is read below, and no
    // dead processes pile up over 200 rounds.
    waitpid(child, &status, 0);
    ++kills;
    const std::string now = Read(ini);
    if (now != fileA && now != fileB) ++losses;
    // Printed but not checked: it shows how often the second version was found, which depends on
    // the machine's timing.
    if (now == fileB) ++rewrites;
  }
  RecordProperty("kills", kills);
  RecordProperty("losses", losses);
  std::printf("kills %d, losses %d, files left as the second version %d\n", kills, losses, rewrites);
  EXPECT_EQ(losses, 0);
}

}  // namespace
}  // namespace kotari
