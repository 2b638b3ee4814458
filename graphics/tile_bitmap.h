#pragma once
// Reading device-independent pictures (files and built-in pictures) and decoding them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graphics/surface.h"

namespace kotari {

// A packed picture: info header (40 bytes or more), colour table, pixel data.
struct TileBitmapData {
  std::vector<std::uint8_t> bytes;
};

// From a file path; a file that cannot be opened falls back to nothing.
std::optional<TileBitmapData> LoadDib(const std::string& path);
// A built-in picture by number (103, 106, 128, 133 ... 141).
std::optional<TileBitmapData> LoadDib(int builtinNumber);
// From bytes in memory, exactly as a file would be read.
std::optional<TileBitmapData> LoadDibFromBytes(std::span<const std::uint8_t> bytes);

// Decodes a packed picture to ARGB, top row first. Nothing when it cannot be decoded.
std::optional<Surface> DecodeDib(std::span<const std::uint8_t> packed);

}  // namespace kotari
