#pragma once

namespace kotari {
struct Program;

// The "Cell Size(&C)" item of a cell size; 0 for a size the game does not offer.
int CellSizeItem(int cellSize);

bool SetSheetSize(Program& p, int columns, int rows);
bool SetCellSize(Program& p, int pixels);
bool SetColourCount(Program& p, int n);
void OpenCustomizeDialog(Program& p);

}  // namespace kotari
