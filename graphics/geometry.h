#pragma once

namespace kotari {
struct Program;

bool SetSheetSize(Program& p, int columns, int rows);
bool SetCellSize(Program& p, int pixels);
bool SetColourCount(Program& p, int n);
void OpenCustomizeDialog(Program& p);

}  // namespace kotari
