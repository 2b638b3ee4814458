#include "engine/removal.h"

#include <algorithm>
#include <cstring>

#include "engine/board_limits.h"

namespace kotari {

namespace {

bool AllEmpty(const std::uint8_t* cells, int count) {
  std::uint64_t any = 0;
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, cells + i, sizeof word);
    any |= word;
  }
  for (; i < count; ++i) any |= cells[i];
  return any == 0;
}

// Lets the cells of one column fall into its gaps, from `bottom` up to row 0; the rows below
// `bottom` stay as they are. Equal to moving each gap's nearest cell above down into it.
void FallColumn(std::uint8_t* column, int top, int bottom) {
  // The removed cells lie in rows top to bottom: close the gaps there first.
  int write = bottom;
  for (int r = bottom; r >= top; --r) {
    const std::uint8_t v = column[r];
    column[write] = v;
    write -= v != 0;
  }
  // Then the unbroken run of cells right above comes down as one block...
  int start = top;
  while (start > 0 && column[start - 1] != 0) --start;
  const int drop = write - (top - 1);
  if (drop > 0) {
    std::memmove(column + start + drop, column + start, static_cast<std::size_t>(top - start));
    std::memset(column + start, 0, static_cast<std::size_t>(drop));
  }
  // ...and cells floating above a gap higher up (only in a hand-made board) fall one by one.
  if (start > 0 && !AllEmpty(column, start)) {
    write = bottom;
    for (int r = bottom; r >= 0; --r) {
      const std::uint8_t v = column[r];
      column[write] = v;
      write -= v != 0;
    }
    for (int r = write; r >= 0; --r) column[r] = 0;
  }
}

// Closes up the columns that are empty (bottom cell empty) from `left` on; returns the last
// column whose cells may have changed.
int CloseUpColumns(Board& board, int left, int right, int columns, int rows) {
  auto isEmpty = [&](int c) { return board.at(c, rows - 1) == 0; };
  int last = -1;
  bool anyEmpty = false;
  for (int c = left; c < columns; ++c) {
    if (isEmpty(c))
      anyEmpty = true;
    else
      last = c;
  }
  if (!anyEmpty) return right;
  if (last < 0) last = std::min(left + 1, columns - 1);

  int source = left;  // the next non-empty column can only lie beyond the one last moved
  for (int target = left; target <= last; ++target) {
    if (!isEmpty(target)) continue;
    source = std::max(source, target) + 1;
    while (source <= last && isEmpty(source)) ++source;
    if (source > last) break;
    std::memcpy(&board.at(target, 0), &board.at(source, 0), static_cast<std::size_t>(rows));
    std::memset(&board.at(source, 0), 0, static_cast<std::size_t>(rows));
  }
  return std::max(last, right);
}

// The close-up on a settled board during a replay: the columns right of the group keep their
// state (non-empty up to settledColumns, empty after it), so only the group's own columns are
// looked at. Moves exactly what CloseUpColumns moves.
void CloseUpSettled(Board& board, Replay& replay, int left, int right, int rows) {
  int emptied = 0;
  for (int c = left; c <= right; ++c) emptied += board.at(c, rows - 1) == 0;
  if (emptied == 0) return;
  const int last = replay.settledColumns - 1;
  int target = left;
  for (int source = left; source <= last; ++source) {
    if (board.at(source, rows - 1) == 0) continue;
    if (source != target) {
      std::memcpy(&board.at(target, 0), &board.at(source, 0), static_cast<std::size_t>(rows));
      std::memset(&board.at(source, 0), 0, static_cast<std::size_t>(rows));
    }
    ++target;
  }
  replay.settledColumns -= emptied;
}

}  // namespace

MoveResult RemoveGroup(GameState& game, int column, int row, Replay* replay) {
  MoveResult result;
  if (!OnBoard(game, column, row)) return result;
  const std::int64_t n = game.selection.size;
  result.removed = static_cast<int>(n);
  result.scoreChange = static_cast<double>((n - 2) * (n - 2));
  game.score += result.scoreChange;
  const int content = game.board.at(column, row) & kContentMask;
  if (game.kind == GameKind::Path)
    game.board.RemainingCount[1] -= static_cast<std::int32_t>(n);
  else if (IsClusterKind(game.kind) && content >= 1 && content <= 5)
    game.board.RemainingCount[content] -= static_cast<std::int32_t>(n);

  const int columns = BoardColumns(game), rows = BoardRows(game);
  if (!replay) {
    MoveHistory& history = game.history;
    // The room holds every move of the largest board (each move takes at least two cells).
    if (history.MoveCount >= 0 && history.MoveCount < kHistoryRoom) {
      history.entries[history.MoveCount] = {static_cast<std::uint8_t>(column),
                                            static_cast<std::uint8_t>(row)};
      ++history.MoveCount;
    }
    game.selection.size = 0;
  }

  const Selection& s = game.selection;
  const int left = std::max(s.left, 0), right = std::min(s.right, columns - 1);
  const int top = std::max(s.top, 0), bottom = std::min(s.bottom, rows - 1);
  result.firstColumn = left;
  result.lastColumn = right;
  if (left <= right && top <= bottom) {
    for (int c = left; c <= right; ++c) {
      std::uint8_t* cells = &game.board.at(c, 0);
      for (int r = top; r <= bottom; ++r)
        if (IsSelected(cells[r])) cells[r] = 0;
      FallColumn(cells, top, bottom);
    }
    if (replay && replay->settledColumns > right && replay->settledColumns <= columns)
      CloseUpSettled(game.board, *replay, left, right, rows);
    else
      result.lastColumn = CloseUpColumns(game.board, left, right, columns, rows);
  }
  return result;
}

}  // namespace kotari
