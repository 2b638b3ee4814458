#pragma once
// Tile pictures for the sheet and drawing tests: every tile one flat colour that names its
// place, so a pixel of the sheet tells which tile landed there at any scale.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "graphics/bmp_writer.h"
#include "graphics/surface.h"

namespace kotari::testing {

inline std::uint32_t TileColour(int column, int row) {
  return 0xFF000000u | (static_cast<std::uint32_t>(column + 1) << 16) |
         (static_cast<std::uint32_t>(row + 1) << 8) | 0x55u;
}

// A width x height picture of tile x tile squares, rows counted from `top` (negative rows
// above it get their own colours too).
inline Surface TilePicture(int width, int height, int tile, int top = 0) {
  Surface s;
  s.Resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const int row = y - top;
      s.At(x, y) = TileColour(x / tile, row >= 0 ? row / tile : 200 + (-row - 1) / tile);
    }
  return s;
}

// Written under the test temp folder; removed when the object goes.
struct PictureFile {
  std::string path;
  PictureFile(const std::string& name, const Surface& picture) : path(::testing::TempDir() + name) {
    EXPECT_TRUE(WriteBmp24(path, picture));
  }
  ~PictureFile() { std::remove(path.c_str()); }
};

}  // namespace kotari::testing
