#include "persist/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kotari {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 public:
  AtomicFileTest() {
    std::string pattern = (fs::temp_directory_path() / "kotari-af-XXXXXX").string();
    dir = std::string(mkdtemp(pattern.data())) + "/";
    target = dir + "Kotari.ini";
  }
  ~AtomicFileTest() override { fs::remove_all(dir); }

  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::string dir;
  std::string target;
};

TEST_F(AtomicFileTest, ReplacesThroughTheTemporaryFileAndKeepsTheMode) {
  EXPECT_EQ(TemporaryPathFor(target), dir + "Kotari.tmp");
  EXPECT_EQ(TemporaryPathFor("Kotari.ini"), "Kotari.tmp");

  const std::string bytes("[system]\r\n\0\xFF", 12);
  ASSERT_TRUE(ReplaceFileContents(target, bytes).ok());
  EXPECT_EQ(Read(target), bytes);

  // A stale temporary file from an earlier crash is overwritten, a replaced file keeps its mode.
  Write(dir + "Kotari.tmp", std::string(10000, 'x'));
  ::chmod(target.c_str(), 0600);
  ASSERT_TRUE(ReplaceFileContents(target, "new").ok());
  EXPECT_EQ(Read(target), "new");
  EXPECT_FALSE(fs::exists(dir + "Kotari.tmp"));
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AtomicFileTest, TemporaryFileThatCannotBeCreatedLeavesTheOldFile) {
  Write(target, "old");
  fs::create_directory(dir + "Kotari.tmp");  // something that is no file sits in its place
  EXPECT_EQ(ReplaceFileContents(target, "new").error, ReplaceFileError::TempNotCreated);
  EXPECT_EQ(Read(target), "old");
  fs::remove(dir + "Kotari.tmp");

  EXPECT_EQ(ReplaceFileContents(dir + "missing/Kotari.ini", "new").error, ReplaceFileError::TempNotCreated);

  // A link planted as the temporary file is not followed into the file it points at.
  Write(dir + "victim", "victim");
  fs::create_symlink(dir + "victim", dir + "Kotari.tmp");
  EXPECT_EQ(ReplaceFileContents(target, "new").error, ReplaceFileError::TempNotCreated);
  EXPECT_EQ(Read(dir + "victim"), "victim");
  EXPECT_EQ(Read(target), "old");
}

TEST_F(AtomicFileTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
  Write(target, "old");
  // A file size limit makes the write fail part way, as a full disk would.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const ReplaceFileResult r = ReplaceFileContents(target, std::string(100, 'n'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_EQ(r.error, ReplaceFileError::WriteFailed);
  EXPECT_EQ(r.errorNumber, EFBIG);
  EXPECT_EQ(Read(target), "old");
  EXPECT_FALSE(fs::exists(dir + "Kotari.tmp"));
}

TEST_F(AtomicFileTest, FailedRenameLeavesTheTargetAndNoTemporaryFile) {
  fs::create_directory(target);
  Write(target + "/inside", "x");
  EXPECT_EQ(ReplaceFileContents(target, "new").error, ReplaceFileError::RenameFailed);
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_FALSE(fs::exists(dir + "Kotari.tmp"));
}

TEST_F(AtomicFileTest, ReadsWholeFilesUpToTheLimit) {
  const std::string bytes(5000, '\x82');
  Write(dir + "f", bytes);
  Write(dir + "empty", "");
  struct Case {
    std::string path;
    size_t limit;
    ReadFileError error;
  };
  const Case cases[] = {
      {dir + "f", 5000, ReadFileError::None},          {dir + "f", 1 << 20, ReadFileError::None},
      {dir + "f", 4999, ReadFileError::TooLarge},      {dir + "empty", 0, ReadFileError::None},
      {dir + "missing", 100, ReadFileError::NotFound}, {dir, 100, ReadFileError::NotRegular},
      {"/dev/zero", 100, ReadFileError::NotRegular},
  };
  for (const Case& c : cases) {
    const ReadFileResult r = ReadWholeFile(c.path, c.limit);
    EXPECT_EQ(r.error, c.error) << c.path << " " << c.limit;
    if (r.ok())
      EXPECT_EQ(r.bytes, Read(c.path)) << c.path;
    else
      EXPECT_TRUE(r.bytes.empty()) << c.path;
  }
}

TEST_F(AtomicFileTest, PipeIsRefusedWithoutWaitingForAWriter) {
  ASSERT_EQ(::mkfifo((dir + "pipe").c_str(), 0600), 0);
  EXPECT_EQ(ReadWholeFile(dir + "pipe", 100).error, ReadFileError::NotRegular);
}

}  // namespace
}  // namespace kotari
