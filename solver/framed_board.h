#pragma once
// The settled cluster board of the playouts that flood one group at a time (and the base of
// the path pieces' board, framed_path_board.h).

#include <cstdint>
#include <cstring>
#include <vector>

#include "solver/playout_policy.h"
#include "solver/solver_board.h"

namespace kotari::solver {

namespace {

// The settled cluster board with a frame of empty cells round it: a cell is an index into
// the framed bytes, whose four neighbours need no bounds checks. Column c, row r is at
// (c + 1) * (rows + 2) + r + 1; the memory is the caller's: `framed` of (columns + 2) *
// (rows + 2) bytes, `heights` of columns + 1 entries, `stack` of cells + 1.
class FramedBoard {
 public:
  FramedBoard(const Shape& shape, const std::uint8_t* start, std::vector<std::uint8_t>& framed,
              std::uint16_t* heights, std::uint16_t* stack)
      : rows_(shape.rows), stride_(shape.rows + 2), f_(framed.data()), height_(heights), stack_(stack) {
    std::memset(f_, 0, framed.size());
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
  int live() const { return live_; }
  int stride() const { return stride_; }
  int height(int column) const { return height_[column]; }
  std::uint8_t at(int i) const { return f_[i]; }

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
    Close(size, lo, hi);
    return size;
  }

  // The columns the last Take changed, [changedFrom, changedTo], and whether a column was
  // emptied (then every column from changedFrom on may have moved).
  int changedFrom() const { return changedFrom_; }
  int changedTo() const { return changedTo_; }
  bool closedUp() const { return closedUp_; }

  // Whether the cell at `at` has a neighbour of its colour.
  bool Joins(int at) const {
    const std::uint8_t v = f_[at];
    return v != 0 && (f_[at - 1] == v || f_[at + 1] == v || f_[at - stride_] == v || f_[at + stride_] == v);
  }

 protected:
  // After a group of `size` cells in columns [lo, hi] was emptied: the cells fall and the
  // empty columns close up.
  void Close(int size, int lo, int hi) {
    left_ -= size;
    changedFrom_ = lo;
    changedTo_ = hi;
    closedUp_ = Fall(lo, hi);
    if (closedUp_) CloseUp(lo);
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
  int changedFrom_ = 0, changedTo_ = -1;
  bool closedUp_ = false;
};

}  // namespace

}  // namespace kotari::solver
