#pragma once
#include <cstdint>

namespace kotari {
struct Program;
struct Rect;

enum class FrameStyle { Raised, Sunken, AllWhite, AllBlack };

struct SourceSquare {
  int x, y, size;
};
SourceSquare CellSource(const Program& p, std::uint8_t cell);

void DrawCell(Program& p, int column, int row, int y0);
void DrawAllCells(Program& p, int y0);
void Draw3dFrame(Program& p, int x, int y, int w, int h, FrameStyle style);
void DrawBoardFrame(Program& p, int y0);
void RepaintAll(Program& p);
void PaintBoard(Program& p, const Rect& update);

// Copies a w x h rectangle of the tile sheet to (dx, dy) of the client buffer, clipped to
// both, and tells the desktop what changed. The legend band and the animations use it too.
void BlitFromSheet(Program& p, int sx, int sy, int w, int h, int dx, int dy);
// Fills a rectangle of the client buffer (clipped) and tells the desktop.
void FillClient(Program& p, int x, int y, int w, int h, std::uint32_t colour);

}  // namespace kotari
