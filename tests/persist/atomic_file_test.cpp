#include "persist/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/child_process.h"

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
  ~AtomicFileTest() override {
    ::chmod(dir.c_str(), 0700);
    fs::remove_all(dir);
  }

  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // What stands at `path`, as far as a test can tell it apart: kind, and bytes or link text.
  static std::string Describe(const std::string& path) {
    const fs::file_status s = fs::symlink_status(path);
    switch (s.type()) {
      case fs::file_type::not_found:
        return "nothing";
      case fs::file_type::regular:
        return "file " + Read(path) + " links " + std::to_string(fs::hard_link_count(path));
      case fs::file_type::directory:
        return "folder of " +
               std::to_string(std::distance(fs::directory_iterator(path), fs::directory_iterator()));
      case fs::file_type::symlink:
        return "link to " + fs::read_symlink(path).string();
      case fs::file_type::fifo:
        return "pipe";
      default:
        return "other";
    }
  }
  static std::set<std::string> Entries(const std::string& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
      names.insert(e.path().filename().string());
    return names;
  }
  // Names the temporary file as listed, the last one for every further attempt.
  static TemporaryNamer Names(std::vector<std::string> names) {
    return [names](std::string_view, int attempt) {
      return names[std::min(static_cast<size_t>(attempt), names.size() - 1)];
    };
  }
  static ComposeFile Append(std::string tail) {
    return [tail](std::optional<std::string_view> old) { return std::string(old.value_or("")) + tail; };
  }

  std::string dir;
  std::string target;
};

TEST_F(AtomicFileTest, ReplacesWholeAndKeepsTheMode) {
  const std::string bytes("[system]\r\n\0\xFF", 12);
  ASSERT_TRUE(ReplaceFileContents(target, bytes).ok());
  EXPECT_EQ(Read(target), bytes);

  ::chmod(target.c_str(), 0600);
  ASSERT_TRUE(ReplaceFileContents(target, "new").ok());
  EXPECT_EQ(Read(target), "new");
  EXPECT_EQ(Entries(dir), std::set<std::string>{"Kotari.ini"});  // no temporary file left
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AtomicFileTest, TemporaryNamesAreFreshAndFitAFileName) {
  std::set<std::string> names;
  for (int i = 0; i < 1000; ++i) {
    const std::string name = RandomTemporaryName("Kotari.ini", i);
    ASSERT_EQ(name.size(), std::string("Kotari.ini.abcdef.tmp").size()) << name;
    ASSERT_TRUE(name.starts_with("Kotari.ini.") && name.ends_with(".tmp")) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 1000u);
  EXPECT_LE(RandomTemporaryName(std::string(255, 'n'), 0).size(), 255u);
}

// Whatever stands at a temporary file's name is passed by and left as it was: the rewrite
// neither waits on it, writes into it, nor follows it, and takes the next name.
TEST_F(AtomicFileTest, WhateverStandsAtTheTemporaryNameIsLeftAlone) {
  const std::string other = dir + "other.txt";
  const std::string taken = dir + "Kotari.tmp";
  struct Case {
    const char* what;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"a leftover file", [&] { Write(taken, "leftover"); }},
      {"a folder",
       [&] {
         fs::create_directory(taken);
         Write(taken + "/inside", "x");
       }},
      {"a link to another file", [&] { fs::create_symlink(other, taken); }},
      {"a link to nothing", [&] { fs::create_symlink(dir + "nowhere", taken); }},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(taken.c_str(), 0600), 0); }},
      {"a hard link of another file", [&] { fs::create_hard_link(other, taken); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write(target, "old");
    Write(other, "keep");
    c.make();
    const std::string before = Describe(taken);

    const int result = RunInChild([&] {
      return static_cast<int>(
          RewriteFile(target, 1 << 20, Append("+new"), Names({"Kotari.tmp", "next.tmp"})).error);
    });
    EXPECT_EQ(result, static_cast<int>(ReplaceFileError::None));
    EXPECT_EQ(Read(target), "old+new");
    EXPECT_EQ(Read(other), "keep");
    EXPECT_EQ(Describe(taken), before);
    EXPECT_FALSE(fs::exists(dir + "next.tmp"));

    // When every name is taken the rewrite gives up at once, and nothing changes.
    const int allTaken = RunInChild([&] {
      return static_cast<int>(RewriteFile(target, 1 << 20, Append("+more"), Names({"Kotari.tmp"})).error);
    });
    EXPECT_EQ(allTaken, static_cast<int>(ReplaceFileError::TempNotCreated));
    EXPECT_EQ(Read(target), "old+new");
    EXPECT_EQ(Read(other), "keep");
    EXPECT_EQ(Describe(taken), before);

    // The game's own names never meet it.
    EXPECT_EQ(RunInChild([&] { return static_cast<int>(ReplaceFileContents(target, "fresh").error); }), 0);
    EXPECT_EQ(Read(target), "fresh");
    EXPECT_EQ(Describe(taken), before);
    EXPECT_EQ(Entries(dir), (std::set<std::string>{"Kotari.ini", "Kotari.tmp", "other.txt"}));
    fs::remove_all(taken);
  }
}

// Only a file that is not there is written from nothing. Anything else that cannot be read
// whole is left as it is, and the new contents are never composed.
TEST_F(AtomicFileTest, OnlyAMissingFileStartsFromNothing) {
  struct Case {
    const char* what;
    std::function<void()> make;
    ReplaceFileError error;
    const char* old;  // what the rewrite was given; nullptr: no file
  };
  const Case cases[] = {
      {"no file", [] {}, ReplaceFileError::None, nullptr},
      {"a file", [&] { Write(target, "old"); }, ReplaceFileError::None, "old"},
      {"an empty file", [&] { Write(target, ""); }, ReplaceFileError::None, ""},
      {"a folder", [&] { fs::create_directory(target); }, ReplaceFileError::TargetRefused, nullptr},
      {"a pipe", [&] { ASSERT_EQ(::mkfifo(target.c_str(), 0600), 0); }, ReplaceFileError::TargetRefused,
       nullptr},
      {"a link to a pipe",
       [&] {
         ASSERT_EQ(::mkfifo((dir + "pipe").c_str(), 0600), 0);
         fs::create_symlink("pipe", target);
       },
       ReplaceFileError::TargetRefused, nullptr},
      {"a file over the limit", [&] { Write(target, std::string(101, 'x')); },
       ReplaceFileError::TargetRefused, nullptr},
      {"a loop of links",
       [&] {
         fs::create_symlink("loop", target);
         fs::create_symlink("Kotari.ini", dir + "loop");
       },
       ReplaceFileError::TargetRefused, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directory(dir);
    c.make();
    const std::string before = Describe(target);
    // The child reports the error, and in bit 4 that it was asked to compose, with which old
    // bytes (bit 5: some).
    const int result = RunInChild([&] {
      int given = 0;
      std::string oldBytes;
      const ReplaceFileResult r = RewriteFile(target, 100, [&](std::optional<std::string_view> old) {
        given = 16 | (old ? 32 : 0);
        oldBytes = std::string(old.value_or(""));
        return std::string("new");
      });
      if (c.old && oldBytes != c.old) return 99;
      return static_cast<int>(r.error) | given;
    });
    if (c.error == ReplaceFileError::None) {
      EXPECT_EQ(result, 16 | (c.old ? 32 : 0));
      EXPECT_EQ(Read(target), "new");
    } else {
      EXPECT_EQ(result, static_cast<int>(c.error));
      EXPECT_EQ(Describe(target), before);
    }
    std::set<std::string> left = Entries(dir);
    left.erase("Kotari.ini");
    left.erase("pipe");
    left.erase("loop");
    EXPECT_TRUE(left.empty()) << *left.begin();
  }
}

// A settings file its user may not read: the rewrite, run without root's rights in a folder it
// may write, leaves it as it is, while a readable file beside it is rewritten.
TEST_F(AtomicFileTest, AFileThatCannotBeOpenedIsLeftAsItIs) {
  const std::string kept =
      "[system]\r\nSheetSizeX=10\r\n\r\n[S10x12(5)]\r\nMINE (96/03/20 00:00:00)=12345\r\n\r\n";
  Write(target, kept);
  Write(dir + "readable.ini", "readable");
  ::chmod(dir.c_str(), 0777);
  ::chmod((dir + "readable.ini").c_str(), 0666);
  ::chmod(target.c_str(), 0);
  const int result = RunInChild([&] {
    if (!DropRootRights()) return 10;
    if (::access(dir.c_str(), W_OK | X_OK) != 0) return 11;  // the test folder is out of reach
    if (!RewriteFile(dir + "readable.ini", 100, Append("+new")).ok()) return 12;
    const ReadFileResult read = ReadWholeFile(target, 1 << 20);
    if (read.error != ReadFileError::OpenFailed || read.errorNumber != EACCES) return 13;
    const ReplaceFileResult r = RewriteFile(target, 1 << 20, Append("settings only"));
    if (r.error != ReplaceFileError::TargetRefused || r.errorNumber != EACCES) return 14;
    return 0;
  });
  if (result == 11) GTEST_SKIP() << "the temporary folder cannot be reached without root";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Read(dir + "readable.ini"), "readable+new");
  EXPECT_EQ(Read(target), kept);
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0u);
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"Kotari.ini", "readable.ini"}));
}

// A link is written through: the file at the end of the chain is replaced in its own folder,
// keeps its mode, and every link stays a link.
TEST_F(AtomicFileTest, ALinkIsWrittenThroughAndStays) {
  const std::string conf = dir + "home/conf/";
  fs::create_directories(conf);
  Write(conf + "real.ini", "old");
  ::chmod((conf + "real.ini").c_str(), 0600);
  fs::create_symlink("home/step", target);                 // relative to the link's folder
  fs::create_symlink("conf/real.ini", dir + "home/step");  // relative to its own folder

  ASSERT_TRUE(RewriteFile(target, 1 << 20, Append("+new")).ok());
  EXPECT_EQ(Read(conf + "real.ini"), "old+new");
  EXPECT_EQ(Describe(target), "link to home/step");
  EXPECT_EQ(Describe(dir + "home/step"), "link to conf/real.ini");
  struct stat st {};
  ASSERT_EQ(::stat((conf + "real.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Entries(conf), std::set<std::string>{"real.ini"});
  EXPECT_EQ(Entries(dir), (std::set<std::string>{"Kotari.ini", "home"}));

  // A link to a file not yet made: the file is made where the link points.
  fs::remove(target);
  fs::create_symlink(conf + "first.ini", target);
  ASSERT_TRUE(ReplaceFileContents(target, "first").ok());
  EXPECT_EQ(Read(conf + "first.ini"), "first");
  EXPECT_EQ(Describe(target), "link to " + conf + "first.ini");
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
  EXPECT_EQ(Entries(dir), std::set<std::string>{"Kotari.ini"});

  EXPECT_EQ(ReplaceFileContents(dir + "missing/Kotari.ini", "new").error, ReplaceFileError::TempNotCreated);
}

// Two processes rewrite one file at once, each adding its own lines. Every read on the way sees
// whole lines only, and at the end every line of both is there: neither rewrite was lost.
TEST_F(AtomicFileTest, TwoWritersInOneFolderTakeTurns) {
  constexpr int kRounds = 60;
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> writers;
  for (char who : {'A', 'B'}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      char go = 0;
      if (::read(start[0], &go, 1) != 1) ::_exit(2);
      for (int i = 0; i < kRounds; ++i)
        if (!RewriteFile(target, 1 << 20, Append(std::string(1, who) + std::to_string(1000 + i) + "\n")).ok())
          ::_exit(1);
      ::_exit(0);
    }
    writers.push_back(child);
  }
  ASSERT_EQ(::write(start[1], "gg", 2), 2);
  int reads = 0, torn = 0, running = 2;
  while (running > 0) {
    const ReadFileResult now = ReadWholeFile(target, 1 << 20);
    if (now.ok() && !now.bytes.empty()) {
      ++reads;
      if (now.bytes.back() != '\n' || now.bytes.size() % 6 != 0) ++torn;
    }
    running = 0;
    for (pid_t w : writers) running += ::waitpid(w, nullptr, WNOHANG) == 0;
  }
  ::close(start[0]);
  ::close(start[1]);
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";

  std::string expectedA, expectedB, gotA, gotB;
  for (int i = 0; i < kRounds; ++i) {
    expectedA += "A" + std::to_string(1000 + i) + "\n";
    expectedB += "B" + std::to_string(1000 + i) + "\n";
  }
  std::istringstream lines(Read(target));
  for (std::string line; std::getline(lines, line);) (line[0] == 'A' ? gotA : gotB) += line + "\n";
  EXPECT_EQ(gotA, expectedA);
  EXPECT_EQ(gotB, expectedB);
  EXPECT_EQ(Entries(dir), std::set<std::string>{"Kotari.ini"});
}

TEST_F(AtomicFileTest, ReadsWholeFilesUpToTheLimit) {
  const std::string bytes(5000, '\x82');
  Write(dir + "f", bytes);
  Write(dir + "empty", "");
  fs::create_symlink("f", dir + "link");
  fs::create_symlink("loop", dir + "loop");
  struct Case {
    std::string path;
    size_t limit;
    ReadFileError error;
  };
  const Case cases[] = {
      {dir + "f", 5000, ReadFileError::None},          {dir + "f", 1 << 20, ReadFileError::None},
      {dir + "f", 4999, ReadFileError::TooLarge},      {dir + "empty", 0, ReadFileError::None},
      {dir + "link", 5000, ReadFileError::None},       {dir + "loop", 100, ReadFileError::OpenFailed},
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
