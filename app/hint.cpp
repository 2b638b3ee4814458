#include "app/hint.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "app/hover.h"
#include "app/keyboard_play.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "app/window_events.h"
#include "engine/board_limits.h"
#include "engine/move_flow.h"
#include "graphics/board_drawing.h"
#include "resources/command_ids.h"
#include "solver/search.h"

namespace kotari {
namespace {

using Clock = std::chrono::steady_clock;

// The longest search, and how long its best line must stand unbettered to be taken as the
// answer: the beam doubles its width from run to run, so a line that outlasts this has
// mostly seen off the next wider runs as well.
constexpr double kHintSeconds = 3;
constexpr double kHintHeldSeconds = 0.75;

std::vector<std::uint8_t> PositionOf(const Program& p) {
  return solver::CellsOf(p.game.board, solver::ShapeOf(p.game.geometry, p.game.kind));
}

void Drop(Program& p) {
  HintState& hint = p.hint;
  if (!hint.active) return;
  if (hint.cancel) *hint.cancel = true;
  ++hint.generation;
  hint.active = false;
  hint.final = false;
  p.platform.ShowTip(0, 0, "");
}

// On the window thread: the best line so far starts at (column, row) and ends at `score`;
// `final` when the search has ended.
void ShowFound(Program& p, std::uint64_t generation, int column, int row, std::int64_t score, bool final) {
  HintState& hint = p.hint;
  if (generation != hint.generation || !hint.active || !HintAllowed(p)) return;
  if (PositionOf(p) != hint.board) return;  // UpdateHint drops it at the end of this message
  if (hint.final) return;                   // a late report of a line the answer has beaten
  hint.final = final;
  GameState& game = p.game;
  if (game.board.at(column, row) <= 31) SelectGroupAt(p, column, row);
  PutCursorAt(p, column, row);
  const Selection& s = game.selection;
  const int cell = CellPixels(game);
  SetScoreBarText(p, 5, std::to_string(s.size));
  p.platform.ShowTip(kBoardLeft + (s.right + 1) * cell, BoardTop(p) + s.top * cell, HintTip(score, final));
}

// What the search and its watcher share: when the best line was last bettered, whether the
// search has ended, and whether the watcher ended it.
struct Watch {
  std::mutex mutex;
  std::condition_variable changed;
  Clock::time_point began = Clock::now(), bettered = began;
  bool ended = false, done = false;
};

// On the watcher's thread: cancels the search once HintSearchDone says it has searched enough.
void WatchSearch(Watch& watch, std::atomic<bool>& cancel) {
  auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  auto after = [](Clock::time_point t, double s) {
    return t + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
  };
  std::unique_lock lock(watch.mutex);
  while (!watch.ended && !cancel) {
    const Clock::time_point now = Clock::now();
    if (HintSearchDone(seconds(now - watch.began), seconds(now - watch.bettered))) {
      watch.done = true;
      cancel = true;
      return;
    }
    watch.changed.wait_until(
        lock, std::min(after(watch.bettered, kHintHeldSeconds), after(watch.began, kHintSeconds)));
  }
}

// On the search's thread: tells `report` of every better line and, unless the search was
// cancelled from outside, of the answer at its end.
void Search(const solver::Shape& shape, const std::vector<std::uint8_t>& cells, solver::SearchOptions options,
            Watch& watch, std::atomic<bool>& cancel,
            const std::function<void(const solver::Line&, bool)>& report) {
  options.cancel = &cancel;
  options.onImprove = [&](const solver::Line& line) {
    {
      std::lock_guard lock(watch.mutex);
      watch.bettered = Clock::now();
    }
    report(line, false);
  };
  const solver::Line answer = solver::Solve(shape, cells, options);
  bool final = false;
  {
    std::lock_guard lock(watch.mutex);
    watch.ended = true;
    final = watch.done || !cancel;
  }
  watch.changed.notify_all();
  if (final && answer.complete) report(answer, true);
}

}  // namespace

int HintThreads(unsigned cores) { return std::max(1, static_cast<int>(cores / 2)); }

bool HintSearchDone(double elapsed, double held) {
  return elapsed >= kHintSeconds || held >= kHintHeldSeconds;
}

std::string HintTip(long long score, bool final) {
  return final ? "Best final score: " + std::to_string(score) + " (final)"
               : "Best final score so far: " + std::to_string(score);
}

bool HintAllowed(const Program& p) {
  const GameState& game = p.game;
  if (game.kind == GameKind::None || !p.graphics.hasTileBitmap) return false;
  if (game.GameOver || p.play.removal != RemovalState::Idle) return false;
  if (IsMenuChecked(p, cmd::Campaign)) return false;
  return !IsGameOver(game);
}

void EndHint(Program& p) { Drop(p); }

void StartHint(Program& p) {
  if (!HintAllowed(p)) return;
  HintState& hint = p.hint;
  Drop(p);
  hint.Stop();  // the search before, already cancelled, ends at once
  hint.board = PositionOf(p);
  hint.active = true;
  hint.final = false;
  const std::uint64_t generation = ++hint.generation;
  hint.cancel = std::make_shared<std::atomic<bool>>(false);

  const solver::Shape shape = solver::ShapeOf(p.game.geometry, p.game.kind);
  const std::int64_t scoreSoFar = static_cast<std::int64_t>(p.game.score);
  solver::SearchOptions options;
  options.seconds = kHintSeconds;
  options.threads = HintThreads(std::thread::hardware_concurrency());
  Platform& desktop = p.platform;
  Program* program = &p;
  auto report = [&desktop, program, generation, scoreSoFar](const solver::Line& line, bool final) {
    if (line.moves.empty()) return;
    const solver::Move first = line.moves.front();
    const std::int64_t score = scoreSoFar + line.score;
    desktop.PostTask([program, generation, first, score, final] {
      OnPostedTask(*program,
                   [&](Program& q) { ShowFound(q, generation, first.column, first.row, score, final); });
    });
  };
  auto watch = std::make_shared<Watch>();
  hint.worker = std::thread([shape, cells = hint.board, options, watch, cancel = hint.cancel, report] {
    Search(shape, cells, options, *watch, *cancel, report);
  });
  hint.watcher = std::thread([watch, cancel = hint.cancel] { WatchSearch(*watch, *cancel); });
}

void UpdateHint(Program& p) {
  HintState& hint = p.hint;
  if (hint.active && (!HintAllowed(p) || PositionOf(p) != hint.board)) Drop(p);
  const int enabled = HintAllowed(p) ? 1 : 0;
  if (enabled != hint.enabled) {
    hint.enabled = enabled;
    EnableMenuItem(p, cmd::Hint, enabled != 0);
  }
}

}  // namespace kotari
