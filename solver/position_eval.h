#pragma once
// How promising a position is for the beam, without playing it out: its score so far plus
// what its largest colour would bring if it were kept for the end and taken in one group,
// and, for the standard scoring, the clearing bonus while no colour is down to a lone cell.
// The full value adds the pairs of joining neighbours, which tells well-gathered boards apart.

#include <array>
#include <cstdint>
#include <cstring>

#include "solver/search.h"
#include "solver/solver_board.h"

namespace kotari::solver {

inline std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9ULL;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBULL;
  x ^= x >> 31;
  return x;
}

inline std::uint64_t HashCells(const std::uint8_t* cells, int n) {
  std::uint64_t h = 0x243F6A8885A308D3ULL;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, cells + i, sizeof word);
    h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  }
  for (; i < n; ++i) h = (h ^ cells[i]) * 0x100000001B3ULL;
  return Mix(h ^ static_cast<std::uint64_t>(n));
}

inline std::int64_t Potential(int n) { return n >= 2 ? static_cast<std::int64_t>(n - 2) * (n - 2) : 0; }

class Evaluator {
 public:
  Evaluator(const Shape& shape, Scoring scoring);

  // The parent whose children are judged next.
  void SetParent(const std::uint8_t* cells);
  // The child that removes `group` from the parent, judged by its counts alone.
  std::int64_t Quick(std::int64_t parentScore, const Group& group) const;
  // The same child, made (`child`), judged by its cells too.
  std::int64_t Full(std::int64_t childScore, const Group& group, const std::uint8_t* child) const;

 private:
  int JoiningPairs(const std::uint8_t* cells) const;

  Shape shape_;
  bool standard_;
  std::array<int, 16> counts_{};
  int lone_ = 0;  // colours with exactly one cell left
  static constexpr int pairWeight_ = 8;
  int first_ = 0, second_ = 0;  // the two largest colours
};

}  // namespace kotari::solver
