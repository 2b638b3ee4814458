#include "solver/solver_board.h"

#include <algorithm>
#include <cstring>

namespace kotari::solver {

namespace {

// Whether the cell at `a` joins its neighbour `b` lying in direction `arm` from it.
template <bool kPath>
inline bool Joins(std::uint8_t a, std::uint8_t b, std::uint8_t arm, std::uint8_t back) {
  if constexpr (kPath)
    return (a & arm) != 0 && (b & back) != 0;
  else
    return a != 0 && a == b;
}

// Floods the group of `start` (non-empty), marking it in `scratch.seen` with the current stamp.
// Calls `found(index)` for every cell, the start first. Returns the size.
template <bool kPath, typename Found>
int Flood(const Shape& shape, const std::uint8_t* cells, int start, Scratch& scratch, Found found) {
  const int rows = shape.rows, columns = shape.columns;
  const std::uint32_t stamp = scratch.stamp;
  std::uint32_t* seen = scratch.seen.data();
  std::uint16_t* stack = scratch.stack.data();
  int depth = 0, size = 1;
  seen[start] = stamp;
  found(start);
  int at = start;
  for (;;) {
    const std::uint8_t v = cells[at];
    const int c = at / rows, r = at - c * rows;
    auto visit = [&](int next, std::uint8_t arm, std::uint8_t back) {
      if (seen[next] == stamp || !Joins<kPath>(v, cells[next], arm, back)) return;
      seen[next] = stamp;
      ++size;
      found(next);
      stack[depth++] = static_cast<std::uint16_t>(next);
    };
    if (r > 0) visit(at - 1, kArmUp, kArmDown);
    if (r < rows - 1) visit(at + 1, kArmDown, kArmUp);
    if (c > 0) visit(at - rows, kArmLeft, kArmRight);
    if (c < columns - 1) visit(at + rows, kArmRight, kArmLeft);
    if (depth == 0) break;
    at = stack[--depth];
  }
  return size;
}

template <bool kPath>
inline bool JoinsAny(const Shape& shape, const std::uint8_t* cells, int i, int c, int r) {
  const int rows = shape.rows;
  const std::uint8_t v = cells[i];
  return (r > 0 && Joins<kPath>(v, cells[i - 1], kArmUp, kArmDown)) ||
         (r < rows - 1 && Joins<kPath>(v, cells[i + 1], kArmDown, kArmUp)) ||
         (c > 0 && Joins<kPath>(v, cells[i - rows], kArmLeft, kArmRight)) ||
         (c < shape.columns - 1 && Joins<kPath>(v, cells[i + rows], kArmRight, kArmLeft));
}

// Calls visit(index, column, row) for every non-empty cell, column by column from the bottom
// up; on a settled board only up to a column's first gap and up to the first empty column.
// Stops early when visit returns false.
template <typename Visit>
inline void ForEachCell(const Shape& shape, const std::uint8_t* cells, Visit visit) {
  const int rows = shape.rows;
  for (int c = 0; c < shape.columns; ++c) {
    const int base = c * rows;
    if (shape.settled && cells[base + rows - 1] == 0) return;
    for (int r = rows - 1; r >= 0; --r) {
      if (cells[base + r] == 0) {
        if (shape.settled) break;
        continue;
      }
      if (!visit(base + r, c, r)) return;
    }
  }
}

template <bool kPath>
int FindGroupsOf(const Shape& shape, const std::uint8_t* cells, Scratch& scratch,
                 std::vector<Group>& groups) {
  scratch.NextStamp();
  const std::uint32_t stamp = scratch.stamp;
  ForEachCell(shape, cells, [&](int i, int c, int r) {
    // A cell with no joining neighbour is alone: no flood for it.
    if (scratch.seen[i] == stamp || !JoinsAny<kPath>(shape, cells, i, c, r)) return true;
    const int size = Flood<kPath>(shape, cells, i, scratch, [](int) {});
    groups.push_back({static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(size), cells[i]});
    return true;
  });
  return static_cast<int>(groups.size());
}

template <bool kPath>
int FirstMoveOf(const Shape& shape, const std::uint8_t* cells) {
  int found = -1;
  ForEachCell(shape, cells, [&](int i, int c, int r) {
    if (!JoinsAny<kPath>(shape, cells, i, c, r)) return true;
    found = i;
    return false;
  });
  return found;
}

// Closes up the columns whose bottom cell is empty, from `left` on, exactly as the game does:
// each empty column up to the last non-empty one takes the next non-empty column's cells.
void CloseUpColumns(const Shape& shape, std::uint8_t* cells, int left) {
  const int rows = shape.rows, columns = shape.columns;
  auto isEmpty = [&](int c) { return cells[c * rows + rows - 1] == 0; };
  int last = -1;
  bool anyEmpty = false;
  for (int c = left; c < columns; ++c) {
    if (isEmpty(c))
      anyEmpty = true;
    else
      last = c;
  }
  if (!anyEmpty) return;
  if (last < 0) last = std::min(left + 1, columns - 1);
  int source = left;
  for (int target = left; target <= last; ++target) {
    if (!isEmpty(target)) continue;
    source = std::max(source, target) + 1;
    while (source <= last && isEmpty(source)) ++source;
    if (source > last) break;
    std::memcpy(cells + target * rows, cells + source * rows, static_cast<std::size_t>(rows));
    std::memset(cells + source * rows, 0, static_cast<std::size_t>(rows));
  }
}

template <bool kPath>
int RemoveGroupOf(const Shape& shape, std::uint8_t* cells, int start, Scratch& scratch) {
  const int rows = shape.rows;
  scratch.NextStamp();
  int left = shape.columns, right = -1, bottom = -1;
  const int size = Flood<kPath>(shape, cells, start, scratch, [&](int at) {
    const int c = at / rows, r = at - c * rows;
    left = std::min(left, c);
    right = std::max(right, c);
    bottom = std::max(bottom, r);
  });
  // Clear only after the flood: the path flood reads the arms of cells already in the group.
  const std::uint32_t stamp = scratch.stamp;
  for (int c = left; c <= right; ++c) {
    std::uint8_t* column = cells + c * rows;
    const std::uint32_t* seen = scratch.seen.data() + c * rows;
    // Rows 0 to bottom keep their order with the group's cells and gaps squeezed out.
    int write = bottom;
    for (int r = bottom; r >= 0; --r) {
      const std::uint8_t v = seen[r] == stamp ? 0 : column[r];
      column[write] = v;
      write -= v != 0;
    }
    for (int r = write; r >= 0; --r) column[r] = 0;
  }
  CloseUpColumns(shape, cells, left);
  return size;
}

}  // namespace

Scratch::Scratch(const Shape& shape)
    : seen(static_cast<std::size_t>(shape.cells()) + 1, 0),
      stack(static_cast<std::size_t>(shape.cells()) + 1) {}

std::uint32_t Scratch::NextStamp() {
  if (++stamp == 0) {
    std::fill(seen.begin(), seen.end(), 0);
    stamp = 1;
  }
  return stamp;
}

Shape ShapeOf(const Geometry& geometry, GameKind kind) {
  Shape shape;
  shape.columns = std::clamp<int>(geometry.SheetSizeX, 1, kMaxColumns);
  shape.rows = std::clamp<int>(geometry.SheetSizeY, 1, kMaxRows);
  shape.path = kind == GameKind::Path;
  return shape;
}

std::vector<std::uint8_t> CellsOf(const Board& board, const Shape& shape) {
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(shape.cells()));
  for (int c = 0; c < shape.columns; ++c)
    for (int r = 0; r < shape.rows; ++r) cells[c * shape.rows + r] = board.at(c, r) & kContentMask;
  return cells;
}

int FindGroups(const Shape& shape, const std::uint8_t* cells, Scratch& scratch, std::vector<Group>& groups) {
  groups.clear();
  return shape.path ? FindGroupsOf<true>(shape, cells, scratch, groups)
                    : FindGroupsOf<false>(shape, cells, scratch, groups);
}

int RemoveGroup(const Shape& shape, std::uint8_t* cells, int cell, Scratch& scratch) {
  if (cell < 0 || cell >= shape.cells() || cells[cell] == 0) return 0;
  return shape.path ? RemoveGroupOf<true>(shape, cells, cell, scratch)
                    : RemoveGroupOf<false>(shape, cells, cell, scratch);
}

int GroupSize(const Shape& shape, const std::uint8_t* cells, int cell, Scratch& scratch) {
  if (cell < 0 || cell >= shape.cells() || cells[cell] == 0) return 0;
  scratch.NextStamp();
  return shape.path ? Flood<true>(shape, cells, cell, scratch, [](int) {})
                    : Flood<false>(shape, cells, cell, scratch, [](int) {});
}

bool Settled(const Shape& shape, const std::uint8_t* cells) {
  const int rows = shape.rows;
  bool emptyColumn = false;
  for (int c = 0; c < shape.columns; ++c) {
    const std::uint8_t* column = cells + c * rows;
    int r = rows - 1;
    while (r >= 0 && column[r] != 0) --r;
    for (int above = r - 1; above >= 0; --above)
      if (column[above] != 0) return false;
    if (emptyColumn && r < rows - 1) return false;
    emptyColumn = emptyColumn || r == rows - 1;
  }
  return true;
}

int FirstMove(const Shape& shape, const std::uint8_t* cells) {
  return shape.path ? FirstMoveOf<true>(shape, cells) : FirstMoveOf<false>(shape, cells);
}

bool HasMove(const Shape& shape, const std::uint8_t* cells) { return FirstMove(shape, cells) >= 0; }

int CellsLeft(const Shape& shape, const std::uint8_t* cells) {
  int n = 0;
  for (int i = 0; i < shape.cells(); ++i) n += cells[i] != 0;
  return n;
}

}  // namespace kotari::solver
