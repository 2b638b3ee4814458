#pragma once
// The program icon as ready-made ARGB pixels, for the window and the version dialog.

#include <cstdint>
#include <span>

namespace kotari {

struct IconImage {
  int size;                             // width and height in pixels
  std::span<const std::uint32_t> argb;  // size x size pixels, rows top to bottom, 0xAARRGGBB
};

// The icon in 32 and 48 pixels, smallest first.
std::span<const IconImage> ProgramIcon();

}  // namespace kotari
