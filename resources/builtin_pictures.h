#pragma once
// The game's own built-in pictures, embedded in the program as packed device-independent
// bitmaps (info header, colour table, pixels; no file header).

#include <cstdint>
#include <span>

namespace kotari {

// 103 default tiles, 106 score-bar label, 128 tool bar images, 133 ... 141 drive and folder
// images. Empty when there is no such picture.
std::span<const std::uint8_t> BuiltinPicture(int number);

}  // namespace kotari
