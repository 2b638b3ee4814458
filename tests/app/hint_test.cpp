// The Hint command on the fake desktop, whose posted tasks the test runs as the window thread
// would: the search's share of the machine and its end, the keyboard cursor on the hinted
// group, and the drop on a move, Undo, a new game or an arrow key.

#include "app/hint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "app/layout.h"
#include "app/program.h"
#include "app/window_events.h"
#include "resources/command_ids.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

using Clock = std::chrono::steady_clock;

// Threads of this process now.
int ThreadsNow() {
  int n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// The fake desktop with a window thread: posted tasks wait until RunTasks, tips are kept.
class HintDesktop : public FakePlatform {
 public:
  void PostTask(std::function<void()> task) override {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  void ShowTip(int x, int y, const std::string& text) override {
    tip = text;
    tipX = x;
    tipY = y;
  }
  // Runs the posted tasks until `done` holds or `seconds` have passed; the most threads this
  // process had meanwhile go to `mostThreads`.
  bool RunTasksUntil(const std::function<bool()>& done, double seconds = 10) {
    const Clock::time_point until =
        Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    while (!done()) {
      mostThreads = std::max(mostThreads, ThreadsNow());
      if (Clock::now() > until) return false;
      std::deque<std::function<void()>> tasks;
      {
        std::lock_guard lock(mutex_);
        tasks.swap(tasks_);
      }
      if (tasks.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      for (auto& task : tasks) task();
    }
    return true;
  }
  void RunTasks() {
    RunTasksUntil([] { return false; }, 0.05);
  }

  std::string tip;
  int tipX = 0, tipY = 0;
  int mostThreads = 0;

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> tasks_;
};

class HintTest : public ::testing::Test {
 public:
  HintTest() : p(desktop) {
    p.shell.startDirectory = "/tmp/kotari-start/";
    StartUp(p);
  }
  ~HintTest() override { p.hint.Stop(); }

  bool Final() const { return desktop.tip.find("(final)") != std::string::npos; }
  // A board of no group but two, in the top row, so that nothing falls into their place: the
  // trio (4, 0) to (6, 0) and the pair (10, 0)-(11, 0); in the path game, pieces whose arms meet
  // there and nowhere else.
  void SetBoard(GameKind kind) {
    GameState& game = p.game;
    game.kind = kind;
    game.geometry.CellNo = kind == GameKind::Path ? 15 : 5;
    const bool path = kind == GameKind::Path;
    for (int c = 0; c < 16; ++c)
      for (int r = 0; r < 12; ++r)
        game.board.at(c, r) = static_cast<std::uint8_t>(path ? 4 : 1 + (c + r) % 2);  // 4: an arm right
    const std::uint8_t left = path ? 4 : 3, middle = path ? 12 : 3, right = path ? 8 : 3;
    game.board.at(4, 0) = left;
    game.board.at(5, 0) = middle;
    game.board.at(6, 0) = right;
    game.board.at(10, 0) = 4;
    game.board.at(11, 0) = path ? 8 : 4;
    game.selection = {};
    game.history.MoveCount = game.history.FurthestMove = 0;
    game.GameOver = 0;
    game.score = 0;
    OnActivate(p, true);  // a message: the command catches up
  }
  // Presses Hint and runs the window thread until the answer is final.
  void HintUntilFinal() {
    OnCommand(p, cmd::Hint);
    ASSERT_TRUE(p.hint.active);
    ASSERT_TRUE(desktop.RunTasksUntil([&] { return Final(); })) << desktop.tip;
  }

  HintDesktop desktop;
  Program p;
};

TEST(HintRules, HalfTheCoresAndASearchThatEnds) {
  const std::pair<unsigned, int> threads[] = {{0, 1}, {1, 1},  {2, 1},  {3, 1},
                                              {8, 4}, {15, 7}, {16, 8}, {64, 32}};
  for (const auto& [cores, expected] : threads) EXPECT_EQ(HintThreads(cores), expected) << cores;
  struct Case {
    double elapsed, held;
    bool done;
  };
  const Case cases[] = {
      {0.01, 0.01, false}, {0.5, 0.5, false}, {1.0, 0.74, false}, {1.0, 0.75, true},
      {2.9, 0.2, false},   {3.0, 0.0, true},  {30, 0.0, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HintSearchDone(c.elapsed, c.held), c.done) << c.elapsed << " " << c.held;
  EXPECT_EQ(HintTip(1234, false), "Best final score so far: 1234");
  EXPECT_EQ(HintTip(1234, true), "Best final score: 1234 (final)");
}

// A generated 16 x 12 board of five colours, as a player has it: the first answer comes at
// once, the search runs on half the cores and ends by itself, and its end says so.
TEST_F(HintTest, ASearchOnHalfTheCoresThatEndsAndSaysSo) {
  ASSERT_EQ(p.game.geometry.SheetSizeX, 16);
  ASSERT_EQ(p.game.geometry.SheetSizeY, 12);
  // A thread started and ended first: a sanitizer's runtime starts its own with the first one.
  std::thread([] {}).join();
  const int threadsBefore = ThreadsNow();
  const Clock::time_point pressed = Clock::now();
  OnCommand(p, cmd::Hint);
  ASSERT_TRUE(desktop.RunTasksUntil([&] { return !desktop.tip.empty(); }));
  EXPECT_GE(p.game.selection.size, 2);
  ASSERT_TRUE(desktop.RunTasksUntil([&] { return Final(); }, 20)) << desktop.tip;
  const double took = std::chrono::duration<double>(Clock::now() - pressed).count();
  // The search's own threads and the one that watches it, no more.
  EXPECT_LE(desktop.mostThreads - threadsBefore, HintThreads(std::thread::hardware_concurrency()) + 1);
  // At most a few seconds of search (the margin is for a loaded machine).
  EXPECT_LT(took, 8.0);
  const long long score = std::stoll(desktop.tip.substr(std::string("Best final score: ").size()));
  EXPECT_GT(score, 0);
  // The answer stays: nothing is running any more.
  desktop.RunTasks();
  EXPECT_TRUE(Final());
  EXPECT_TRUE(p.hint.active);
  p.hint.Stop();
  // None of the hint's threads is left (a thread the fixture started may have ended meanwhile).
  EXPECT_LE(ThreadsNow(), threadsBefore);
}

// The keyboard takes the hint (the pointer is never moved), in both games; an arrow key moves
// on from the hinted cell and ends the hint.
TEST_F(HintTest, TheKeyboardCursorGoesToTheHintedGroup) {
  for (GameKind kind : {GameKind::Cluster, GameKind::Path}) {
    SCOPED_TRACE(static_cast<int>(kind));
    SetBoard(kind);
    HintUntilFinal();
    EXPECT_EQ(desktop.tip, "Best final score: 1 (final)");
    ASSERT_TRUE(p.cursor.shown);
    const int column = p.cursor.column;
    EXPECT_EQ(p.cursor.row, 0);
    EXPECT_GT(p.game.board.at(column, 0), 31);
    EXPECT_GE(p.game.selection.size, 2);
    OnGameKey(p, GameKey::Remove);
    EXPECT_EQ(p.game.history.MoveCount, 1);
    EXPECT_EQ(p.game.board.at(column, 0), 0);
    EXPECT_FALSE(p.hint.active);
    EXPECT_EQ(desktop.tip, "");

    SetBoard(kind);
    HintUntilFinal();
    const int hinted = p.cursor.column;
    OnGameKey(p, GameKey::Down);
    EXPECT_EQ(p.cursor.column, hinted);
    EXPECT_EQ(p.cursor.row, 1);
    EXPECT_EQ(desktop.tip, "");
    EXPECT_FALSE(p.hint.active);
    EXPECT_LT(p.game.board.at(hinted, 0), 32);  // the hover left the hinted group
    desktop.RunTasks();
    EXPECT_EQ(desktop.tip, "");
  }
}

// Any change of the board cancels the search and hides its tip; nothing it posts later shows.
TEST_F(HintTest, AMoveUndoOrANewGameCancelsTheSearch) {
  struct Case {
    const char* name;
    std::function<void()> before, change;
  };
  const int x = 2 + 10 * 32 + 16, y = BoardTop(p) + 16;  // on the pair
  const Case cases[] = {
      {"move", [] {},
       [&] {
         OnMouseMove(p, x, y, 0);
         OnLeftButtonUp(p, x, y);
       }},
      {"undo",
       [&] {
         OnMouseMove(p, x, y, 0);
         OnLeftButtonUp(p, x, y);
       },
       [&] { OnRightButtonDown(p, 0, 0); }},
      {"new game", [] {}, [&] { OnCommand(p, cmd::New); }},
      {"again", [] {}, [&] { OnCommand(p, cmd::Again); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBoard(GameKind::Cluster);
    c.before();
    OnCommand(p, cmd::Hint);
    ASSERT_TRUE(desktop.RunTasksUntil([&] { return !desktop.tip.empty(); }));
    const auto cancel = p.hint.cancel;
    c.change();
    EXPECT_FALSE(p.hint.active);
    EXPECT_TRUE(cancel->load());
    EXPECT_EQ(desktop.tip, "");
    const Selection shown = p.game.selection;
    desktop.RunTasks();
    EXPECT_EQ(desktop.tip, "");
    EXPECT_EQ(p.game.selection.size, shown.size);
    p.hint.Stop();
  }
}

}  // namespace
}  // namespace kotari
