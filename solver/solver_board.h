#pragma once
// The solver's own board: only the cells in use, column-major with a stride of the row count
// (row 0 at the top, as in the game), so a 15 x 15 position is 225 bytes that copy in one go.
// Groups and removal follow the game's rules to the byte, including boards that are not
// settled (cells above a gap, empty columns in the middle), so a line found here replays in
// the game to the same score.

#include <cstdint>
#include <vector>

#include "engine/board.h"

namespace kotari::solver {

struct Shape {
  int columns = 0;
  int rows = 0;
  bool path = false;  // pieces join where their arms meet, not by equal colour
  // Every position searched is settled (see Settled), so scans stop at a column's first gap
  // and at the first empty column.
  bool settled = false;
  int cells() const { return columns * rows; }
};

// A removable group (two or more cells): one of its cells, its size and its content byte
// (the colour; in the path kind the piece of that cell).
struct Group {
  std::uint16_t cell = 0;  // column * rows + row
  std::uint16_t size = 0;
  std::uint8_t colour = 0;
};

// Scratch space for the floods, sized for one shape; one per thread.
struct Scratch {
  explicit Scratch(const Shape& shape);
  std::vector<std::uint32_t> seen;  // stamp per cell: equal to `stamp` means visited
  std::uint32_t stamp = 0;
  std::vector<std::uint16_t> stack;
  std::uint32_t NextStamp();
};

// The solver's position taken from the game's board: the content bits of the cells in use.
// ShapeOf leaves `settled` false; Solve sets it from the position.
Shape ShapeOf(const Geometry& geometry, GameKind kind);
std::vector<std::uint8_t> CellsOf(const Board& board, const Shape& shape);

// Every removable group of the position, in the order of their first cell (column by column,
// bottom to top). Returns how many were written to `groups` (which is cleared first).
int FindGroups(const Shape& shape, const std::uint8_t* cells, Scratch& scratch, std::vector<Group>& groups);

// Removes the group holding `cell` as the game does: the group is taken off, the cells of its
// columns fall, empty columns close up. Returns the number of cells removed (0 for an empty
// cell; 1 for a lone one, which is removed too, as the game would if asked).
int RemoveGroup(const Shape& shape, std::uint8_t* cells, int cell, Scratch& scratch);

// Size of the group holding `cell` without changing anything.
int GroupSize(const Shape& shape, const std::uint8_t* cells, int cell, Scratch& scratch);

// No cell above a gap and no empty column left of a non-empty one: what every generated
// board is, and what every move keeps.
bool Settled(const Shape& shape, const std::uint8_t* cells);

bool HasMove(const Shape& shape, const std::uint8_t* cells);
// The cell of some removable group, or -1: cheaper than FindGroups when any move will do.
int FirstMove(const Shape& shape, const std::uint8_t* cells);
int CellsLeft(const Shape& shape, const std::uint8_t* cells);

}  // namespace kotari::solver
