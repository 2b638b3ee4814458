#pragma once
// A board row as text: one lower-case hexadecimal digit per cell, its content only.

#include <string>

#include "engine/board.h"

namespace kotari {

inline std::string RowDigits(const Board& board, int row, int columns) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string line(static_cast<std::size_t>(columns > 0 ? columns : 0), '0');
  for (int c = 0; c < columns; ++c)
    line[static_cast<std::size_t>(c)] = kDigits[board.at(c, row) & kContentMask];
  return line;
}

}  // namespace kotari
