// Loading and saving pairs through a real settings file in a temporary folder, changed pairs
// waiting in memory while the file cannot be written, and the rewrite surviving a kill at any
// moment.

#include "records/record_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "persist/settings_file.h"
#include "records/game_numbers.h"
#include "records/record_name.h"
#include "support/child_process.h"

namespace kotari {
namespace {

namespace fs = std::filesystem;

class RecordFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kotari-records-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    ini = dir + "/Kotari.ini";
  }
  void TearDown() override {
    chmod(dir.c_str(), 0700);
    fs::remove_all(dir);
  }
  void Write(const std::string& bytes) { std::ofstream(ini, std::ios::binary) << bytes; }
  std::string Read() {
    std::ifstream in(ini, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string dir, ini;
};

TEST_F(RecordFileTest, PairsComeBackAsWrittenAfterOtherKeys) {
  Write("[system]\r\nCellNo=5\r\n\r\n");
  RecordStore s;
  EXPECT_TRUE(LoadRecordTables(s, "16x12(5)", ini));
  EXPECT_FALSE(LoadRecordTables(s, "16x12(5)", ini));  // same key: nothing read
  ASSERT_EQ(s.highScores.size(), 10u);
  s.highScores[0] = {"Bob", "(96/04/17 10:44:55)", 500};
  s.modified = true;

  // Leaving the key writes the pair; the other pair starts from its defaults.
  EXPECT_TRUE(LoadRecordTables(s, "8x6(5)", ini));
  EXPECT_FALSE(s.modified);
  EXPECT_EQ(s.highScores[0].name, "AAA");
  EXPECT_EQ(Read().substr(0, 38), "[system]\r\nCellNo=5\r\n\r\n[S16x12(5)]\r\nBob");

  EXPECT_TRUE(LoadRecordTables(s, "16x12(5)", ini));
  EXPECT_EQ(s.highScores[0].name, "Bob");
  EXPECT_EQ(s.highScores[0].value, 500);
  EXPECT_EQ(s.highScores[1].name, "BBB");
}

TEST_F(RecordFileTest, NoFileGivesDefaultsAndSavingCreatesOneWithOnlyThePair) {
  RecordStore s;
  LoadRecordTables(s, "16x12(5)", ini);
  EXPECT_EQ(s.rests.size(), 10u);
  EXPECT_TRUE(SaveRecordTables(s, ini));  // not modified: nothing to do
  EXPECT_FALSE(fs::exists(ini));

  s.rests = {{"Bob", "(96/04/17 10:44:55)", 0}};
  s.modified = true;
  EXPECT_TRUE(SaveRecordTables(s, ini));
  EXPECT_FALSE(s.modified);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // no temporary file
  const std::string written = Read();
  EXPECT_EQ(written.substr(0, 13), "[S16x12(5)]\r\n");
  EXPECT_NE(written.find("[C16x12(5)]\r\nBob (96/04/17 10:44:55)=0\r\n\r\n"), std::string::npos);
}

// Typed names and comments that hold header text or " (...)=N", through the exits and starts
// of three runs on disk: every table and number comes back as entered, and each write keeps
// every other byte.
TEST_F(RecordFileTest, TypedHeaderTextAndScoresInNamesLoseNothingOnDisk) {
  // Run 1 on 16x12(5), with three registered numbers; exit writes the settings, then the pair.
  SettingsValues settings;
  settings.Path = dir + "/";
  settings.specialNumbers = {RegisteredNumberLine("33", "third"), RegisteredNumberLine("22", "see [S8x6(3)]"),
                             RegisteredNumberLine("11", "first")};
  RecordStore big;
  LoadRecordTables(big, "16x12(5)", ini);
  const std::string stamp = "(26/12/20 19:16:50)";
  big.highScores = {{RecordNameFromTyped("z[S8x6(3)]"), stamp, 120},
                    {RecordNameFromTyped("x (y)=999"), stamp, 110}};
  big.rests = {{RecordNameFromTyped("z[S8x6(3)]"), stamp, 4}};
  big.modified = true;
  ASSERT_EQ(WriteSettingsFile(ini, settings), SettingsWriteResult::Written);
  ASSERT_TRUE(SaveRecordTables(big, ini));
  const std::string run1 = Read();

  // Run 2 on 8x6(3): its tables are the defaults; a record there adds only its pair.
  auto bytes = ReadSettingsFile(ini);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(ReadSettingsValues(*bytes, dir + "/").specialNumbers, settings.specialNumbers);
  RecordStore small;
  LoadRecordTables(small, "8x6(3)", ini);
  EXPECT_EQ(small.highScores[0].name, "AAA");
  EXPECT_EQ(small.highScores.size(), 10u);
  small.highScores.insert(small.highScores.begin(), {"me", stamp, 50});
  small.highScores.pop_back();
  small.modified = true;
  ASSERT_EQ(WriteSettingsFile(ini, settings), SettingsWriteResult::Written);
  EXPECT_EQ(Read(), run1);
  ASSERT_TRUE(SaveRecordTables(small, ini));
  const std::string run2 = Read();
  EXPECT_EQ(run2, run1 + RecordSectionText("[S8x6(3)]", small.highScores, 0) +
                      RecordSectionText("[C8x6(3)]", small.rests, 0));

  // Run 3: 16x12(5) reads back as entered; writing it again moves only its pair, and a second
  // write changes no byte.
  RecordStore again;
  LoadRecordTables(again, "16x12(5)", ini);
  ASSERT_EQ(again.highScores.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(again.highScores[i].name, big.highScores[i].name);
    EXPECT_EQ(again.highScores[i].stamp, stamp);
    EXPECT_EQ(again.highScores[i].value, big.highScores[i].value);
  }
  ASSERT_EQ(again.rests.size(), 1u);
  EXPECT_EQ(again.rests[0].value, 4);
  again.modified = true;
  ASSERT_TRUE(SaveRecordTables(again, ini));
  const std::string run3 = Read();
  EXPECT_EQ(run3, RewriteRecordSections(run2, again));
  again.modified = true;
  ASSERT_TRUE(SaveRecordTables(again, ini));
  EXPECT_EQ(Read(), run3);
  bytes = ReadSettingsFile(ini);
  EXPECT_EQ(ReadSettingsValues(*bytes, dir + "/").specialNumbers, settings.specialNumbers);
}

TEST_F(RecordFileTest, AFailedSaveLeavesTheFileAndKeepsTheStoreModified) {
  Write("[system]\r\nkeep me\r\n");
  RecordStore s;
  LoadRecordTables(s, "16x12(5)", ini);
  s.modified = true;

  // No folder for the temporary file.
  const std::string nowhere = dir + "/missing/Kotari.ini";
  EXPECT_FALSE(SaveRecordTables(s, nowhere));
  EXPECT_TRUE(s.modified);

  // A folder in the settings file's place is no file to start afresh.
  const std::string folder = dir + "/sub/Kotari.ini";
  fs::create_directories(folder);
  EXPECT_FALSE(SaveRecordTables(s, folder));
  EXPECT_TRUE(s.modified);
  EXPECT_TRUE(fs::is_directory(folder));

  if (geteuid() != 0) {
    // A settings file that is there but cannot be read is not started afresh either.
    chmod(ini.c_str(), 0200);
    EXPECT_FALSE(SaveRecordTables(s, ini));
    EXPECT_TRUE(s.modified);
    chmod(ini.c_str(), 0600);
    // The folder refuses the temporary file: the old file stays.
    chmod(dir.c_str(), 0500);
    EXPECT_FALSE(SaveRecordTables(s, ini));
    chmod(dir.c_str(), 0700);
    EXPECT_EQ(Read(), "[system]\r\nkeep me\r\n");
  }

  // The next save tries again and succeeds.
  EXPECT_TRUE(SaveRecordTables(s, ini));
  EXPECT_FALSE(s.modified);
  EXPECT_TRUE(Read().starts_with("[system]\r\nkeep me\r\n[S16x12(5)]\r\nAAA"));
}

// A changed pair that cannot be written stays in memory, across changes of the board, until a
// write succeeds.
TEST_F(RecordFileTest, APairThatCannotBeWrittenWaitsForTheNextSave) {
  fs::create_directory(ini);  // no regular file to rewrite
  RecordStore s;
  LoadRecordTables(s, "16x12(5)", ini);
  s.highScores.insert(s.highScores.begin(), {"MINE", "(26/12/20 10:00:00)", 12345});
  s.highScores.pop_back();
  s.modified = true;

  // The board changes: the write fails, the pair waits, the new one starts from its defaults.
  EXPECT_TRUE(LoadRecordTables(s, "8x6(3)", ini));
  EXPECT_EQ(s.highScores.at(0).name, "AAA");
  EXPECT_FALSE(s.modified);
  s.rests.at(0) = {"ALSO", "(26/12/20 10:05:00)", 1};
  s.modified = true;

  // Back to the first board: its pair comes from memory, still to be written.
  EXPECT_TRUE(LoadRecordTables(s, "16x12(5)", ini));
  EXPECT_EQ(s.highScores.at(0).name, "MINE");
  EXPECT_EQ(s.highScores.size(), 10u);
  EXPECT_TRUE(s.modified);
  EXPECT_FALSE(SaveRecordTables(s, ini));
  EXPECT_TRUE(fs::is_directory(ini));

  // Once the file can be written, both pairs go out in one rewrite.
  fs::remove(ini);
  Write("[system]\r\nSheetSizeX=10\r\n\r\n");
  EXPECT_TRUE(SaveRecordTables(s, ini));
  EXPECT_FALSE(s.modified);
  EXPECT_TRUE(s.unsaved.empty());
  const std::string written = Read();
  EXPECT_TRUE(written.starts_with("[system]\r\nSheetSizeX=10\r\n\r\n[S8x6(3)]\r\n")) << written;
  EXPECT_NE(written.find("[C8x6(3)]\r\nALSO (26/12/20 10:05:00)=1\r\n"), std::string::npos);
  EXPECT_NE(written.find("[S16x12(5)]\r\nMINE (26/12/20 10:00:00)=12345\r\nAAA"), std::string::npos);
  RecordStore again;
  LoadRecordTables(again, "8x6(3)", ini);
  EXPECT_EQ(again.rests.at(0).name, "ALSO");
}

// Run without root's rights, so that the file's mode counts: its tables show the defaults,
// a record made on them is not written over the file, and it waits when the board changes.
TEST_F(RecordFileTest, AFileItsUserMayNotReadIsNotStartedAfresh) {
  const std::string kept =
      "[system]\r\nSheetSizeX=10\r\n\r\n[S10x12(5)]\r\nMINE (96/03/20 00:00:00)=12345\r\n\r\n";
  Write(kept);
  chmod(dir.c_str(), 0777);
  chmod(ini.c_str(), 0);
  const int result = RunInChild([&] {
    if (!DropRootRights()) return 10;
    RecordStore s;
    LoadRecordTables(s, "10x12(5)", ini);
    if (s.highScores.at(0).name != "AAA") return 1;
    s.highScores.at(0).name = "NEW";
    s.modified = true;
    if (SaveRecordTables(s, ini) || !s.modified) return 2;
    LoadRecordTables(s, "8x6(5)", ini);
    if (s.unsaved.size() != 1 || s.unsaved[0].highScores.at(0).name != "NEW") return 3;
    return 0;
  });
  EXPECT_EQ(result, 0);
  chmod(ini.c_str(), 0600);
  EXPECT_EQ(Read(), kept);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// A child rewrites the file again and again, alternating between two pairs; it is killed at
// random moments. Whatever the moment, the file must be one of the two whole files.
TEST_F(RecordFileTest, AKillDuringTheRewriteLeavesTheOldOrTheNewFile) {
  const std::string others = "[system]\r\nSheetSizeX=16\r\n\r\n[Sound]\r\nSound=1\r\n\r\n";
  RecordStore a, b;
  a.key = b.key = "16x12(5)";
  a.highScores = {{"Old", "(96/04/17 10:44:55)", 1}};
  b.highScores = {{"New", "(96/04/17 10:44:55)", 2}};
  for (int i = 0; i < 200; ++i)
    b.rests.push_back({"Filler" + std::to_string(i), "(96/04/17 10:44:55)", 1.0 * i});
  const std::string fileA = RewriteRecordSections(others, a);
  const std::string fileB = RewriteRecordSections(fileA, b);
  ASSERT_EQ(RewriteRecordSections(fileB, a), fileA);

  std::mt19937 random(20261220);
  const int kKills = 300;
  int lost = 0, duringWrite = 0;
  for (int k = 0; k < kKills; ++k) {
    Write(fileA);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (bool toB = true;; toB = !toB) {
        RecordStore& s = toB ? b : a;
        s.modified = true;
        SaveRecordTables(s, ini);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A temporary file left by the kill (under a name of its own) shows it landed in a write.
    bool leftover = false;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
      if (e.path() != ini) leftover = fs::remove(e.path());
    duringWrite += leftover;
    const std::string now = Read();
    if (now != fileA && now != fileB) ++lost;
  }
  std::printf("rewrite crash test: %d kills, %d during a write (temporary file left), %d lost files\n",
              kKills, duringWrite, lost);
  RecordProperty("kills", kKills);
  RecordProperty("killsDuringWrite", duringWrite);
  RecordProperty("lost", lost);
  EXPECT_EQ(lost, 0);
  EXPECT_GT(duringWrite, 0) << "no kill landed inside a write; the test proves nothing";
}

}  // namespace
}  // namespace kotari
