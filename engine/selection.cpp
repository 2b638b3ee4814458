/*
 * Finds the connected group under a cell with a flood over an explicit stack, marking members in
 * the board bytes themselves so that no separate record of visited cells is needed. SelectGroup
 * strips the old flags while the old bounds still tell where they lie, then resets the bounds to
 * the new cell and passes a non-empty one to FlagGroupFrom, which picks the flood for the game's
 * kind. The flood only adds to the size and widens the bounds, so both must describe the start
 * cell before it runs.
 */
#include "engine/selection.h"

#include <algorithm>

#include "engine/board_limits.h"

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
    // The flag goes on before the push, so a cell enters the stack and the count once.
    auto visit = [&](int next, std::uint8_t direction) {
      const std::uint8_t to = cells[next];
      if (!joins(from, to, direction)) return false;
      cells[next] = static_cast<std::uint8_t>(to | SelectedFlag);
      ++s.size;
      stack[depth++] = static_cast<std::uint16_t>(next);
      return true;
    };
    // The edge test must come first: at row 0, `at - 1` is no longer in this column.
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

void FloodCluster(GameState& game, int column, int row, std::uint8_t colour) {
  // Empty cells never join a group, and an empty start has no group to grow.
  if (!OnBoard(game, column, row) || (colour & kContentMask) == 0) return;
  // Comparing whole bytes also keeps out flagged cells, since the flag makes them differ from the
  // plain colour. The start must already be flagged, or the flood would come back and count it
  // again.
  Flood(game, column, row, colour,
        [colour](std::uint8_t, std::uint8_t to, std::uint8_t) { return to == colour; });
}

void FloodPath(GameState& game, int column, int row, std::uint8_t arms) {
  if (!OnBoard(game, column, row)) return;
  Flood(game, column, row, arms, [](std::uint8_t from, std::uint8_t to, std::uint8_t direction) {
    // Both cells need an arm towards each other: stepping right takes a right arm here and a left
    // arm there.
    return (from & direction) != 0 && !IsSelected(to) && (to & Opposite(direction)) != 0;
  });
}

void FlagGroupFrom(GameState& game, int column, int row) {
  Selection& s = game.selection;
  s.size = 1;
  s.left = s.right = column;
  s.top = s.bottom = row;
  std::uint8_t& cell = game.board.at(column, row);
  cell = static_cast<std::uint8_t>(cell | SelectedFlag);
  // Without the flag just set, or FloodCluster would match no unflagged neighbour.
  const std::uint8_t content = cell & kContentMask;
  if (game.kind == GameKind::Path)
    FloodPath(game, column, row, content);
  else
    FloodCluster(game, column, row, content);
}

void ClearSelectionFlags(GameState& game) {
  const Selection& s = game.selection;
  const int right = std::min(s.right, BoardColumns(game) - 1);
  const int bottom = std::min(s.bottom, BoardRows(game) - 1);
  for (int c = std::max(s.left, 0); c <= right; ++c) {
    std::uint8_t* cells = &game.board.at(c, 0);
    for (int r = std::max(s.top, 0); r <= bottom; ++r)
      cells[r] = static_cast<std::uint8_t>(cells[r] & ~SelectedFlag);
  }
}

int SelectGroup(GameState& game, int column, int row) {
  ClearSelectionFlags(game);
  Selection& s = game.selection;
  s.left = s.right = column;
  s.top = s.bottom = row;
  if ((game.board.at(column, row) & kContentMask) == 0)
    s.size = 0;
  else
    FlagGroupFrom(game, column, row);
  return s.size;
}

}  // namespace kotari
