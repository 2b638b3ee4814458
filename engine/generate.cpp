/*
 * Turns a game number into a board. NextGameNumber picks the number, SeedCurrentBoard seeds
 * game.random from it and the campaign seed, and FillBoard then draws the cells, so they must run
 * in that order. The draws go column by column, top to bottom; changing their order or number
 * changes the board a given number yields.
 */
#include "engine/generate.h"

#include <algorithm>
#include <cstdint>

#include "engine/board_limits.h"

namespace kotari {

namespace {

constexpr int kPathPieces = 15;

// The pieces re-drawn on the border of a path board: those whose arms all point off it.
// Bit v of the mask stands for piece v.
std::uint16_t BorderRedraws(int column, int row, int columns, int rows) {
  // In the top left corner the arms up (1) and left (8) point off the board, which rules out 1, 8
  // and 1 + 8 = 9.
  auto bits = [](std::initializer_list<int> pieces) {
    std::uint16_t mask = 0;
    for (int v : pieces) mask |= static_cast<std::uint16_t>(1u << v);
    return mask;
  };
  const bool top = row == 0, bottom = row == rows - 1;
  if (column == 0) return top ? bits({1, 8, 9}) : bottom ? bits({4, 8, 12}) : bits({8});
  if (column == columns - 1) return top ? bits({1, 4, 5}) : bottom ? bits({2, 4, 6}) : bits({4});
  return top ? bits({1}) : bottom ? bits({2}) : 0;
}

// Adds as unsigned because signed overflow is undefined: 2147483647 + 1 gives -2147483648.
std::int32_t WrappingSum(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

}  // namespace

void FillBoard(GameState& game) {
  const int columns = BoardColumns(game), rows = BoardRows(game);
  game.selection.size = 0;
  game.board.RemainingCount.fill(0);
  if (game.kind == GameKind::Path) {
    for (int c = 0; c < columns; ++c) {
      for (int r = 0; r < rows; ++r) {
        const std::uint16_t redraw = BorderRedraws(c, r, columns, rows);
        // The + 1 keeps 0, the empty cell, from being drawn.
        int v = RandomBelow(game.random, kPathPieces) + 1;
        while (redraw & (1u << v)) v = RandomBelow(game.random, kPathPieces) + 1;
        game.board.at(c, r) = static_cast<std::uint8_t>(v);
      }
    }
    // Path pieces have no colour, so slot 1 holds the total and Rest still adds up.
    game.board.RemainingCount[1] = columns * rows;
    return;
  }
  // Kept within the counters' range whatever the geometry holds.
  const int colours = std::clamp<int>(game.geometry.CellNo, 1, 5);
  const bool counted = IsClusterKind(game.kind);
  for (int c = 0; c < columns; ++c) {
    std::uint8_t* column = &game.board.at(c, 0);
    for (int r = 0; r < rows; ++r) {
      const int v = RandomBelow(game.random, colours) + 1;
      column[r] = static_cast<std::uint8_t>(v);
      if (counted) ++game.board.RemainingCount[v];
    }
  }
}

void NextGameNumber(GameState& game, bool campaign) {
  if (campaign) {
    game.GameNumber = WrappingSum(game.GameNumber, 1);
    return;
  }
  const int high = RandomNext(game.random);
  const int low = RandomNext(game.random);
  // High 2 and low 5 give 65541.
  game.GameNumber = high * 32768 + low;
  if (RandomBelow(game.random, 2) == 0) game.GameNumber = -game.GameNumber;
}

void SeedCurrentBoard(GameState& game) {
  SeedBoard(game.random, WrappingSum(game.GameNumber, game.CampaignSeed));
}

}  // namespace kotari
