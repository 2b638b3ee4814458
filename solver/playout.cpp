#include "solver/playout.h"

#include <array>
#include <cstring>

namespace kotari::solver {

std::int64_t Playout(const Shape& shape, const std::uint8_t* start, std::int64_t score, Scoring scoring,
                     std::uint64_t seed, PlayoutBuffers& b) {
  const int n = shape.cells();
  std::memcpy(b.cells.data(), start, static_cast<std::size_t>(n));
  std::uint8_t* cells = b.cells.data();
  b.moves.clear();
  int tabu = -1;
  if (!shape.path) {
    std::array<int, 16> counts{};
    for (int i = 0; i < n; ++i) ++counts[cells[i] & 15];
    tabu = 1;
    for (int k = 2; k < 16; ++k)
      if (counts[k] > counts[tabu]) tabu = k;
  }
  std::uint64_t state = seed | 1;
  auto next = [&state](std::uint32_t bound) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::uint32_t>(((state >> 32) * bound) >> 32);
  };
  for (;;) {
    const int count = FindGroups(shape, cells, b.scratch, b.groups);
    if (count == 0) break;
    b.pool.clear();
    for (int i = 0; i < count; ++i)
      if (b.groups[i].colour != tabu) b.pool.push_back(static_cast<std::uint16_t>(i));
    const int pick = b.pool.empty() ? static_cast<int>(next(static_cast<std::uint32_t>(count)))
                                    : b.pool[next(static_cast<std::uint32_t>(b.pool.size()))];
    const std::uint16_t cell = b.groups[pick].cell;
    b.moves.push_back(cell);
    score += MoveScore(RemoveGroup(shape, cells, cell, b.scratch));
  }
  b.rest = CellsLeft(shape, cells);
  if (scoring == Scoring::Standard && b.rest == 0) score += kClearBonus;
  return score;
}

}  // namespace kotari::solver
