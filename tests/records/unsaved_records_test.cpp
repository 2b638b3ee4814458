// A changed pair that cannot be written stays in memory, across changes of the board, until a
// write succeeds; a settings file that is there but cannot be read is never started afresh.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "records/record_file.h"
#include "support/child_process.h"

namespace kotari {
namespace {

namespace fs = std::filesystem;

class UnsavedRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/kotari-unsaved-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir = pattern;
    ini = dir + "/Kotari.ini";
  }
  void TearDown() override {
    ::chmod(dir.c_str(), 0700);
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

TEST_F(UnsavedRecordsTest, APairThatCannotBeWrittenWaitsForTheNextSave) {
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
TEST_F(UnsavedRecordsTest, AFileItsUserMayNotReadIsNotStartedAfresh) {
  const std::string kept =
      "[system]\r\nSheetSizeX=10\r\n\r\n[S10x12(5)]\r\nMINE (96/03/20 00:00:00)=12345\r\n\r\n";
  Write(kept);
  ::chmod(dir.c_str(), 0777);
  ::chmod(ini.c_str(), 0);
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
  ::chmod(ini.c_str(), 0600);
  EXPECT_EQ(Read(), kept);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kotari
