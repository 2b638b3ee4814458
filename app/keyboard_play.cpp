#include "app/keyboard_play.h"

#include <algorithm>

#include "app/hint.h"
#include "app/hover.h"
#include "app/layout.h"
#include "app/play.h"
#include "app/program.h"
#include "engine/board_limits.h"

namespace kotari {
namespace {

bool BoardInPlay(const Program& p) { return p.graphics.hasTileBitmap && p.game.kind != GameKind::None; }

}  // namespace

void KeyboardPlay(Program& p, GameKey key) {
  if (!BoardInPlay(p)) return;
  KeyboardCursor& cursor = p.cursor;
  GameState& game = p.game;
  const int columns = BoardColumns(game), rows = BoardRows(game), cell = CellPixels(game);
  cursor.column = std::clamp(cursor.column, 0, columns - 1);
  cursor.row = std::clamp(cursor.row, 0, rows - 1);
  const int x = cursor.column * cell + cell / 2, y = cursor.row * cell + cell / 2;
  if (key == GameKey::Remove) {
    ClickAt(p, x, y);
    // The cursor stays and hovers what fell into its cell; after the last move the question
    // waits for the next key or pointer move, as it does for the mouse.
    if (cursor.shown && !game.GameOver) HoverAt(p, x, y, 0);
    return;
  }
  // The player goes their own way: the hint stops following its search, and its tip goes.
  EndHint(p);
  // The first key shows the cursor where the pointer was; the next ones move it.
  if (cursor.shown) {
    cursor.column =
        std::clamp(cursor.column + (key == GameKey::Right) - (key == GameKey::Left), 0, columns - 1);
    cursor.row = std::clamp(cursor.row + (key == GameKey::Down) - (key == GameKey::Up), 0, rows - 1);
  }
  cursor.shown = true;
  HoverAt(p, cursor.column * cell + cell / 2, cursor.row * cell + cell / 2, 0);
}

void PutCursorAt(Program& p, int column, int row) {
  if (!OnBoard(p.game, column, row)) return;
  KeyboardCursor& cursor = p.cursor;
  cursor.shown = true;
  cursor.column = column;
  cursor.row = row;
}

void CursorFollowsMouse(Program& p, int x, int y) {
  KeyboardCursor& cursor = p.cursor;
  const GameState& game = p.game;
  const int cell = CellPixels(game);
  cursor.shown = false;
  cursor.column = std::clamp(x / cell, 0, BoardColumns(game) - 1);
  cursor.row = std::clamp(y / cell, 0, BoardRows(game) - 1);
}

void EraseCursorFrame(Program& p) {
  KeyboardCursor& cursor = p.cursor;
  if (!cursor.framed) return;
  if (cursor.shown && cursor.frameColumn == cursor.column && cursor.frameRow == cursor.row) return;
  cursor.framed = false;
  if (!OnBoard(p.game, cursor.frameColumn, cursor.frameRow)) return;
  // A look no cell has: the sync draws the cell again.
  p.graphics.view.shown[static_cast<std::size_t>(cursor.frameColumn) * kColumnStride + cursor.frameRow] =
      0xFF;
}

void DrawCursorFrame(Program& p) {
  KeyboardCursor& cursor = p.cursor;
  if (!cursor.shown || !BoardInPlay(p) || !OnBoard(p.game, cursor.column, cursor.row)) return;
  const int cell = CellPixels(p.game);
  const int left = 2 + cursor.column * cell, top = BoardTop(p) + cursor.row * cell;
  Surface& s = p.graphics.client;
  // A black ring with a white one inside: seen on every picture, even on a 4-pixel cell.
  auto ring = [&](int inset, std::uint32_t colour) {
    const int x0 = left + inset, y0 = top + inset, x1 = left + cell - 1 - inset, y1 = top + cell - 1 - inset;
    for (int x = x0; x <= x1; ++x)
      for (int y : {y0, y1})
        if (x >= 0 && y >= 0 && x < s.width && y < s.height) s.At(x, y) = colour;
    for (int y = y0; y <= y1; ++y)
      for (int x : {x0, x1})
        if (x >= 0 && y >= 0 && x < s.width && y < s.height) s.At(x, y) = colour;
  };
  ring(0, kBlack);
  ring(1, kWhite);
  cursor.framed = true;
  cursor.frameColumn = cursor.column;
  cursor.frameRow = cursor.row;
  p.platform.Invalidate(Rect{left, top, left + cell, top + cell});
}

}  // namespace kotari
