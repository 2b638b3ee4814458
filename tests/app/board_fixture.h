#pragma once
// A fresh program on the fake desktop, with helpers to lay out small boards by hand and to
// read them back, rows top first and one hex digit per column.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/board_painting.h"
#include "app/hover.h"
#include "app/layout.h"
#include "app/play.h"
#include "app/program.h"
#include "engine/board_text.h"
#include "engine/move_flow.h"
#include "engine/selection.h"
#include "support/fake_platform.h"

namespace kotari {

class BoardTest : public ::testing::Test {
 protected:
  BoardTest() { p.drawTrace = &drawn; }

  void UseGeometry(GameKind kind, int columns, int rows, int colours = 5, int cellSize = 32) {
    p.game.kind = kind;
    p.game.geometry.SheetSizeX = columns;
    p.game.geometry.SheetSizeY = rows;
    p.game.geometry.CellNo = static_cast<std::int8_t>(kind == GameKind::Path ? 15 : colours);
    p.game.geometry.CellSize = cellSize;
  }

  // Lays out a board from its rows; the counters follow from the cells.
  void SetBoard(GameKind kind, const std::vector<std::string>& rows) {
    UseGeometry(kind, static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
    p.game.board.RemainingCount.fill(0);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
        const int v = std::stoi(std::string(1, rows[r][c]), nullptr, 16);
        p.game.board.at(c, r) = static_cast<std::uint8_t>(v);
        if (v == 0) continue;
        if (kind == GameKind::Path)
          ++p.game.board.RemainingCount[1];
        else
          ++p.game.board.RemainingCount[v];
      }
    }
    ShowBoard();
  }
  // The board as it stands is on the screen.
  void ShowBoard() { DrawAllCells(p, BoardTop(p)); }

  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int r = 0; r < p.game.geometry.SheetSizeY; ++r)
      rows.push_back(RowDigits(p.game.board, r, p.game.geometry.SheetSizeX));
    return rows;
  }

  std::vector<int> Column(int c) const {
    std::vector<int> cells;
    for (int r = 0; r < p.game.geometry.SheetSizeY; ++r) cells.push_back(p.game.board.at(c, r));
    return cells;
  }

  int FlaggedCells() const {
    int n = 0;
    for (auto cell : p.game.board.cells) n += IsSelected(cell);
    return n;
  }

  // Hovers over a cell and releases the button there, as the player does; each ends, as its
  // window message does, by showing the board.
  void Click(int column, int row) {
    const int size = p.game.geometry.CellSize;
    HoverAtCell(column, row);
    ClickAtCell(column, row, size);
  }
  void HoverAtCell(int column, int row) {
    const int size = p.game.geometry.CellSize;
    HoverAt(p, column * size + size / 2, row * size + size / 2, 0);
    SyncBoard(p);
  }
  void ClickAtCell(int column, int row, int size) {
    ClickAt(p, column * size + size / 2, row * size + size / 2);
    SyncBoard(p);
  }

  FakePlatform desktop;
  Program p{desktop};
  std::vector<std::pair<int, int>> drawn;
};

}  // namespace kotari
