#include "app/hint.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>

#include "app/hover.h"
#include "app/layout.h"
#include "app/menu_marks.h"
#include "app/program.h"
#include "app/window_events.h"
#include "engine/board_limits.h"
#include "engine/move_flow.h"
#include "resources/command_ids.h"
#include "solver/search.h"

namespace kotari {
namespace {

constexpr double kHintSeconds = 10;

std::vector<std::uint8_t> PositionOf(const Program& p) {
  return solver::CellsOf(p.game.board, solver::ShapeOf(p.game.geometry, p.game.kind));
}

void Drop(Program& p) {
  HintState& hint = p.hint;
  if (!hint.active) return;
  if (hint.cancel) *hint.cancel = true;
  ++hint.generation;
  hint.active = false;
  p.platform.ShowTip(0, 0, "");
}

// On the window thread: the best line so far starts at (column, row) and ends at `score`.
void ShowFound(Program& p, std::uint64_t generation, int column, int row, std::int64_t score) {
  HintState& hint = p.hint;
  if (generation != hint.generation || !hint.active || !HintAllowed(p)) return;
  if (PositionOf(p) != hint.board) return;  // UpdateHint drops it at the end of this message
  GameState& game = p.game;
  if (game.board.at(column, row) <= 31) SelectGroupAt(p, column, row);
  const Selection& s = game.selection;
  const int cell = CellPixels(game);
  p.platform.SetScoreBarText(5, std::to_string(s.size));
  const std::string text = "Best final score so far: " + std::to_string(score);
  p.platform.ShowTip(2 + (s.right + 1) * cell, BoardTop(p) + s.top * cell, text);
}

}  // namespace

bool HintAllowed(const Program& p) {
  const GameState& game = p.game;
  if (game.kind == GameKind::None || !p.graphics.hasTileBitmap) return false;
  if (game.GameOver || game.removal != RemovalState::Idle) return false;
  if (IsMenuChecked(p, cmd::Campaign)) return false;
  return !IsGameOver(game);
}

void StartHint(Program& p) {
  if (!HintAllowed(p)) return;
  HintState& hint = p.hint;
  Drop(p);
  hint.Stop();  // the search before, already cancelled, ends at once
  hint.board = PositionOf(p);
  hint.active = true;
  const std::uint64_t generation = ++hint.generation;
  hint.cancel = std::make_shared<std::atomic<bool>>(false);

  const solver::Shape shape = solver::ShapeOf(p.game.geometry, p.game.kind);
  const std::int64_t scoreSoFar = static_cast<std::int64_t>(p.game.score);
  solver::SearchOptions options;
  options.seconds = kHintSeconds;
  // One core stays for the window.
  options.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 1);
  options.cancel = hint.cancel.get();
  Platform& desktop = p.platform;
  Program* program = &p;
  options.onImprove = [&desktop, program, generation, scoreSoFar](const solver::Line& line) {
    if (line.moves.empty()) return;
    const solver::Move first = line.moves.front();
    const std::int64_t score = scoreSoFar + line.score;
    desktop.PostTask([program, generation, first, score] {
      OnPostedTask(*program, [&](Program& q) { ShowFound(q, generation, first.column, first.row, score); });
    });
  };
  hint.worker = std::thread(
      [shape, cells = hint.board, options, cancel = hint.cancel] { solver::Solve(shape, cells, options); });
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
