#pragma once
// How the game's dialogs move a scroll bar: by one for a line, five for a page, to the thumb
// while it is dragged and where it is released; every other code keeps the position.

#include "desktop/platform.h"

namespace kotari {

int ScrolledPosition(int position, const DialogEvent& event, int minimum, int maximum);

}  // namespace kotari
