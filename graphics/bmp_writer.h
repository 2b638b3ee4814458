#pragma once
// Writing a surface as an uncompressed 24-bit BMP file (file header, 40-byte info header,
// bottom-up rows).

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/surface.h"

namespace kotari {

std::vector<std::uint8_t> EncodeBmp24(const Surface& image);
bool WriteBmp24(const std::string& path, const Surface& image);

}  // namespace kotari
