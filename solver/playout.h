#pragma once
// A quick game to the end from a position, to judge it: moves of every colour but the one
// kept for last (the most frequent when the playout starts) are chosen at random, the kept
// colour only when nothing else is left or, on boards of up to 64 rows, once all its cells
// are one group. The same seed gives the same game.

#include <cstdint>
#include <vector>

#include "solver/search.h"
#include "solver/solver_board.h"

namespace kotari::solver {

struct PlayoutBuffers {
  explicit PlayoutBuffers(const Shape& shape);
  Scratch scratch;
  std::vector<Group> groups;
  std::vector<std::uint8_t> cells;
  std::vector<std::uint16_t> pool;
  std::vector<std::uint16_t> moves;
  // The settled cluster board with a frame of empty cells round it, so floods need no
  // bounds checks: column c, row r at (c + 1) * (rows + 2) + r + 1.
  std::vector<std::uint8_t> framed;
  std::vector<std::uint16_t> heights;  // cells in each column
  std::vector<std::uint16_t> stack;
  // The bit masks of the mask playout: per column, one word per colour in use.
  std::vector<std::uint64_t> masks, group, joinable, pairs, occupied;
  std::vector<std::uint8_t> joinCount;
  int rest = 0;  // the cells clicked by the last playout
};

// Final score of the playout from `cells` (not changed) with `score` so far.
std::int64_t Playout(const Shape& shape, const std::uint8_t* cells, std::int64_t score, Scoring scoring,
                     std::uint64_t seed, PlayoutBuffers& buffers);

}  // namespace kotari::solver
