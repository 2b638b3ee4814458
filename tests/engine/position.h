#pragma once
// Positions laid out by hand or generated from their number, and read back: rows top first,
// one hex digit per column.

#include <array>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/board_text.h"
#include "engine/game_state.h"
#include "engine/generate.h"

namespace kotari {

using Cells = std::set<std::pair<int, int>>;

// A state of its own on the heap: its history and flood room are large for a stack.
inline std::unique_ptr<GameState> NewGame() { return std::make_unique<GameState>(); }

inline void UseGeometry(GameState& game, GameKind kind, int columns, int rows, int colours = 5) {
  game.kind = kind;
  game.geometry.SheetSizeX = columns;
  game.geometry.SheetSizeY = rows;
  game.geometry.CellNo = static_cast<std::int8_t>(kind == GameKind::Path ? 15 : colours);
  game.geometry.CellSize = 32;
}

// Lays out a board from its rows; the counters follow from the cells, the selection is empty.
inline void SetBoard(GameState& game, GameKind kind, const std::vector<std::string>& rows) {
  UseGeometry(game, kind, static_cast<int>(rows.at(0).size()), static_cast<int>(rows.size()));
  game.board.cells.fill(0);
  game.board.RemainingCount.fill(0);
  game.selection = {};
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      const int v = std::stoi(std::string(1, rows[r][c]), nullptr, 16);
      game.board.at(c, r) = static_cast<std::uint8_t>(v);
      if (v == 0) continue;
      if (kind == GameKind::Path)
        ++game.board.RemainingCount[1];
      else
        ++game.board.RemainingCount[v];
    }
  }
}

// The board of the game's number, as a new game or Undo builds it: score 0, history kept.
inline void Regenerate(GameState& game) {
  game.score = 0;
  SeedCurrentBoard(game);
  FillBoard(game);
}

// A numbered board with an empty history.
inline void StartNumber(GameState& game, GameKind kind, int columns, int rows, int colours, int number) {
  UseGeometry(game, kind, columns, rows, colours);
  game.GameNumber = number;
  game.history.MoveCount = game.history.FurthestMove = 0;
  game.GameOver = 0;
  Regenerate(game);
}

inline std::vector<std::string> Rows(const GameState& game) {
  std::vector<std::string> rows;
  for (int r = 0; r < game.geometry.SheetSizeY; ++r)
    rows.push_back(RowDigits(game.board, r, game.geometry.SheetSizeX));
  return rows;
}

inline std::vector<int> Column(const GameState& game, int c) {
  std::vector<int> cells;
  for (int r = 0; r < game.geometry.SheetSizeY; ++r) cells.push_back(game.board.at(c, r));
  return cells;
}

inline Cells Flagged(const GameState& game) {
  Cells cells;
  for (int c = 0; c < game.geometry.SheetSizeX; ++c)
    for (int r = 0; r < game.geometry.SheetSizeY; ++r)
      if (game.board.at(c, r) & SelectedFlag) cells.insert({c, r});
  return cells;
}

// What the player sees of a position: the cells, the score and the counters.
struct Position {
  std::vector<std::string> rows;
  double score;
  std::array<std::int32_t, 6> counts;
  bool operator==(const Position&) const = default;
};

inline Position PositionOf(const GameState& game) {
  return {Rows(game), game.score, game.board.RemainingCount};
}

// A hand-made board of up to 9 x 7 cells, about one in four empty: gaps and empty columns
// anywhere, as no game leaves them. The path game draws from all 15 pieces, the cluster game
// from 3 colours.
inline std::vector<std::string> RandomLayout(std::mt19937& random, GameKind kind) {
  const int columns = 1 + static_cast<int>(random() % 9), rows = 1 + static_cast<int>(random() % 7);
  const int values = kind == GameKind::Path ? 15 : 3;
  std::vector<std::string> layout(rows, std::string(columns, '0'));
  for (auto& line : layout)
    for (char& cell : line)
      if (random() % 4 != 0) cell = "0123456789abcdef"[1 + random() % values];
  return layout;
}

inline int FlaggedCells(const GameState& game) {
  int n = 0;
  for (auto cell : game.board.cells) n += IsSelected(cell);
  return n;
}

}  // namespace kotari
