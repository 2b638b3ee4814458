#include "solver/playout.h"

#include <cstring>

#include "solver/mask_playout.h"
#include "solver/playout_policy.h"

namespace kotari::solver {

namespace {

// Any board the faster playout cannot take: every move scans all groups.
std::int64_t ScanPlayout(const Shape& shape, const std::uint8_t* start, std::int64_t score, Scoring scoring,
                         std::uint64_t seed, PlayoutBuffers& b) {
  const int n = shape.cells();
  std::memcpy(b.cells.data(), start, static_cast<std::size_t>(n));
  std::uint8_t* cells = b.cells.data();
  b.moves.clear();
  const int tabu = shape.path ? -1 : TabuColour(cells, n);
  Random random{seed | 1};
  for (;;) {
    const int count = FindGroups(shape, cells, b.scratch, b.groups);
    if (count == 0) break;
    b.pool.clear();
    for (int i = 0; i < count; ++i)
      if (b.groups[i].colour != tabu) b.pool.push_back(static_cast<std::uint16_t>(i));
    const int pick = b.pool.empty() ? static_cast<int>(random.Below(static_cast<std::uint32_t>(count)))
                                    : b.pool[random.Below(static_cast<std::uint32_t>(b.pool.size()))];
    const std::uint16_t cell = b.groups[pick].cell;
    b.moves.push_back(cell);
    score += MoveScore(RemoveGroup(shape, cells, cell, b.scratch));
  }
  b.rest = CellsLeft(shape, cells);
  if (scoring == Scoring::Standard && b.rest == 0) score += kClearBonus;
  return score;
}

// The settled cluster board: a move is drawn as a random cell, taken when its group has two
// cells or more and is not of the kept colour, drawn again otherwise; only after many misses
// are the cells scanned for what is left. Removal floods one group and lets its columns fall,
// so a move costs about the size of its group, not of the board.
std::int64_t FramedPlayout(const Shape& shape, const std::uint8_t* start, std::int64_t score, Scoring scoring,
                           std::uint64_t seed, PlayoutBuffers& b) {
  const int rows = shape.rows, columns = shape.columns, stride = rows + 2;
  std::uint8_t* f = b.framed.data();
  std::memset(f, 0, b.framed.size());
  std::uint16_t* height = b.heights.data();
  int live = 0, left = 0;
  for (int c = 0; c < columns; ++c) {
    std::memcpy(f + (c + 1) * stride + 1, start + c * rows, static_cast<std::size_t>(rows));
    int h = 0;
    while (h < rows && start[c * rows + rows - 1 - h] != 0) ++h;
    height[c] = static_cast<std::uint16_t>(h);
    left += h;
    if (h > 0) live = c + 1;
  }
  b.moves.clear();
  int tabu = TabuColour(start, shape.cells());
  Random random{seed | 1};
  std::uint16_t* stack = b.stack.data();
  const int up = -1, down = 1, side = stride;
  auto joins = [&](int at) {
    const std::uint8_t v = f[at];
    return v != 0 && (f[at + up] == v || f[at + down] == v || f[at - side] == v || f[at + side] == v);
  };
  for (;;) {
    int at = -1;
    // Draws: a random column, then a random cell of it.
    for (int tries = 0; tries < 24 && live > 0; ++tries) {
      const int c = static_cast<int>(random.Below(static_cast<std::uint32_t>(live)));
      const int h = height[c];
      const int r = rows - 1 - static_cast<int>(random.Below(static_cast<std::uint32_t>(h)));
      const int i = (c + 1) * stride + r + 1;
      if (f[i] != tabu && joins(i)) {
        at = i;
        break;
      }
    }
    if (at < 0) {
      // Scan: a random one of the joining cells not of the kept colour, else of the kept one.
      int other = 0, kept = 0;
      for (int c = 0; c < live; ++c) {
        const int base = (c + 1) * stride + 1;
        for (int r = rows - height[c]; r < rows; ++r) {
          const int i = base + r;
          if (!joins(i)) continue;
          if (f[i] != tabu)
            stack[other++] = static_cast<std::uint16_t>(i);
          else
            ++kept;
        }
      }
      if (other > 0) {
        at = stack[random.Below(static_cast<std::uint32_t>(other))];
      } else if (kept > 0) {
        tabu = -1;  // only the kept colour is left to take
        continue;
      } else {
        break;
      }
    }
    // Flood the group, emptying its cells as they are found.
    const std::uint8_t v = f[at];
    const int firstColumn = at / stride - 1;
    b.moves.push_back(static_cast<std::uint16_t>(firstColumn * rows + at % stride - 1));
    int depth = 0, size = 0, lo = firstColumn, hi = firstColumn;
    f[at] = 0;
    stack[depth++] = static_cast<std::uint16_t>(at);
    while (depth > 0) {
      const int i = stack[--depth];
      ++size;
      const int c = i / stride - 1;
      lo = c < lo ? c : lo;
      hi = c > hi ? c : hi;
      for (const int next : {i + up, i + down, i - side, i + side})
        if (f[next] == v) {
          f[next] = 0;
          stack[depth++] = static_cast<std::uint16_t>(next);
        }
    }
    score += MoveScore(size);
    left -= size;
    // Fall within the columns touched, then close up the empty ones.
    bool emptied = false;
    for (int c = lo; c <= hi; ++c) {
      std::uint8_t* column = f + (c + 1) * stride + 1;
      int write = rows - 1;
      for (int r = rows - 1; r >= rows - height[c]; --r)
        if (column[r] != 0) column[write--] = column[r];
      const int h = rows - 1 - write;
      std::memset(column + rows - height[c], 0, static_cast<std::size_t>(height[c] - h));
      height[c] = static_cast<std::uint16_t>(h);
      emptied = emptied || h == 0;
    }
    if (emptied) {
      int write = lo;
      for (int c = lo; c < live; ++c) {
        if (height[c] == 0) continue;
        if (write != c) {
          std::memcpy(f + (write + 1) * stride, f + (c + 1) * stride, static_cast<std::size_t>(stride));
          height[write] = height[c];
        }
        ++write;
      }
      for (int c = write; c < live; ++c) {
        std::memset(f + (c + 1) * stride, 0, static_cast<std::size_t>(stride));
        height[c] = 0;
      }
      live = write;
    }
  }
  b.rest = left;
  if (scoring == Scoring::Standard && left == 0) score += kClearBonus;
  return score;
}

}  // namespace

PlayoutBuffers::PlayoutBuffers(const Shape& shape)
    : scratch(shape),
      cells(static_cast<std::size_t>(shape.cells())),
      framed(static_cast<std::size_t>(shape.columns + 2) * (shape.rows + 2)),
      heights(static_cast<std::size_t>(shape.columns) + 1),
      stack(static_cast<std::size_t>(shape.cells()) + 1),
      masks(static_cast<std::size_t>(shape.columns + 2) * 15),
      group(static_cast<std::size_t>(shape.columns) + 2),
      joinable(static_cast<std::size_t>(shape.columns) + 1),
      pairs(static_cast<std::size_t>(shape.columns + 2) * 2),
      occupied(static_cast<std::size_t>(shape.columns) + 1),
      joinCount(static_cast<std::size_t>(shape.columns) + 1) {}

std::int64_t Playout(const Shape& shape, const std::uint8_t* cells, std::int64_t score, Scoring scoring,
                     std::uint64_t seed, PlayoutBuffers& buffers) {
  if (MaskPlayoutTakes(shape)) return MaskPlayout(shape, cells, score, scoring, seed, buffers);
  // Framed indices must fit the 16-bit stack.
  const bool framed = !shape.path && shape.settled && (shape.columns + 2) * (shape.rows + 2) <= 65535;
  return framed ? FramedPlayout(shape, cells, score, scoring, seed, buffers)
                : ScanPlayout(shape, cells, score, scoring, seed, buffers);
}

}  // namespace kotari::solver
