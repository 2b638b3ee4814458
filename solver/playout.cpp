#include "solver/playout.h"

#include <cstring>

#include "solver/framed_board.h"
#include "solver/framed_path_board.h"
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

// The settled cluster board: a move is drawn as a random cell, taken when its group has two
// cells or more and is not of the kept colour, drawn again otherwise; only after many misses
// are the cells scanned for what is left. Removal floods one group and lets its columns fall,
// so a move costs about the size of its group, not of the board.
std::int64_t FramedPlayout(const Shape& shape, const std::uint8_t* start, std::int64_t score, Scoring scoring,
                           std::uint64_t seed, PlayoutBuffers& b) {
  FramedBoard board(shape, start, b.framed, b.heights.data(), b.stack.data());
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

// The settled board of path pieces: as the scan playout, every group as likely, but found
// by drawing cells (FramedPathBoard).
std::int64_t FramedPathPlayout(const Shape& shape, const std::uint8_t* start, std::int64_t score,
                               Scoring scoring, std::uint64_t seed, PlayoutBuffers& b) {
  FramedPathBoard board(shape, start, b.framed, b.heights.data(), b.stack.data(), b.pool.data());
  b.moves.clear();
  Random random{seed | 1};
  for (int at; (at = board.Pick(random)) >= 0;) {
    b.moves.push_back(static_cast<std::uint16_t>(board.CellOf(at)));
    score += MoveScore(board.Take());
  }
  b.rest = board.left();
  if (scoring == Scoring::Standard && b.rest == 0) score += kClearBonus;
  return score;
}

}  // namespace

PlayoutBuffers::PlayoutBuffers(const Shape& shape)
    : scratch(shape),
      cells(static_cast<std::size_t>(shape.cells())),
      pool(static_cast<std::size_t>(shape.cells()) / 2 + 1),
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
  const bool framed = shape.settled && (shape.columns + 2) * (shape.rows + 2) <= 65535;
  if (!framed) return ScanPlayout(shape, cells, score, scoring, seed, buffers);
  return shape.path ? FramedPathPlayout(shape, cells, score, scoring, seed, buffers)
                    : FramedPlayout(shape, cells, score, scoring, seed, buffers);
}

}  // namespace kotari::solver
