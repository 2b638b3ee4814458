#pragma once
// The playout on settled cluster boards of up to 64 rows, the common case and the one the
// search spends its time in: up to 16 rows a column is one word of 4-bit cells
// (nibble_board.h), beyond that each colour is a bit mask per column (mask_board.h); either
// way a group grows by shifts and a fall is a squeeze of bits, a few hundred instructions a
// move.
// Like the other playouts it keeps the most frequent colour for last, and gives it up as soon
// as all its cells are one group (taking them then is worth the most they can give); it draws
// its moves uniformly from the joining cells of the colours not kept.

#include <cstdint>

#include "solver/search.h"
#include "solver/solver_board.h"

namespace kotari::solver {

struct PlayoutBuffers;

bool MaskPlayoutTakes(const Shape& shape);

// As Playout; `shape` must be taken (MaskPlayoutTakes).
std::int64_t MaskPlayout(const Shape& shape, const std::uint8_t* cells, std::int64_t score, Scoring scoring,
                         std::uint64_t seed, PlayoutBuffers& buffers);

}  // namespace kotari::solver
