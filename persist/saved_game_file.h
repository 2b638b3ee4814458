#pragma once
// The saved-game file (.pzl): a snapshot of a position as text. Line 1 the tile-bitmap path,
// line 2 the cell size, line 3 the score, then one line per board row, top row first, one
// lower-case hexadecimal digit per cell. Written with CR LF; LF-only files read the same.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/board.h"

namespace kotari {

// No valid file is larger: three header lines of at most 1,023 bytes and the largest board
// (200 columns of the smallest cells, 160 rows), each with CR LF. Larger files are refused
// unread.
inline constexpr std::size_t kSavedGameLineLimit = 1023;
inline constexpr std::size_t kSavedGameMaxBytes =
    3 * (kSavedGameLineLimit + 2) + static_cast<std::size_t>(kMaxRows) * (kMaxColumns + 2);

struct SavedGameFile {
  std::string bitmapPath;  // line 1, at most kSavedGameLineLimit bytes
  int cellSize = 4;        // line 2, snapped to 4, 8, 16 or 32
  double score = 0;        // line 3
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> cells;  // rows x columns, row by row from the top, each 0 to 15
  std::uint8_t largest = 0;         // largest cell value
};

enum class SavedGameError {
  None,
  EndsBeforeRows,  // no line 4: the load stops and the board keeps its cells
  Invalid,         // a board that does not fit, bad row characters, short rows, too large
};

struct SavedGameRead {
  SavedGameError error = SavedGameError::None;
  SavedGameFile game;
};

// The file's bytes to a position. Invalid when cell size x columns is not 256 to 800 or cell
// size x rows not 192 to 640, when a row holds a character other than 0-9 and a-f among its
// first `columns` characters or is shorter than the first row (bytes after that are ignored),
// or when the file is larger than kSavedGameMaxBytes.
SavedGameRead ReadSavedGame(std::string_view bytes);

// The cells of a read file into the board's first columns and rows.
void StoreSavedGameCells(const SavedGameFile& game, Board& board);

// A position as file bytes. An empty bitmap path is written as "(null)"; a path is written up
// to its first line break (the rest could never be read back). Only each cell's content is
// written, never its flags.
std::string ComposeSavedGame(std::string_view bitmapPath, int cellSize, double score, const Board& board,
                             int columns, int rows);

// The chosen save path with the ".pzl" extension: the last "." of its last part (after the
// last "/") and what follows are replaced; a part without "." gains ".pzl".
std::string WithPzlExtension(std::string_view path);

// The first name "save<n>.pzl", n = 1, 2, ..., that `exists` does not find in `directory`
// (which ends in "/"); the full path.
std::string FirstFreeSavePath(const std::string& directory,
                              const std::function<bool(const std::string&)>& exists);

}  // namespace kotari
