#pragma once
// The animated game's frames, drawn over the flagged cells of the selection: a frame is how a
// highlighted cell of this game shows, and the board view notes it so.

#include "engine/game_state.h"
#include "graphics/graphics_state.h"
#include "graphics/rect.h"

namespace kotari {

// Frame `frame` of the highlight (the band above each colour's vanishing frames).
Rect DrawSelectionFrame(GraphicsState& g, const GameState& game, int frame, int y0);
// Frame `frame` of the group vanishing.
Rect DrawVanishingFrame(GraphicsState& g, const GameState& game, int frame, int y0);

}  // namespace kotari
