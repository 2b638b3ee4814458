#pragma once
// The mask playout for boards of up to 16 rows: a column is one word of sixteen 4-bit cells
// (bits 0..3 the bottom cell, 0 empty), so a fall is one squeeze per column whatever the
// colours, and equal neighbours of every colour are found at once by testing nibbles for zero.
// It plays the games of mask_board.h move for move: the same draws, the joining cells in the
// same order (columns left to right, bottom up), the same colour kept for last. Compiled
// twice, see mask_bits.h.
//
// A set of cells of a column is a word with the top bit of their nibbles set (bit 4r + 3 for
// row r from the bottom): what the zero test gives, and what counts and picks work on.

#include <cstdint>
#include <cstring>

#include "solver/mask_bits.h"
#include "solver/playout_policy.h"

namespace kotari::solver {

// As MaskPlayoutWithBitInstructions, for boards of up to 16 rows.
std::int64_t NibblePlayoutWithBitInstructions(int columns, int rows, const std::uint8_t* cells,
                                              std::int64_t bonus, std::uint64_t seed, MaskSpace& space);

namespace {

constexpr std::uint64_t kNibbleOnes = 0x1111111111111111u;
constexpr std::uint64_t kNibbleLow = 0x7777777777777777u;
constexpr std::uint64_t kNibbleTop = 0x8888888888888888u;

// The top bit of each nibble of `v` that is not zero (and other bits below them).
inline std::uint64_t NonzeroNibblesLoose(std::uint64_t v) { return ((v & kNibbleLow) + kNibbleLow) | v; }
// The cells among `among` (top bits only) whose nibble of `v` is zero.
inline std::uint64_t ZeroNibbles(std::uint64_t v, std::uint64_t among) {
  return ~NonzeroNibblesLoose(v) & among;
}

// Takes the cells of `gone` out of the column `x`, those above each moving down one place.
inline std::uint64_t SqueezeNibbles(std::uint64_t x, std::uint64_t gone) {
#if defined(__BMI2__)
  return _pext_u64(x, ~((gone >> 3) * 15));
#else
  while (gone != 0) {
    // Highest first, so the places below stay where they were.
    const int b = 60 - __builtin_clzll(gone);
    const std::uint64_t low = (std::uint64_t{1} << b) - 1;
    x = (x & low) | ((x >> 4) & ~low);
    gone &= low;
  }
  return x;
#endif
}

// The cells of `mask` reached from those of `x` going up and down within `mask`.
inline std::uint64_t FillColumn(std::uint64_t x, std::uint64_t mask) {
  for (std::uint64_t y; (y = x | (((x << 4) | (x >> 4)) & mask)) != x;) x = y;
  return x;
}

// The low nibbles of the eight bytes of `bytes`, the first byte's lowest.
inline std::uint64_t NibblesOfBytes(std::uint64_t bytes) {
#if defined(__BMI2__)
  return _pext_u64(bytes, 0x0F0F0F0F0F0F0F0Fu);
#else
  std::uint64_t x = bytes & 0x0F0F0F0F0F0F0F0Fu;
  x = (x | x >> 4) & 0x00FF00FF00FF00FFu;
  x = (x | x >> 8) & 0x0000FFFF0000FFFFu;
  return (x | x >> 16) & 0xFFFFFFFFu;
#endif
}

// Column `c` of `cells` (`rows` bytes, the top first) as a column word: its cells up to the
// first empty one from the bottom.
inline std::uint64_t LoadColumn(const std::uint8_t* cells, int c, int rows) {
  const std::uint8_t* column = cells + c * rows;
  std::uint64_t x = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  // The sixteen bytes ending with the column, read as two words; those of the column before
  // are cut off below.
  std::uint8_t padded[16] = {};
  const std::uint8_t* end = column + rows;
  if ((c + 1) * rows < 16) {
    std::memcpy(padded + 16 - rows, column, static_cast<std::size_t>(rows));
    end = padded + 16;
  }
  std::uint64_t top = 0, bottom = 0;
  std::memcpy(&top, end - 16, 8);
  std::memcpy(&bottom, end - 8, 8);
  x = NibblesOfBytes(__builtin_bswap64(bottom)) | NibblesOfBytes(__builtin_bswap64(top)) << 32;
  if (rows < 16) x &= (std::uint64_t{1} << (4 * rows)) - 1;
  const std::uint64_t empty = ZeroNibbles(x, kNibbleTop);
  if (empty != 0) x &= ((empty & (~empty + 1)) >> 3) - 1;
#else
  for (int r = rows - 1; r >= 0 && column[r] != 0; --r)
    x |= static_cast<std::uint64_t>(column[r] & 15) << (4 * (rows - 1 - r));
#endif
  return x;
}

// The words kept for each column, side by side so that one pointer reaches them all: the
// board's columns from 0, with empty ones beside them (two on the left, one on the right) so
// that neither neighbours nor the neighbours of the columns beside a change need bounds
// checks.
enum ColumnWord : int {
  kCells,     // the 4-bit cells
  kOccupied,  // the cells there are
  kVert,      // the joining cells whose partner is above or below
  kRight,     // the cells joining the same row of the next column
  kJoining,   // the joining cells
  kGroup,     // the cells of a group that turns back, while it is marked
  kCount,     // how many joining cells
  kBefore,    // the cells before the last move
  kColumnWords = 8
};

class NibbleBoard {
 public:
  // The columns are kept in `space.masks`, kColumnWords of its words each: (columns + 3) * 8
  // words, within its (columns + 2) * 15.
  explicit NibbleBoard(MaskSpace& space) : w_(space.masks + 2 * kColumnWords) {}

  std::uint64_t* At(int c) { return w_ + c * kColumnWords; }
  const std::uint64_t* At(int c) const { return w_ + c * kColumnWords; }

  // Only the words read before they are written are set: the cells, and no group; the empty
  // columns beside the board are empty in every word.
  void Load(int columns, int rows, const std::uint8_t* cells) {
    std::memset(At(-2), 0, sizeof(std::uint64_t) * kColumnWords * 2);
    int c = 0;
    for (; c < columns && cells[c * rows + rows - 1] != 0; ++c) {
      std::uint64_t* w = At(c);
      w[kCells] = LoadColumn(cells, c, rows);
      w[kOccupied] = NonzeroNibblesLoose(w[kCells]) & kNibbleTop;
      w[kGroup] = 0;
    }
    live_ = c;
    std::memset(At(c), 0, sizeof(std::uint64_t) * kColumnWords);
  }

  // The colour kept for last: the most frequent one on the board (the lowest on a tie), as
  // TabuColour finds it on a settled board; `most` is its count.
  int MostFrequent(int& most) const {
    int counts[4][16] = {};
    for (int c = 0; c < live_; ++c)
      for (std::uint64_t x = At(c)[kCells]; x != 0; x >>= 16) {
        ++counts[0][x & 15];
        ++counts[1][x >> 4 & 15];
        ++counts[2][x >> 8 & 15];
        ++counts[3][x >> 12 & 15];
      }
    int best = 1;
    most = 0;
    for (int v = 1; v < 16; ++v) {
      const int n = counts[0][v] + counts[1][v] + counts[2][v] + counts[3][v];
      if (n > most) {
        best = v;
        most = n;
      }
    }
    return best;
  }

  int ColourAt(int column, int row) const { return static_cast<int>(At(column)[kCells] >> (4 * row) & 15); }

  // The colour of the cell at `row` of `column` if it is there, is not of the colour `kept`
  // and has a neighbour of its colour; 0 otherwise.
  int JoiningColour(int column, int row, int kept) const {
    const int s = 4 * row;
    const std::uint64_t* w = At(column);
    const std::uint64_t x = w[kCells];
    const auto at = [s](std::uint64_t y) { return static_cast<int>(y >> s & 15); };
    const int v = at(x);
    return v != 0 && v != kept &&
                   (at(x >> 4) == v || at(x << 4) == v || at(w[kCells - kColumnWords]) == v ||
                    at(w[kCells + kColumnWords]) == v)
               ? v
               : 0;
  }

  // After the cells of columns [first, last] changed (none when last is first - 1: then only
  // first - 1 and first are new neighbours): the pairs of joining cells (not of the colour
  // whose nibble is repeated in `tabu`; 0 for none) in them and beside them, and from those
  // the joining cells of each column. The column left of them keeps its cells, so only its
  // pairs on the right are new.
  void Judge(int first, int last, std::uint64_t tabu) {
    std::uint64_t* w = At(first);
    std::uint64_t x = w[kCells];
    // An empty cell never pairs with an occupied one, so only the lower cell of a pair needs
    // to be known occupied.
    const auto taken = [tabu](const std::uint64_t* v) {
      return NonzeroNibblesLoose(v[kCells] ^ tabu) & v[kOccupied];
    };
    // The empty columns beside the board pair with none and are counted with none joining.
    std::uint64_t* const left = w - kColumnWords;
    std::uint64_t before = ZeroNibbles(left[kCells] ^ x, taken(left));
    left[kRight] = before;
    Count(left, left[kVert] | before | left[kRight - kColumnWords]);
    for (int c = first; c <= last; ++c, w += kColumnWords) {
      const std::uint64_t next = w[kCells + kColumnWords];
      const std::uint64_t mine = taken(w);
      const std::uint64_t up = ZeroNibbles(x ^ (x >> 4), mine);
      const std::uint64_t vert = up | (up << 4);
      const std::uint64_t right = ZeroNibbles(x ^ next, mine);
      w[kVert] = vert;
      w[kRight] = right;
      Count(w, vert | right | before);
      before = right;
      x = next;
    }
    Count(w, w[kVert] | w[kRight] | before);
  }
  void JudgeAll(std::uint64_t tabu) {
    for (int c = 0; c < live_; ++c) At(c)[kCount] = 0;
    total_ = 0;
    if (live_ > 0) Judge(0, live_ - 1, tabu);
  }

  void Count(std::uint64_t* w, std::uint64_t joining) {
    const int n = CountBits(joining);
    total_ += n - static_cast<int>(w[kCount]);
    w[kJoining] = joining;
    w[kCount] = static_cast<std::uint64_t>(n);
  }

  // The `n`th joining cell (of those judged): its column and top bit. Counted from the end
  // nearer to it.
  void Pick(std::uint32_t n, int& column, std::uint64_t& bit) const {
    if (2 * n < static_cast<std::uint32_t>(total_)) {
      const std::uint64_t* w = At(0);
      int c = 0;
      for (; n >= w[kCount]; ++c, w += kColumnWords) n -= static_cast<std::uint32_t>(w[kCount]);
      column = c;
      bit = NthBit(w[kJoining], n);
    } else {
      std::uint32_t m = static_cast<std::uint32_t>(total_) - 1 - n;
      int c = live_ - 1;
      const std::uint64_t* w = At(c);
      for (; m >= w[kCount]; --c, w -= kColumnWords) m -= static_cast<std::uint32_t>(w[kCount]);
      column = c;
      bit = NthBit(w[kJoining], static_cast<std::uint32_t>(w[kCount]) - 1 - m);
    }
  }

  // Completes the group marked in the group words of columns [first, last] (each column's
  // part filled up and down), widening the range to its columns.
  void Spread(std::uint64_t colour, int& first, int& last) {
    const auto same = [colour](const std::uint64_t* w) {
      return ZeroNibbles(w[kCells] ^ colour, kNibbleTop);
    };
    // Each column waits to pass what it gained to its neighbours, and waits again each
    // time it gains cells: at most once per cell of the board.
    std::uint8_t waiting[16 * 256 + 256];
    int depth = 0;
    for (int c = first; c <= last; ++c) waiting[depth++] = static_cast<std::uint8_t>(c);
    do {
      const int c = waiting[--depth];
      std::uint64_t* const here = At(c);
      std::uint64_t* const l = here - kColumnWords;
      std::uint64_t* const r = here + kColumnWords;
      const std::uint64_t left = same(l), right = same(r);
      const std::uint64_t touchLeft = here[kGroup] & left & ~l[kGroup];
      const std::uint64_t touchRight = here[kGroup] & right & ~r[kGroup];
      if (touchLeft != 0) {
        l[kGroup] = FillColumn(l[kGroup] | touchLeft, left);
        first = c - 1 < first ? c - 1 : first;
        waiting[depth++] = static_cast<std::uint8_t>(c - 1);
      }
      if (touchRight != 0) {
        r[kGroup] = FillColumn(r[kGroup] | touchRight, right);
        last = c + 1 > last ? c + 1 : last;
        waiting[depth++] = static_cast<std::uint8_t>(c + 1);
      }
    } while (depth > 0);
  }

  // Removes the group holding `bit` of `column`, of the colour whose nibble is repeated in
  // `colour` (not 0); returns its size and leaves the columns whose cells changed in
  // [from, to] (empty, to == from - 1, when all of them were emptied).
  __attribute__((always_inline)) int Remove(int column, std::uint64_t bit, std::uint64_t colour, int& from,
                                            int& to) {
    // The empty columns beside the board have no cells of any colour.
    const auto same = [colour](const std::uint64_t* w) {
      return ZeroNibbles(w[kCells] ^ colour, kNibbleTop);
    };
    int size = 0;
    // The bottom cells of the columns taken from, all there unless a column was emptied.
    std::uint64_t bottoms = 8;
    // The cells of `gone` leave column `w`, whose cells before are kept until the group is
    // known whole.
    const auto take = [&size, &bottoms](std::uint64_t* w, std::uint64_t gone) {
      const std::uint64_t x = w[kCells];
      w[kBefore] = x;
      const std::uint64_t left = SqueezeNibbles(x, gone);
      w[kCells] = left;
      const std::uint64_t occupied = NonzeroNibblesLoose(left) & kNibbleTop;
      w[kOccupied] = occupied;
      size += CountBits(gone);
      bottoms &= occupied;
    };
    // Most groups spread from their first column to each side without turning back: one
    // sweep each way finds them, and each column's part leaves it as soon as it is known
    // (the sweep needs only the column ahead). A column reached that touches more cells of
    // the one it was reached from is a turn.
    std::uint64_t* const w = At(column);
    const std::uint64_t startMask = same(w);
    const std::uint64_t start = FillColumn(bit, startMask);
    take(w, start);
    std::uint64_t turns = 0;
    int first = column, last = column;
    for (std::uint64_t reached = start, fromMask = startMask, *n = w + kColumnWords;; n += kColumnWords) {
      const std::uint64_t mask = same(n), touch = reached & mask;
      if (touch == 0) break;
      const std::uint64_t x = FillColumn(touch, mask);
      take(n, x);
      ++last;
      turns |= x & fromMask & ~reached;
      reached = x;
      fromMask = mask;
    }
    for (std::uint64_t reached = start, fromMask = startMask, *n = w - kColumnWords;; n -= kColumnWords) {
      const std::uint64_t mask = same(n), touch = reached & mask;
      if (touch == 0) break;
      const std::uint64_t x = FillColumn(touch, mask);
      take(n, x);
      --first;
      turns |= x & fromMask & ~reached;
      reached = x;
      fromMask = mask;
    }
    if (turns != 0) {
      // A group that turns back: the columns get their cells again, the group is marked
      // whole in the group words and then taken.
      for (std::uint64_t* v = At(first); v <= At(last); v += kColumnWords) {
        v[kCells] = v[kBefore];
        v[kOccupied] = NonzeroNibblesLoose(v[kCells]) & kNibbleTop;
      }
      size = 0;
      bottoms = 8;
      w[kGroup] = start;
      first = last = column;
      Spread(colour, first, last);
      for (std::uint64_t* v = At(first); v <= At(last); v += kColumnWords) {
        take(v, v[kGroup]);
        v[kGroup] = 0;
      }
    }
    from = first;
    to = last;
    if (bottoms == 0) {
      // The columns right of the group keep their cells and their pairs and move left with
      // them; only the columns the group changed and the seam it leaves are judged again.
      int write = first;
      for (int c = first; c < live_; ++c) {
        const std::uint64_t* const v = At(c);
        if (v[kCells] == 0) {
          total_ -= static_cast<int>(v[kCount]);
        } else {
          if (write != c) std::memcpy(At(write), v, sizeof(std::uint64_t) * kColumnWords);
          ++write;
        }
        if (c == last) to = write - 1;
      }
      // The board only narrows: the column after the last is the only one read again.
      std::memset(At(write), 0, sizeof(std::uint64_t) * kColumnWords);
      live_ = write;
    }
    return size;
  }

  int CellsLeft() const {
    int n = 0;
    for (int c = 0; c < live_; ++c) n += CountBits(At(c)[kOccupied]);
    return n;
  }

  // Whether the `count` cells of the colour whose nibble is repeated in `colour` are one
  // group.
  bool OneGroup(std::uint64_t colour, int count) {
    const auto same = [colour](const std::uint64_t* w) {
      return ZeroNibbles(w[kCells] ^ colour, kNibbleTop);
    };
    // Most of the time some cell of the colour is alone, which a sweep tells quickly.
    std::uint64_t left = 0, here = same(At(0));
    for (int c = 0; c < live_; ++c) {
      const std::uint64_t right = same(At(c + 1));
      if ((here & ((here << 4) | (here >> 4) | left | right)) != here) return false;
      left = here;
      here = right;
    }
    int c = 0;
    while (c < live_ && same(At(c)) == 0) ++c;
    if (c == live_) return false;
    const std::uint64_t mine = same(At(c));
    At(c)[kGroup] = FillColumn(mine & (~mine + 1), mine);
    int first = c, last = c;
    Spread(colour, first, last);
    int size = 0;
    for (std::uint64_t* v = At(first); v <= At(last); v += kColumnWords) {
      size += CountBits(v[kGroup]);
      v[kGroup] = 0;
    }
    return size == count;
  }

  int live_ = 0;
  int total_ = 0;  // joining cells judged

 private:
  std::uint64_t* w_;
};

// As PlayMasks (mask_board.h), for boards of up to 16 rows.
inline std::int64_t PlayNibbles(int columns, int rows, const std::uint8_t* cells, std::int64_t bonus,
                                std::uint64_t seed, MaskSpace& space) {
  NibbleBoard board(space);
  board.Load(columns, rows, cells);
  // The colour kept for last as a nibble in every place; 0 once it is given up: when nothing
  // else is left, or once all its cells (`keptCells`) are one group.
  int keptCells = 0;
  std::uint64_t tabu = static_cast<std::uint64_t>(board.MostFrequent(keptCells)) * kNibbleOnes;
  Random random{seed | 1};
  std::int64_t score = 0;
  std::uint16_t* played = space.moves;
  // Takes the group of colour `value` at `row` of `column` (its top bit `bit`); the columns it
  // changed are left in [from, to].
  const auto play = [&](int column, int row, std::uint64_t bit, int value, int& from, int& to)
      __attribute__((always_inline)) {
    *played++ = static_cast<std::uint16_t>((column + 1) * rows - 1 - row);
    const std::uint64_t colour = static_cast<std::uint64_t>(value) * kNibbleOnes;
    const std::int64_t size = board.Remove(column, bit, colour, from, to);
    score += (size - 2) * (size - 2);
  };
  // While most cells join, a move is found by drawing cells until one does (a cheap test);
  // after a run of misses the joining cells are counted, and kept counted to the end.
  int kept = static_cast<int>(tabu & 15);
  const std::uint16_t* apartAt = nullptr;
  for (;;) {
    int column = -1, row = 0, value = 0;
    for (int tries = 0; tries < 12 && board.live_ > 0; ++tries) {
      const std::uint64_t draw = random.Next();
      const int c = static_cast<int>(((draw & 0xFFFFFFFFu) * static_cast<std::uint64_t>(board.live_)) >> 32);
      const int r = static_cast<int>(((draw >> 32) * static_cast<std::uint64_t>(rows)) >> 32);
      value = board.JoiningColour(c, r, 0);
      if (value != 0 && value == kept) {
        // Known apart until the next move.
        if (apartAt == played || !board.OneGroup(tabu, keptCells)) {
          apartAt = played;
          value = 0;
          continue;
        }
        tabu = 0;
        kept = 0;
      }
      if (value != 0) {
        column = c;
        row = r;
        break;
      }
    }
    if (column < 0) break;
    int from = 0, to = 0;
    play(column, row, std::uint64_t{8} << (4 * row), value, from, to);
  }
  board.JudgeAll(tabu);
  for (;;) {
    if (tabu != 0 && board.OneGroup(tabu, keptCells)) {
      tabu = 0;
      board.JudgeAll(tabu);
    }
    if (board.total_ == 0) {
      // Only the kept colour may be left to take: all that joins now is of it.
      if (tabu == 0) break;
      tabu = 0;
      board.JudgeAll(tabu);
      if (board.total_ == 0) break;
    }
    int column = 0, from = 0, to = 0;
    std::uint64_t bit = 0;
    board.Pick(random.Below(static_cast<std::uint32_t>(board.total_)), column, bit);
    const int row = __builtin_ctzll(bit) >> 2;
    play(column, row, bit, board.ColourAt(column, row), from, to);
    board.Judge(from, to, tabu);
  }
  space.moveCount = static_cast<int>(played - space.moves);
  space.rest = board.CellsLeft();
  return space.rest == 0 ? score + bonus : score;
}

}  // namespace

}  // namespace kotari::solver
