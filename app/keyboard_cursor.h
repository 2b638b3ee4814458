#pragma once
// The cell of keyboard play: moved by the arrow keys, shown as a thin frame once a key has
// moved it, and set to the pointer's cell by every mouse move, so both share one selection.

namespace kotari {

struct KeyboardCursor {
  bool shown = false;  // a key moved it last; the mouse hides it again
  int column = 0, row = 0;
  bool framed = false;  // the frame is drawn in the client buffer, at:
  int frameColumn = 0, frameRow = 0;
  bool frameAround = false;  // around the cell, over its neighbours' edges, not inside it
};

}  // namespace kotari
