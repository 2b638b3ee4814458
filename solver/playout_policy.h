#pragma once
// What the playouts share: their random numbers (a fixed seed gives the same game) and the
// colour they keep for last, the most frequent one, so that it ends in one large group.

#include <array>
#include <cstdint>

namespace kotari::solver {

// Internal linkage: the mask playouts are also built for newer processors (mask_bits.h), and
// no copy of these built there may stand in for the one of the plain build.
namespace {

struct Random {
  std::uint64_t state;
  std::uint64_t Next() {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  }
  // Uniform in [0, bound); bound > 0.
  std::uint32_t Below(std::uint32_t bound) {
    return static_cast<std::uint32_t>(((Next() >> 32) * bound) >> 32);
  }
};

// The most frequent colour of the cells (the lowest on a tie).
inline int TabuColour(const std::uint8_t* cells, int n) {
  std::array<int, 16> counts{};
  for (int i = 0; i < n; ++i) ++counts[cells[i] & 15];
  int tabu = 1;
  for (int k = 2; k < 16; ++k)
    if (counts[k] > counts[tabu]) tabu = k;
  return tabu;
}

}  // namespace

}  // namespace kotari::solver
