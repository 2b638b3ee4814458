#pragma once
// The board's size in cells, the cell size and the colour count, with their menu checks.

namespace kotari {
struct Program;

// The "Cell Size(&C)" item of a cell size; 0 for a size the game does not offer.
int CellSizeItem(int cellSize);
// The "Number(&N)" item of a colour count; 0 for a count the menu does not offer.
int ColourCountItem(int colours);
// Moves the "Number(&N)" check from one colour count to another.
void MoveColourCheck(Program& p, int from, int to);

bool SetSheetSize(Program& p, int columns, int rows);
bool SetCellSize(Program& p, int pixels);
bool SetColourCount(Program& p, int n);

}  // namespace kotari
