#pragma once
// The board on the screen: drawing into the client buffer and telling the desktop what
// changed. Board changes are shown by SyncBoard, once at the end of every handler and before
// anything modal comes up.

#include "graphics/board_drawing.h"

namespace kotari {
struct Program;

// Draws the cells whose look differs from what the client shows; one rectangle is invalidated.
void SyncBoard(Program& p);

void DrawAllCells(Program& p, int y0);
void Draw3dFrame(Program& p, int x, int y, int w, int h, FrameStyle style);
void DrawBoardFrame(Program& p, int y0);
void RepaintAll(Program& p);
// The paint of an exposed area: frame, legend band and the cells near `update`.
void PaintBoard(Program& p, const Rect& update);

}  // namespace kotari
