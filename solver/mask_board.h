#pragma once
// The mask playout itself: one bit mask per colour and column (bit 0 the bottom cell), for
// boards of up to 64 rows. Compiled twice, see mask_bits.h.

#include <cstdint>
#include <cstring>
#include <utility>

#include "solver/mask_bits.h"
#include "solver/playout_policy.h"

namespace kotari::solver {

// A settled cluster board of up to 64 rows, `cells` column-major with row 0 at the top;
// `bonus` is added when it is cleared. Returns the score gained; fills `space.moves`.
std::int64_t MaskPlayoutWithBitInstructions(int columns, int rows, const std::uint8_t* cells,
                                            std::int64_t bonus, std::uint64_t seed, MaskSpace& space);

namespace {

// kColours: the colours in use, fixed so that the loops over them unroll.
template <int kColours>
class MaskBoard {
 public:
  static constexpr int colours_ = kColours;

  MaskBoard(int columns, MaskSpace& space)
      :  // One empty column each side, so neighbours need no bounds checks.
        m_(space.masks + kColours),
        g_(space.group + 1),
        join_(space.joinable),
        count_(space.joinCount),
        vert_(space.pairs + 1),
        horiz_(space.pairs + columns + 3),
        occupied_(space.occupied) {
    std::memset(space.masks, 0, sizeof(std::uint64_t) * static_cast<std::size_t>(columns + 2) * kColours);
    std::memset(space.group, 0, sizeof(std::uint64_t) * static_cast<std::size_t>(columns + 2));
    std::memset(space.pairs, 0, sizeof(std::uint64_t) * static_cast<std::size_t>(columns + 2) * 2);
  }

  std::uint64_t& Mask(int column, int colour) { return m_[column * colours_ + colour]; }
  std::uint64_t Mask(int column, int colour) const { return m_[column * colours_ + colour]; }

  std::uint64_t Joining(int column, int colour) const {
    const std::uint64_t x = Mask(column, colour);
    return x & ((x << 1) | (x >> 1) | Mask(column - 1, colour) | Mask(column + 1, colour));
  }

  // After the cells of columns [first, last] changed (none when last is first - 1: then only
  // first - 1 and first are new neighbours): the pairs of joining cells (not of the colour
  // `tabu`) in them and beside them, and from those the joining cells of each column.
  // vert_[c] has bit r when rows r and r + 1 of c join; horiz_[c] when row r of c and c + 1 do.
  void Judge(int first, int last, int tabu) {
    std::uint64_t keep[kColours];
    for (int k = 0; k < kColours; ++k) keep[k] = k == tabu ? 0 : ~std::uint64_t{0};
    const int left = first > 0 ? first - 1 : 0;
    for (int c = left; c <= last; ++c) {
      std::uint64_t v = 0, h = 0;
      for (int k = 0; k < kColours; ++k) {
        const std::uint64_t x = Mask(c, k) & keep[k];
        v |= x & (x >> 1);
        h |= x & Mask(c + 1, k);
      }
      vert_[c] = v;
      horiz_[c] = h;
    }
    const int right = last + 1 < live_ ? last + 1 : last;
    for (int c = left; c <= right; ++c) {
      const std::uint64_t j = vert_[c] | (vert_[c] << 1) | horiz_[c] | horiz_[c - 1];
      const int n = CountBits(j);
      total_ += n - count_[c];
      join_[c] = j;
      count_[c] = static_cast<std::uint8_t>(n);
    }
  }
  void JudgeAll(int tabu) {
    for (int c = 0; c < live_; ++c) count_[c] = 0;
    total_ = 0;
    if (live_ > 0) Judge(0, live_ - 1, tabu);
  }
  bool AnyJoining(int colour) const {
    for (int c = 0; c < live_; ++c)
      if (Joining(c, colour) != 0) return true;
    return false;
  }

  // The `n`th joining cell (of those judged): its column and bit.
  void Pick(std::uint32_t n, int& column, std::uint64_t& bit) const {
    int c = 0;
    while (n >= count_[c]) n -= count_[c++];
    column = c;
    bit = NthBit(join_[c], n);
  }

  int ColourAt(int column, std::uint64_t bit) const {
    int k = 0;
    while ((Mask(column, k) & bit) == 0) ++k;
    return k;
  }

  // Marks the group of colour `k` holding `bit` of `column` in g_, over columns [lo, hi].
  void Grow(int column, std::uint64_t bit, int k, int& lo, int& hi) {
    // Each column is filled up and down within its colour, and waits (once) to pass what it
    // gained to its neighbours.
    auto fill = [&](int c, std::uint64_t x) {
      const std::uint64_t mask = Mask(c, k);
      for (std::uint64_t y; (y = x | (((x << 1) | (x >> 1)) & mask)) != x;) x = y;
      return x;
    };
    std::uint8_t waiting[256];
    std::uint64_t queued[4] = {};
    lo = hi = column;
    g_[column] = fill(column, bit);
    int depth = 0;
    waiting[depth++] = static_cast<std::uint8_t>(column);
    queued[column >> 6] |= std::uint64_t{1} << (column & 63);
    while (depth > 0) {
      const int c = waiting[--depth];
      queued[c >> 6] &= ~(std::uint64_t{1} << (c & 63));
      const std::uint64_t here = g_[c];
      for (int n = c - 1; n <= c + 1; n += 2) {
        if (n < 0 || n >= live_) continue;
        const std::uint64_t touch = here & Mask(n, k) & ~g_[n];
        if (touch == 0) continue;
        g_[n] = fill(n, g_[n] | touch);
        lo = n < lo ? n : lo;
        hi = n > hi ? n : hi;
        if ((queued[n >> 6] >> (n & 63) & 1) == 0) {
          queued[n >> 6] |= std::uint64_t{1} << (n & 63);
          waiting[depth++] = static_cast<std::uint8_t>(n);
        }
      }
    }
  }

  // Removes the group of colour `k` holding `bit` of `column`; returns its size and leaves
  // the columns whose cells changed in [from, to] (empty, to == from - 1, when all of them
  // were emptied).
  int Remove(int column, std::uint64_t bit, int k, int& from, int& to) {
    int lo = 0, hi = 0;
    Grow(column, bit, k, lo, hi);
    int size = 0;
    bool emptied = false;
    for (int c = lo; c <= hi; ++c) {
      const std::uint64_t gone = g_[c];
      g_[c] = 0;
      size += CountBits(gone);
      std::uint64_t left = 0;
      for (int j = 0; j < colours_; ++j) left |= Mask(c, j) = Squeeze(Mask(c, j), gone);
      occupied_[c] = left;
      emptied = emptied || left == 0;
    }
    from = lo;
    to = hi;
    if (emptied) {
      // The columns right of the group keep their cells and their pairs and move left with
      // them; only the columns the group changed and the seam it leaves are judged again.
      int write = lo;
      for (int c = lo; c < live_; ++c) {
        if (occupied_[c] == 0) {
          total_ -= count_[c];
        } else {
          if (write != c) {
            std::memcpy(&Mask(write, 0), &Mask(c, 0), sizeof(std::uint64_t) * colours_);
            occupied_[write] = occupied_[c];
            vert_[write] = vert_[c];
            horiz_[write] = horiz_[c];
            join_[write] = join_[c];
            count_[write] = count_[c];
          }
          ++write;
        }
        if (c == hi) to = write - 1;
      }
      for (int c = write; c < live_; ++c) {
        std::memset(&Mask(c, 0), 0, sizeof(std::uint64_t) * colours_);
        occupied_[c] = 0;
        count_[c] = 0;
        join_[c] = vert_[c] = horiz_[c] = 0;
      }
      live_ = write;
    }
    return size;
  }

  int CellsLeft() const {
    int n = 0;
    for (int c = 0; c < live_; ++c)
      for (int k = 0; k < colours_; ++k) n += CountBits(Mask(c, k));
    return n;
  }

  // Whether the `count` cells of colour `k` are one group.
  bool OneGroup(int k, int count) {
    // Most of the time some cell of the colour is alone, which a sweep tells quickly, and
    // often in the column where the last sweep found one.
    if (lone_ < live_ && Joining(lone_, k) != Mask(lone_, k)) return false;
    for (int c = 0; c < live_; ++c)
      if (Joining(c, k) != Mask(c, k)) {
        lone_ = c;
        return false;
      }
    int c = 0;
    while (c < live_ && Mask(c, k) == 0) ++c;
    if (c == live_) return false;
    const std::uint64_t x = Mask(c, k);
    int lo = 0, hi = 0;
    Grow(c, x & (~x + 1), k, lo, hi);
    int size = 0;
    for (int d = lo; d <= hi; ++d) {
      size += CountBits(g_[d]);
      g_[d] = 0;
    }
    return size == count;
  }

  int live_ = 0;
  int total_ = 0;  // joining cells judged

 private:
  int lone_ = 0;  // a column where OneGroup last found a cell alone
  std::uint64_t* m_;
  std::uint64_t* g_;
  std::uint64_t* join_;
  std::uint8_t* count_;
  std::uint64_t* vert_;
  std::uint64_t* horiz_;

 public:
  std::uint64_t* occupied_;  // the cells of each column
};

// `tabu` (-1 for none) is given up when nothing else is left, or once all its cells
// (`keptCells`) are one group.
template <int kColours>
std::int64_t PlayColours(int columns, int rows, const std::uint8_t* cells, const int* index, int tabu,
                         int keptCells, std::int64_t bonus, std::uint64_t seed, MaskSpace& space) {
  MaskBoard<kColours> board(columns, space);
  for (int c = 0; c < columns; ++c) {
    const std::uint8_t* column = cells + c * rows;
    if (column[rows - 1] == 0) break;
    // Settled: the cells of a column are the bottom ones.
    for (int r = rows - 1; r >= 0 && column[r] != 0; --r)
      board.Mask(c, index[column[r] & 15]) |= std::uint64_t{1} << (rows - 1 - r);
    board.live_ = c + 1;
  }
  for (int c = 0; c < board.live_; ++c) {
    std::uint64_t any = 0;
    for (int k = 0; k < kColours; ++k) any |= board.Mask(c, k);
    board.occupied_[c] = any;
  }
  space.moveCount = 0;
  Random random{seed | 1};
  std::int64_t score = 0;
  // While most cells join, a move is found by drawing cells until one does (a cheap test);
  // after a run of misses the joining cells are counted, and kept counted to the end.
  bool counted = false;
  int apartAt = -1;
  for (;;) {
    int column = -1, k = 0;
    std::uint64_t bit = 0;
    if (!counted) {
      for (int tries = 0; tries < 12 && board.live_ > 0; ++tries) {
        const std::uint64_t draw = random.Next();
        const int c =
            static_cast<int>(((draw & 0xFFFFFFFFu) * static_cast<std::uint64_t>(board.live_)) >> 32);
        const std::uint64_t b = std::uint64_t{1} << (((draw >> 32) * static_cast<std::uint64_t>(rows)) >> 32);
        if ((board.occupied_[c] & b) == 0) continue;
        const int colour = board.ColourAt(c, b);
        if ((board.Joining(c, colour) & b) == 0) continue;
        if (colour == tabu) {
          // Known apart until the next move.
          if (apartAt == space.moveCount || !board.OneGroup(tabu, keptCells)) {
            apartAt = space.moveCount;
            continue;
          }
          tabu = -1;
        }
        column = c;
        bit = b;
        k = colour;
        break;
      }
      if (column < 0) {
        counted = true;
        board.JudgeAll(tabu);
      }
    }
    if (column < 0) {
      if (tabu >= 0 && board.OneGroup(tabu, keptCells)) {
        tabu = -1;
        board.JudgeAll(tabu);
      }
      if (board.total_ == 0) {
        // Only the kept colour may be left to take.
        if (tabu < 0 || !board.AnyJoining(tabu)) break;
        tabu = -1;
        board.JudgeAll(tabu);
      }
      board.Pick(random.Below(static_cast<std::uint32_t>(board.total_)), column, bit);
      k = board.ColourAt(column, bit);
    }
    const int row = rows - 1 - __builtin_ctzll(bit);
    space.moves[space.moveCount++] = static_cast<std::uint16_t>(column * rows + row);
    int from = 0, to = 0;
    const std::int64_t size = board.Remove(column, bit, k, from, to);
    score += (size - 2) * (size - 2);
    if (counted) board.Judge(from, to, tabu);
  }
  space.rest = board.CellsLeft();
  return space.rest == 0 ? score + bonus : score;
}

template <int... kColours>
std::int64_t PlayAnyColours(std::integer_sequence<int, kColours...>, int colours, int columns, int rows,
                            const std::uint8_t* cells, const int* index, int tabu, int keptCells,
                            std::int64_t bonus, std::uint64_t seed, MaskSpace& space) {
  std::int64_t score = 0;
  ((colours == kColours + 1 ? (score = PlayColours<kColours + 1>(columns, rows, cells, index, tabu, keptCells,
                                                                 bonus, seed, space),
                               0)
                            : 0),
   ...);
  return score;
}

inline std::int64_t PlayMasks(int columns, int rows, const std::uint8_t* cells, std::int64_t bonus,
                              std::uint64_t seed, MaskSpace& space) {
  // The colours in use, numbered from 0 in the order of their value.
  int counts[16] = {};
  for (int i = 0; i < columns * rows; ++i) ++counts[cells[i] & 15];
  int index[16] = {};
  int colours = 0;
  for (int v = 1; v < 16; ++v)
    if (counts[v] > 0) index[v] = colours++;
  int tabuValue = 1;  // as TabuColour
  for (int v = 2; v < 16; ++v)
    if (counts[v] > counts[tabuValue]) tabuValue = v;
  const int tabu = counts[tabuValue] > 0 ? index[tabuValue] : -1;
  if (colours == 0) colours = 1;
  return PlayAnyColours(std::make_integer_sequence<int, 15>{}, colours, columns, rows, cells, index, tabu,
                        counts[tabuValue], bonus, seed, space);
}

}  // namespace

}  // namespace kotari::solver
