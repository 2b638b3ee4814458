/*
 * Turns one scroll event into a new position, keeping no state between calls.
 */
#include "app/scroll_rule.h"

#include <algorithm>

namespace kotari {

int ScrolledPosition(int position, const DialogEvent& event, int minimum, int maximum) {
  switch (event.code) {
    case kLineLeft:
      position -= 1;
      break;
    case kLineRight:
      position += 1;
      break;
    case kPageLeft:
      position -= 5;
      break;
    case kPageRight:
      position += 5;
      break;
    case kThumbTrack:  // the value follows the thumb while it is dragged
    case kThumbPosition:
      position = event.position;
      break;
    default:
      break;
  }
  // With limits 3 and 20, a page left from 5 gives 0 and returns 3; minimum must not exceed
  // maximum.
  return std::clamp(position, minimum, maximum);
}

}  // namespace kotari
