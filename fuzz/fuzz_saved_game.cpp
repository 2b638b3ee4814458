// Any bytes as a saved game: a file the reader accepts is a board of the game's size, and
// writing that board and reading it again gives the same position.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persist/saved_game_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const kotari::SavedGameRead read = kotari::ReadSavedGame(bytes);
  if (read.error != kotari::SavedGameError::None) return 0;
  const kotari::SavedGameFile& g = read.game;
  if (g.columns < 1 || g.columns > kotari::kMaxColumns || g.rows < 1 || g.rows > kotari::kMaxRows ||
      g.cells.size() != static_cast<std::size_t>(g.columns) * g.rows || g.largest > 15)
    std::abort();

  kotari::Board board;
  kotari::StoreSavedGameCells(g, board);
  const kotari::SavedGameRead again = kotari::ReadSavedGame(
      kotari::ComposeSavedGame(g.bitmapPath, g.cellSize, g.score, board, g.columns, g.rows));
  if (again.error != kotari::SavedGameError::None || again.game.cells != g.cells ||
      again.game.cellSize != g.cellSize || again.game.largest != g.largest)
    std::abort();
  return 0;
}
