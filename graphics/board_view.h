#pragma once
// What the client buffer shows of each cell, so that a redraw draws only what differs.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "graphics/rect.h"

namespace kotari {

struct GraphicsState;

struct BoardView {
  std::array<std::uint8_t, kBoardCells> shown{};  // the look of each cell, column-major
};

// What a cell byte shows: its content, highlighted while it belongs to a group of two or
// more. Every look is its own look.
std::uint8_t CellLook(const GameState& game, std::uint8_t cell);
// What drawing the cell puts on the screen. The animated game draws a highlighted cell plain:
// its highlight is the animation, whose frames then show the cell's look. So there a plain
// cell or a frame both show a highlighted cell rightly.
std::uint8_t DrawnLook(const GameState& game, std::uint8_t cell);
// Draws every cell of the board in use whose look differs from what the view shows; returns
// the rectangle around all of them. `trace`, when given, gets each drawn cell.
Rect SyncBoardView(GraphicsState& g, const GameState& game, int y0,
                   std::vector<std::pair<int, int>>* trace = nullptr);

}  // namespace kotari
