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

// The settled cluster board with a frame of empty cells round it, for FramedPlayout: a cell
// is an index into the framed bytes, whose four neighbours need no bounds checks.
class FramedBoard {
 public:
  FramedBoard(const Shape& shape, const std::uint8_t* start, PlayoutBuffers& b)
      : rows_(shape.rows),
        stride_(shape.rows + 2),
        f_(b.framed.data()),
        height_(b.heights.data()),
        stack_(b.stack.data()) {
    std::memset(f_, 0, b.framed.size());
    for (int c = 0; c < shape.columns; ++c) {
      std::memcpy(f_ + (c + 1) * stride_ + 1, start + c * rows_, static_cast<std::size_t>(rows_));
      int h = 0;
      while (h < rows_ && start[c * rows_ + rows_ - 1 - h] != 0) ++h;
      height_[c] = static_cast<std::uint16_t>(h);
      left_ += h;
      if (h > 0) live_ = c + 1;
    }
  }

  int left() const { return left_; }

  // A random joining cell not of the colour `tabu`: first by drawing cells (a random column,
  // then a random cell of it), then by scanning them all. -1 when there is none; `kept` then
  // tells whether cells of the colour `tabu` join.
  int Pick(Random& random, int tabu, bool& kept) {
    for (int tries = 0; tries < 24 && live_ > 0; ++tries) {
      const int c = static_cast<int>(random.Below(static_cast<std::uint32_t>(live_)));
      const int r = rows_ - 1 - static_cast<int>(random.Below(static_cast<std::uint32_t>(height_[c])));
      const int i = (c + 1) * stride_ + r + 1;
      if (f_[i] != tabu && Joins(i)) return i;
    }
    int other = 0;
    kept = false;
    for (int c = 0; c < live_; ++c) {
      const int base = (c + 1) * stride_ + 1;
      for (int r = rows_ - height_[c]; r < rows_; ++r) {
        const int i = base + r;
        if (!Joins(i)) continue;
        if (f_[i] != tabu)
          stack_[other++] = static_cast<std::uint16_t>(i);
        else
          kept = true;
      }
    }
    return other > 0 ? stack_[random.Below(static_cast<std::uint32_t>(other))] : -1;
  }

  // The solver board's cell of `at`.
  int CellOf(int at) const { return (at / stride_ - 1) * rows_ + at % stride_ - 1; }

  // Removes the group holding `at`: its cells emptied as the flood finds them, then the
  // columns it touched fall and the empty ones close up. Returns its size.
  int Take(int at) {
    const std::uint8_t v = f_[at];
    int depth = 0, size = 0, lo = at / stride_ - 1, hi = lo;
    f_[at] = 0;
    stack_[depth++] = static_cast<std::uint16_t>(at);
    while (depth > 0) {
      const int i = stack_[--depth];
      ++size;
      const int c = i / stride_ - 1;
      lo = c < lo ? c : lo;
      hi = c > hi ? c : hi;
      for (const int next : {i - 1, i + 1, i - stride_, i + stride_})
        if (f_[next] == v) {
          f_[next] = 0;
          stack_[depth++] = static_cast<std::uint16_t>(next);
        }
    }
    left_ -= size;
    if (Fall(lo, hi)) CloseUp(lo);
    return size;
  }

 private:
  bool Joins(int at) const {
    const std::uint8_t v = f_[at];
    return v != 0 && (f_[at - 1] == v || f_[at + 1] == v || f_[at - stride_] == v || f_[at + stride_] == v);
  }

  // The cells of columns [lo, hi] fall; true when one of them is left empty.
  bool Fall(int lo, int hi) {
    bool emptied = false;
    for (int c = lo; c <= hi; ++c) {
      std::uint8_t* column = f_ + (c + 1) * stride_ + 1;
      int write = rows_ - 1;
      for (int r = rows_ - 1; r >= rows_ - height_[c]; --r)
        if (column[r] != 0) column[write--] = column[r];
      const int h = rows_ - 1 - write;
      std::memset(column + rows_ - height_[c], 0, static_cast<std::size_t>(height_[c] - h));
      height_[c] = static_cast<std::uint16_t>(h);
      emptied = emptied || h == 0;
    }
    return emptied;
  }

  // The columns from `lo` on move left over the empty ones.
  void CloseUp(int lo) {
    int write = lo;
    for (int c = lo; c < live_; ++c) {
      if (height_[c] == 0) continue;
      if (write != c) {
        std::memcpy(f_ + (write + 1) * stride_, f_ + (c + 1) * stride_, static_cast<std::size_t>(stride_));
        height_[write] = height_[c];
      }
      ++write;
    }
    for (int c = write; c < live_; ++c) {
      std::memset(f_ + (c + 1) * stride_, 0, static_cast<std::size_t>(stride_));
      height_[c] = 0;
    }
    live_ = write;
  }

  int rows_, stride_;
  std::uint8_t* f_;
  std::uint16_t* height_;  // cells in each column
  std::uint16_t* stack_;
  int live_ = 0;  // columns up to the last one with cells
  int left_ = 0;  // cells
};

// The settled cluster board: a move is drawn as a random cell, taken when its group has two
// cells or more and is not of the kept colour, drawn again otherwise; only after many misses
// are the cells scanned for what is left. Removal floods one group and lets its columns fall,
// so a move costs about the size of its group, not of the board.
std::int64_t FramedPlayout(const Shape& shape, const std::uint8_t* start, std::int64_t score, Scoring scoring,
                           std::uint64_t seed, PlayoutBuffers& b) {
  FramedBoard board(shape, start, b);
  b.moves.clear();
  int tabu = TabuColour(start, shape.cells());
  Random random{seed | 1};
  for (;;) {
    bool kept = false;
    const int at = board.Pick(random, tabu, kept);
    if (at < 0) {
      if (!kept) break;
      tabu = -1;  // only the kept colour is left to take
      continue;
    }
    b.moves.push_back(static_cast<std::uint16_t>(board.CellOf(at)));
    score += MoveScore(board.Take(at));
  }
  b.rest = board.left();
  if (scoring == Scoring::Standard && b.rest == 0) score += kClearBonus;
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
