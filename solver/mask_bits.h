#pragma once
// What the mask playouts (mask_board.h, nibble_board.h) share: the memory they work in and
// their bit steps. They are compiled twice, once for any x86-64 (or other) processor and once
// with the bit instructions of newer ones (popcnt, pext), and the caller picks one when it
// starts; so everything here has internal linkage, uses only compiler builtins and raw
// memory, and no copy of an inline library function built for the newer processors can be
// shared with code that runs on the older ones.

#include <cstdint>

#if defined(__BMI2__)
#include <immintrin.h>
#endif

namespace kotari::solver {

// The memory a mask playout works in, sized for its board (see PlayoutBuffers).
struct MaskSpace {
  std::uint64_t* masks;     // (columns + 2) * 15 words
  std::uint64_t* group;     // columns + 2 words
  std::uint64_t* joinable;  // columns + 1 words
  std::uint8_t* joinCount;  // columns + 1 bytes
  std::uint64_t* pairs;     // (columns + 2) * 2 words
  std::uint64_t* occupied;  // columns words
  std::uint16_t* moves;     // columns * rows / 2 + 1 entries
  int moveCount;
  int rest;
};

namespace {

inline int CountBits(std::uint64_t x) { return __builtin_popcountll(x); }

// Takes the bits of `gone` out of `m`, the bits above each moving down one place: the cells
// of a column falling into the gaps its group left.
inline std::uint64_t Squeeze(std::uint64_t m, std::uint64_t gone) {
#if defined(__BMI2__)
  return _pext_u64(m, ~gone);
#else
  while (gone != 0) {
    // Highest first, so the places below stay where they were.
    const int b = 63 - __builtin_clzll(gone);
    const std::uint64_t low = (std::uint64_t{1} << b) - 1;
    m = (m & low) | ((m >> 1) & ~low);
    gone &= low;
  }
  return m;
#endif
}

// The `n`th set bit of `j` (fewer than its count), alone.
inline std::uint64_t NthBit(std::uint64_t j, std::uint32_t n) {
#if defined(__BMI2__)
  return _pdep_u64(std::uint64_t{1} << n, j);
#else
  for (; n > 0; --n) j &= j - 1;
  return j & (~j + 1);
#endif
}

}  // namespace

}  // namespace kotari::solver
