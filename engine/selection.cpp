#include "engine/selection.h"

#include <algorithm>
#include <string>

#include "app/layout.h"
#include "app/menu.h"
#include "app/program.h"
#include "engine/board_limits.h"
#include "engine/history.h"
#include "engine/move_flow.h"
#include "graphics/animation.h"
#include "graphics/board_drawing.h"
#include "records/records.h"

namespace kotari {

namespace {

// Grows the current group from a flagged cell. `joins(from, to, direction)` decides whether
// the neighbour byte `to` belongs with the cell byte `from`; directions use the arm bits. The
// start cell's byte is taken as `startBits`.
template <typename Joins>
void Flood(GameState& game, int column, int row, std::uint8_t startBits, Joins joins) {
  const int columns = BoardColumns(game), rows = BoardRows(game);
  auto& cells = game.board.cells;
  auto& stack = game.floodStack;
  Selection& s = game.selection;
  int depth = 0;
  std::uint8_t from = startBits;
  int c = column, r = row, at = column * kColumnStride + row;
  for (;;) {
    auto visit = [&](int next, std::uint8_t direction) {
      const std::uint8_t to = cells[next];
      if (!joins(from, to, direction)) return false;
      cells[next] = static_cast<std::uint8_t>(to | SelectedFlag);
      ++s.size;
      stack[depth++] = static_cast<std::uint16_t>(next);
      return true;
    };
    if (r > 0 && visit(at - 1, kArmUp)) s.top = std::min(s.top, r - 1);
    if (r < rows - 1 && visit(at + 1, kArmDown)) s.bottom = std::max(s.bottom, r + 1);
    if (c > 0 && visit(at - kColumnStride, kArmLeft)) s.left = std::min(s.left, c - 1);
    if (c < columns - 1 && visit(at + kColumnStride, kArmRight)) s.right = std::max(s.right, c + 1);
    if (depth == 0) break;
    at = stack[--depth];
    c = at / kColumnStride;
    r = at % kColumnStride;
    from = cells[at];
  }
}

constexpr std::uint8_t Opposite(std::uint8_t arm) {
  return arm == kArmUp ? kArmDown : arm == kArmDown ? kArmUp : arm == kArmLeft ? kArmRight : kArmLeft;
}

}  // namespace

void FloodCluster(Program& p, int column, int row, std::uint8_t colour) {
  // Empty cells never join a group, and an empty start has no group to grow.
  if (!OnBoard(p.game, column, row) || (colour & kContentMask) == 0) return;
  Flood(p.game, column, row, colour,
        [colour](std::uint8_t, std::uint8_t to, std::uint8_t) { return to == colour; });
}

void FloodPath(Program& p, int column, int row, std::uint8_t arms) {
  if (!OnBoard(p.game, column, row)) return;
  Flood(p.game, column, row, arms, [](std::uint8_t from, std::uint8_t to, std::uint8_t direction) {
    return (from & direction) != 0 && to < 32 && (to & Opposite(direction)) != 0;
  });
}

void FlagGroupFrom(Program& p, int column, int row) {
  GameState& game = p.game;
  Selection& s = game.selection;
  s.size = 1;
  s.left = s.right = column;
  s.top = s.bottom = row;
  std::uint8_t& cell = game.board.at(column, row);
  cell = static_cast<std::uint8_t>(cell | SelectedFlag);
  const std::uint8_t content = cell & kContentMask;
  if (game.kind == GameKind::Path)
    FloodPath(p, column, row, content);
  else
    FloodCluster(p, column, row, content);
}

void SelectGroupAt(Program& p, int column, int row) {
  GameState& game = p.game;
  StopAnimation(p);
  const int y0 = BoardTop(p);
  Selection& s = game.selection;

  const int right = std::min(s.right, BoardColumns(game) - 1);
  const int bottom = std::min(s.bottom, BoardRows(game) - 1);
  for (int c = std::max(s.left, 0); c <= right; ++c) {
    for (int r = std::max(s.top, 0); r <= bottom; ++r) {
      std::uint8_t& cell = game.board.at(c, r);
      if (cell > 31) {
        cell = static_cast<std::uint8_t>(cell & ~SelectedFlag);
        DrawCell(p, c, r, y0);
      }
    }
  }

  s.left = s.right = column;
  s.top = s.bottom = row;
  std::uint8_t& cell = game.board.at(column, row);
  if ((cell & kContentMask) == 0) {
    s.size = 0;
  } else {
    FlagGroupFrom(p, column, row);
    if (s.size > 1) {
      if (game.kind == GameKind::AnimatedCluster) {
        StartAnimationTimer(p);
        game.animationFrame = 0;
      } else {
        for (int c = s.left; c <= s.right; ++c)
          for (int r = s.top; r <= s.bottom; ++r)
            if (game.board.at(c, r) > 31) DrawCell(p, c, r, y0);
      }
    }
  }
  p.shell.busy = 0;
}

void HoverAt(Program& p, int x, int y, unsigned keys) {
  GameState& game = p.game;
  if (!p.platform.HasFocus() || game.removal != RemovalState::Idle) return;
  HideRecordWindows(p);
  CloseHistoryDialog(p);

  const int cellSize = CellPixels(game);
  const bool shiftOnly = keys == kKeyShift;
  const bool autoBars = IsMenuChecked(p, cmd::BarAuto);
  const bool shiftBars = !autoBars && IsMenuChecked(p, cmd::BarShift);
  if (!IsMenuChecked(p, cmd::ToolBar) && (autoBars || shiftBars)) {
    if (autoBars ? y < cellSize / 4 : shiftOnly) {
      p.platform.ShowToolBar(true);
      return;
    }
    if (p.platform.IsToolBarVisible()) p.platform.ShowToolBar(false);
  }
  if (!IsMenuChecked(p, cmd::ScoreBar) && (autoBars || shiftBars)) {
    if (autoBars ? y > cellSize * BoardRows(game) - cellSize / 4 : shiftOnly) {
      p.platform.ShowScoreBar(true);
      return;
    }
    if (p.platform.IsScoreBarVisible()) p.platform.ShowScoreBar(false);
  }

  if (game.GameOver) RetryPrompt(p);

  const int column = std::clamp(x / cellSize, 0, BoardColumns(game) - 1);
  const int row = std::clamp(y / cellSize, 0, BoardRows(game) - 1);
  if (game.board.at(column, row) > 31) return;
  SelectGroupAt(p, column, row);
  p.platform.SetScoreBarText(5, game.selection.size > 0 ? std::to_string(game.selection.size) : " ");
}

}  // namespace kotari
