#pragma once
// The research literature's test set: boards apart by blank lines, each a block of rows top
// first, every row a line of colours 0 to 14 apart by spaces or tabs.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "solver/solver_board.h"

namespace kotari::cli {

using TestBoard = std::pair<solver::Shape, std::vector<std::uint8_t>>;  // cells column-major

// A row of the largest board, "14 " for each of its 200 columns, fits with room to spare.
constexpr std::size_t kMaxTestSetLineBytes = 1024;
// The published sets hold a few dozen boards; a thousand of the largest is 32 MB.
constexpr std::size_t kMaxTestSetBoards = 1000;

// Every board of `in`, its colours as cell values 1 to 15; false with a one-line `error` for
// a line that is too long or holds anything but colours, rows of different lengths, a board
// larger than the game's largest, more than kMaxTestSetBoards boards, or no board at all.
bool ReadTestSet(std::istream& in, std::vector<TestBoard>& boards, std::string& error);

}  // namespace kotari::cli
