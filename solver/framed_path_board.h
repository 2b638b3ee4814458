#pragma once
// The settled board of path pieces in the frame of FramedBoard: pieces join where their arms
// meet, and a move is drawn uniformly among the groups, as the scan playout draws it, without
// scanning the board for most moves.

#include <cstdint>
#include <vector>

#include "engine/board.h"
#include "solver/framed_board.h"

namespace kotari::solver {

namespace {

class FramedPathBoard : public FramedBoard {
 public:
  // As FramedBoard; `pool` of cells / 2 + 1 entries holds a cell of each group when the
  // board is scanned.
  FramedPathBoard(const Shape& shape, const std::uint8_t* start, std::vector<std::uint8_t>& framed,
                  std::uint16_t* heights, std::uint16_t* stack, std::uint16_t* pool)
      : FramedBoard(shape, start, framed, heights, stack), pool_(pool) {}

  // A cell of a random group, every group as likely: a drawn cell is kept with the chance one
  // in its group's size, so that a large group is not drawn more often than a small one; after
  // many misses the groups are listed. -1 when there is none. The group of the cell returned
  // is marked, ready for Take.
  int Pick(Random& random) {
    // A place below the highest column, so that every piece is as likely.
    int top = 0;
    for (int c = 0; c < live_; ++c) top = height_[c] > top ? height_[c] : top;
    for (int tries = 0; tries < 24 && live_ > 0; ++tries) {
      const int c = static_cast<int>(random.Below(static_cast<std::uint32_t>(live_)));
      const int r = rows_ - 1 - static_cast<int>(random.Below(static_cast<std::uint32_t>(top)));
      const int i = (c + 1) * stride_ + r + 1;
      if (!Joins(i)) continue;
      const int size = Mark(i, 0);
      if (random.Below(static_cast<std::uint32_t>(size)) == 0) {
        marked_ = size;
        return i;
      }
      Unmark(0, size);
    }
    // Each group marked once, its first cell kept, then all unmarked again.
    int groups = 0, cells = 0;
    for (int c = 0; c < live_; ++c) {
      const int base = (c + 1) * stride_ + 1;
      for (int r = rows_ - height_[c]; r < rows_; ++r) {
        const int i = base + r;
        if ((f_[i] & kMark) != 0 || !Joins(i)) continue;
        pool_[groups++] = static_cast<std::uint16_t>(i);
        cells += Mark(i, cells);
      }
    }
    Unmark(0, cells);
    if (groups == 0) return -1;
    const int i = pool_[random.Below(static_cast<std::uint32_t>(groups))];
    marked_ = Mark(i, 0);
    return i;
  }

  // Removes the group Pick marked; returns its size.
  int Take() {
    int lo = live_, hi = -1;
    for (int k = 0; k < marked_; ++k) {
      const int i = stack_[k];
      f_[i] = 0;
      const int c = i / stride_ - 1;
      lo = c < lo ? c : lo;
      hi = c > hi ? c : hi;
    }
    Close(marked_, lo, hi);
    return marked_;
  }

  // Whether the piece at `at` joins a neighbour.
  bool Joins(int at) const {
    const std::uint8_t v = f_[at];
    return ((v & kArmUp) != 0 && (f_[at - 1] & kArmDown) != 0) ||
           ((v & kArmDown) != 0 && (f_[at + 1] & kArmUp) != 0) ||
           ((v & kArmLeft) != 0 && (f_[at - stride_] & kArmRight) != 0) ||
           ((v & kArmRight) != 0 && (f_[at + stride_] & kArmLeft) != 0);
  }

 private:
  // Set on the pieces of a group while it is marked; the arms stay readable beside it.
  static constexpr std::uint8_t kMark = 0x80;

  // Marks the group of `at`, its cells written to the stack from `from` on; returns its size.
  int Mark(int at, int from) {
    int end = from;
    f_[at] |= kMark;
    stack_[end++] = static_cast<std::uint16_t>(at);
    for (int k = from; k < end; ++k) {
      const int i = stack_[k];
      const std::uint8_t v = f_[i];
      const auto reach = [&](int next, std::uint8_t arm, std::uint8_t back) {
        if ((v & arm) != 0 && (f_[next] & (back | kMark)) == back) {
          f_[next] |= kMark;
          stack_[end++] = static_cast<std::uint16_t>(next);
        }
      };
      reach(i - 1, kArmUp, kArmDown);
      reach(i + 1, kArmDown, kArmUp);
      reach(i - stride_, kArmLeft, kArmRight);
      reach(i + stride_, kArmRight, kArmLeft);
    }
    return end - from;
  }

  void Unmark(int from, int count) {
    for (int k = from; k < from + count; ++k) f_[stack_[k]] &= static_cast<std::uint8_t>(~kMark);
  }

  std::uint16_t* pool_;
  int marked_ = 0;
};

}  // namespace

}  // namespace kotari::solver
