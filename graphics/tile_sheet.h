#pragma once
#include <string>

namespace kotari {
struct Program;

// Loads the picture (built-in 103 when absent or unusable), sets the kind, builds the sheet.
bool BuildTileSheet(Program& p, const std::string* path);
void ScaleTilesToCell(Program& p, int cellSize);
// The flow of "Bitmap(&B)", of start-up and of opening a saved game.
void ApplyTileBitmap(Program& p, const std::string& path);

}  // namespace kotari
