#pragma once
// Nested rollout policy adaptation: a level-0 search is one playout led by the policy; a
// level-l search runs its iterations of level l - 1 searches from its own copy of the policy,
// keeps the best game of them and moves its policy towards that game after each. The top
// level's iterations are spread over the threads, a batch at a time from the same policy,
// and the runs start again with a fresh policy until the time is up.

#include <cstdint>
#include <vector>

#include "solver/search.h"
#include "solver/solver_board.h"

namespace kotari::solver {

// Whether NestedSolve can search positions of `shape` (settled cluster boards).
bool NestedSearchTakes(const Shape& shape);

// Searches as Solve does with `options.nested`; `shape` must be taken.
Line NestedSolve(const Shape& shape, const std::vector<std::uint8_t>& cells, const SearchOptions& options);

}  // namespace kotari::solver
