#include "graphics/board_drawing.h"

#include "app/program.h"

namespace kotari {

// Placeholder until this subsystem is built.
SourceSquare CellSource(const Program&, std::uint8_t) { return {0, 0, 0}; }
void DrawCell(Program& p, int column, int row, int) {
  if (p.drawTrace) p.drawTrace->emplace_back(column, row);
}
void DrawAllCells(Program&, int) {}
void Draw3dFrame(Program&, int, int, int, int, FrameStyle) {}
void DrawBoardFrame(Program&, int) {}
void RepaintAll(Program&) {}
void PaintBoard(Program&, const Rect&) {}

}  // namespace kotari
