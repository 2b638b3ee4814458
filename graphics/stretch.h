#pragma once
// Copying a rectangle of one surface onto another, scaled. Shrinking averages the source
// pixels each destination pixel covers (a box filter); growing repeats them.

#include "graphics/surface.h"

namespace kotari {

struct Area {
  int x, y, w, h;
};

// Destination pixels outside `to` or whose source lies outside `from` are left as they are.
void StretchCopy(const Surface& from, Area source, Surface& to, Area dest);

}  // namespace kotari
