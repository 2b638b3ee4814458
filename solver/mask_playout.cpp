/*
 * Plays one random game from a position, choosing the board representation by row count and the
 * build by processor. The playout works in the caller's buffers through a MaskSpace, so concurrent
 * calls need separate PlayoutBuffers.
 */
#include "solver/mask_playout.h"

#include "solver/mask_board.h"
#include "solver/nibble_board.h"
#include "solver/playout.h"

namespace kotari::solver {

namespace {

bool HasBitInstructions() {
#if defined(KOTARI_BIT_INSTRUCTIONS)
  // All three are required because the other build may use any of them; the answer is computed
  // once and kept.
  static const bool has =
      __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
  return has;
#else
  return false;
#endif
}

}  // namespace

bool MaskPlayoutTakes(const Shape& shape) {
  // A column index up to 255 fits the bytes of the nibble board's waiting list.
  return !shape.path && shape.settled && shape.rows <= 64 && shape.columns <= 256;
}

std::int64_t MaskPlayout(const Shape& shape, const std::uint8_t* cells, std::int64_t score, Scoring scoring,
                         std::uint64_t seed, PlayoutBuffers& b) {
  // Each move takes at least two cells, so 200 cells need at most 100 entries. Resizing comes
  // before data() because it may move the storage.
  b.moves.resize(static_cast<std::size_t>(shape.cells()) / 2 + 1);
  MaskSpace space{b.masks.data(),
                  b.group.data(),
                  b.joinable.data(),
                  b.joinCount.data(),
                  b.pairs.data(),
                  b.occupied.data(),
                  b.moves.data(),
                  0,
                  0};
  const std::int64_t bonus = scoring == Scoring::Standard ? kClearBonus : 0;
  const int columns = shape.columns, rows = shape.rows;
  // Up to 16 rows a column fits in one word of 4-bit cells.
  std::int64_t gained = 0;
  if (rows <= 16)
    gained = HasBitInstructions() ? NibblePlayoutWithBitInstructions(columns, rows, cells, bonus, seed, space)
                                  : PlayNibbles(columns, rows, cells, bonus, seed, space);
  else
    gained = HasBitInstructions() ? MaskPlayoutWithBitInstructions(columns, rows, cells, bonus, seed, space)
                                  : PlayMasks(columns, rows, cells, bonus, seed, space);
  // Drops the unused tail, leaving just the moves played.
  b.moves.resize(static_cast<std::size_t>(space.moveCount));
  b.rest = space.rest;
  return score + gained;
}

}  // namespace kotari::solver
