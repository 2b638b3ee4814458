// Any bytes as a research test set for the solver: the reader stops cleanly with boards of
// the game's sizes and colours, or with a short plain error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/board.h"
#include "tools/cli/test_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kotari;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<cli::TestBoard> boards;
  std::string error;
  if (!cli::ReadTestSet(in, boards, error)) {
    if (error.empty() || error.size() > 200) std::abort();
    for (char c : error)
      if (c < 0x20 || c > 0x7E) std::abort();
    return 0;
  }
  if (boards.empty() || boards.size() > cli::kMaxTestSetBoards) std::abort();
  for (const auto& [shape, cells] : boards) {
    if (shape.columns < 1 || shape.columns > kMaxColumns || shape.rows < 1 || shape.rows > kMaxRows ||
        cells.size() != static_cast<std::size_t>(shape.cells()))
      std::abort();
    for (std::uint8_t v : cells)
      if (v < 1 || v > 15) std::abort();
  }
  return 0;
}
