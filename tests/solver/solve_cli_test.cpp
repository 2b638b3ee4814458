// kotari32-cli solve: its line, fed to the play command, gives the score and rest it printed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tools/cli_path.h"

namespace {

using kotari::CliPath;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Whether the process has its own SIGINT handler (the caught-signal mask in /proc).
bool CatchesInterrupt(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGINT - 1)) & 1;
  return false;
}

class SolveCli : public ::testing::Test {
 protected:
  void SetUp() override {
    cli_ = CliPath();
    if (cli_.empty()) GTEST_SKIP() << "KOTARI_CLI is not set";
    dir_ = std::filesystem::temp_directory_path() /
           ("kotari_solve_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }

  // Runs the tool with `args`; its output goes to `name`.
  int Run(const std::string& args, const std::string& name) {
    const std::string command = "'" + cli_ + "' " + args + " >'" + (dir_ / name).string() + "' 2>'" +
                                (dir_ / (name + ".err")).string() + "'";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  std::string Out(const std::string& name) { return ReadAll(dir_ / name); }

  std::string cli_;
  std::filesystem::path dir_;
};

// The "# score S rest R" line at the end of a solve.
bool ScoreLine(const std::string& text, long long& score, int& rest) {
  const auto at = text.rfind("# score ");
  return at != std::string::npos &&
         std::sscanf(text.c_str() + at, "# score %lld rest %d", &score, &rest) == 2;
}

TEST_F(SolveCli, LinesReplayToTheScorePrinted) {
  struct Case {
    const char* board;
    const char* scoring;
    const char* method = "";  // the default
  };
  const Case cases[] = {
      {"--number 7", "game"},
      {"--number 7 --size 20x15 --cell 16 --colours 4", "standard"},
      {"--number -12 --kind path", "game"},
      {"--number 3 --kind path --size 25x20 --cell 16", "standard"},
      {"--number 99 --size 200x160 --cell 4", "standard"},
      {"--number 5 --size 200x160 --cell 4 --kind path", "game"},
      {"--number 7", "standard", " --method nested"},
      {"--number 7 --size 20x15 --cell 16 --colours 4", "game", " --method both"},
      {"--number 99 --size 40x30 --cell 16", "game", " --method nested --level 2"},
      {"--number 99 --size 200x160 --cell 4", "game", " --method nested"},
      {"--number -12 --kind path", "standard", " --method nested"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.board) + " " + k.scoring + k.method);
    ASSERT_EQ(Run(std::string("solve ") + k.board + " --seconds 0.15 --scoring " + k.scoring + k.method,
                  "line.txt"),
              0)
        << Out("line.txt.err");
    long long score = -1;
    int rest = -1;
    ASSERT_TRUE(ScoreLine(Out("line.txt"), score, rest)) << Out("line.txt");
    ASSERT_EQ(
        Run(std::string("play ") + k.board + " --summary --moves '" + (dir_ / "line.txt").string() + "'",
            "summary.txt"),
        0)
        << Out("summary.txt.err");
    int moves = 0, furthest = 0, left = -1, over = -1;
    double played = -1;
    ASSERT_EQ(std::sscanf(Out("summary.txt").c_str(), "moves %d furthest %d score %lf rest %d gameover %d",
                          &moves, &furthest, &played, &left, &over),
              5)
        << Out("summary.txt");
    const long long bonus = std::string(k.scoring) == "standard" && left == 0 ? 1000 : 0;
    EXPECT_EQ(static_cast<long long>(played) + bonus, score);
    EXPECT_EQ(left, rest);
    EXPECT_EQ(over, 1);
  }
}

TEST_F(SolveCli, OneSeedOneThreadOneLine) {
  // A capped beam, or a nested search of a given number of runs, is a fixed amount of work;
  // a seed and the threads fix the rest.
  for (const char* work :
       {" --threads 1 --width 4", " --threads 2 --method nested --level 2 --iterations 10 --runs 2"}) {
    const std::string args = std::string("solve --number 21 --size 10x8 --seconds 60 --seed 5") + work;
    ASSERT_EQ(Run(args, "a.txt"), 0) << work;
    ASSERT_EQ(Run(args, "b.txt"), 0) << work;
    EXPECT_EQ(Out("a.txt"), Out("b.txt")) << work;
    long long score = -1;
    int rest = -1;
    EXPECT_TRUE(ScoreLine(Out("a.txt"), score, rest)) << work;
  }
}

TEST_F(SolveCli, InterruptPrintsTheBestLineSoFar) {
  const std::string out = (dir_ / "line.txt").string();
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    std::freopen(out.c_str(), "w", stdout);
    ::execl(cli_.c_str(), cli_.c_str(), "solve", "--number", "8", "--seconds", "100", nullptr);
    ::_exit(127);
  }
  // Before its handler is in place a SIGINT would kill the tool: wait for the handler (a
  // started sanitizer build on a busy machine may take seconds), then let the search begin.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!CatchesInterrupt(child) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!CatchesInterrupt(child)) {
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    FAIL() << "the tool never set its SIGINT handler";
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const auto start = std::chrono::steady_clock::now();
  ::kill(child, SIGINT);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(took).count(), 2000);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  long long score = -1;
  int rest = -1;
  EXPECT_TRUE(ScoreLine(Out("line.txt"), score, rest)) << Out("line.txt");
  EXPECT_GT(score, 0);
}

TEST_F(SolveCli, SavedGameBoardsOfBothKinds) {
  // 16 x 12 cells of 32: one big group of 1s over a row of 2s, and the path twin of it.
  auto write = [&](const std::string& name, char fill, char bottom, const char* score) {
    std::string text = "(null)\r\n32\r\n" + std::string(score) + "\r\n";
    for (int r = 0; r < 12; ++r) text += std::string(16, r == 11 ? bottom : fill) + "\r\n";
    std::ofstream(dir_ / name, std::ios::binary) << text;
    return (dir_ / name).string();
  };
  const std::string cluster = write("cluster.pzl", '1', '2', "5");
  ASSERT_EQ(Run("solve --board '" + cluster + "' --seconds 0.2", "line.txt"), 0) << Out("line.txt.err");
  long long score = -1;
  int rest = -1;
  ASSERT_TRUE(ScoreLine(Out("line.txt"), score, rest));
  EXPECT_EQ(score, 5 + 174 * 174 + 14 * 14);  // 176 ones, then the 16 twos, on top of 5
  EXPECT_EQ(rest, 0);

  // Pieces with arms left and right (12) join along each row; the rows never join.
  const std::string path = write("path.pzl", 'c', 'c', "0");
  ASSERT_EQ(Run("solve --board '" + path + "' --seconds 0.2 --scoring standard", "path.txt"), 0)
      << Out("path.txt.err");
  ASSERT_TRUE(ScoreLine(Out("path.txt"), score, rest));
  EXPECT_EQ(score, 12 * 14 * 14 + 1000);
  EXPECT_EQ(Run("solve --board '" + path + "' --kind cluster --seconds 0.2", "one.txt"), 0);
  ASSERT_TRUE(ScoreLine(Out("one.txt"), score, rest));
  EXPECT_EQ(score, 190 * 190);  // as colours, the whole board is one group

  EXPECT_EQ(Run("solve --board '" + (dir_ / "none.pzl").string() + "'", "none.txt"), 2);
  EXPECT_EQ(Run("solve --board '" + write("bad.pzl", 'x', 'x', "0") + "'", "bad.txt"), 2);
}

TEST_F(SolveCli, ATestSetIsScoredTheStandardWayUnlessTold) {
  // One board cleared in one move of four, one without a move.
  std::ofstream(dir_ / "set.txt", std::ios::binary) << "0 0\n0 0\n\n0 1\n1 0\n";
  const std::string set = "solve --set '" + (dir_ / "set.txt").string() + "' --threads 1 --width 4";
  const std::string cleared =
      "board 1 score 1004 rest 0 moves 1\nboard 2 score 0 rest 4 moves 0\n# total 1004\n";
  ASSERT_EQ(Run(set, "default.txt"), 0) << Out("default.txt.err");
  EXPECT_EQ(Out("default.txt"), cleared);
  ASSERT_EQ(Run(set + " --scoring standard", "standard.txt"), 0);
  EXPECT_EQ(Out("standard.txt"), cleared);
  ASSERT_EQ(Run(set + " --scoring game", "game.txt"), 0);
  EXPECT_EQ(Out("game.txt"), "board 1 score 4 rest 0 moves 1\nboard 2 score 0 rest 4 moves 0\n# total 4\n");
}

TEST_F(SolveCli, BadArgumentsFailWithOneLine) {
  for (const char* args :
       {"solve --number 1 --scoring best", "solve --number 1 --seconds -1", "solve --seconds 1",
        "solve --number 1 --threads x", "solve --number 1 --width 0", "solve --number 1 --searches -1",
        "solve --set /nonexistent/set.txt", "solve --number 1 --method best", "solve --number 1 --level 0",
        "solve --number 1 --iterations 0", "solve --number 1 --runs 0", "solve --number 1 --code shape",
        "solve --number 1 --round x"}) {
    EXPECT_EQ(Run(args, "out.txt"), 2) << args;
    const std::string err = Out("out.txt.err");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << args << ": " << err;
  }
}

}  // namespace
