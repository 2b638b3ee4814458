#include "app/keyboard_play.h"

#include <algorithm>

#include "app/hint.h"
#include "app/hover.h"
#include "app/layout.h"
#include "app/play.h"
#include "app/program.h"
#include "engine/board_limits.h"
#include "graphics/board_drawing.h"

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
  // A look no cell has: the sync draws the cells under the frame again.
  const int reach = cursor.frameAround ? 1 : 0;
  for (int c = cursor.frameColumn - reach; c <= cursor.frameColumn + reach; ++c)
    for (int r = cursor.frameRow - reach; r <= cursor.frameRow + reach; ++r)
      if (OnBoard(p.game, c, r))
        p.graphics.view.shown[static_cast<std::size_t>(c) * kColumnStride + r] = 0xFF;
}

void DrawCursorFrame(Program& p) {
  KeyboardCursor& cursor = p.cursor;
  if (!cursor.shown || !BoardInPlay(p) || !OnBoard(p.game, cursor.column, cursor.row)) return;
  const GameState& game = p.game;
  const int cell = CellPixels(game), y0 = BoardTop(p);
  const int left = kBoardLeft + cursor.column * cell, top = y0 + cursor.row * cell;
  // A black ring with a white one inside: seen on every picture. Inside a cell of 4 pixels the
  // two rings would leave nothing of its colour, so there they lie around it.
  const bool around = cell < 8;
  const int outset = around ? 2 : 0;
  Surface& s = p.graphics.client;
  const Rect board{kBoardLeft, y0, kBoardLeft + BoardColumns(game) * cell, y0 + BoardRows(game) * cell};
  auto plot = [&](int x, int y, std::uint32_t colour) {
    if (x >= board.left && y >= board.top && x < board.right && y < board.bottom && x < s.width &&
        y < s.height)
      s.At(x, y) = colour;
  };
  auto ring = [&](int inset, std::uint32_t colour) {
    const int x0 = left + inset, y0r = top + inset, x1 = left + cell - 1 - inset, y1 = top + cell - 1 - inset;
    for (int x = x0; x <= x1; ++x) {
      plot(x, y0r, colour);
      plot(x, y1, colour);
    }
    for (int y = y0r; y <= y1; ++y) {
      plot(x0, y, colour);
      plot(x1, y, colour);
    }
  };
  ring(-outset, kBlack);
  ring(1 - outset, kWhite);
  cursor.framed = true;
  cursor.frameAround = around;
  cursor.frameColumn = cursor.column;
  cursor.frameRow = cursor.row;
  p.platform.Invalidate(Rect{left - outset, top - outset, left + cell + outset, top + cell + outset});
}

}  // namespace kotari
