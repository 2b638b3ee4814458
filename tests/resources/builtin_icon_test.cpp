/*
 * Checks the two built-in icon images, 32 and 48 pixels square, by sampling single pixels: two
 * opposite corners for transparency and the middle of each quarter for an opaque, coloured tile.
 */
#include "resources/builtin_icon.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kotari {
namespace {

TEST(ProgramIcon, HoldsSquareImagesWithTransparentCornersAndOpaqueTiles) {
  auto icons = ProgramIcon();
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].size, 32);
  EXPECT_EQ(icons[1].size, 48);
  for (const IconImage& icon : icons) {
    SCOPED_TRACE(icon.size);
    const std::size_t n = static_cast<std::size_t>(icon.size);
    // The pixel count has to match before the corners and quarters are indexed below.
    ASSERT_EQ(icon.argb.size(), n * n);
    EXPECT_EQ(icon.argb[0] >> 24, 0u) << "top-left corner must be clear";
    EXPECT_EQ(icon.argb[n * n - 1] >> 24, 0u) << "bottom-right corner must be clear";
    // The middle of each quarter is a tile: fully opaque and not grey.
    for (std::size_t qy : {n / 4, 3 * n / 4}) {
      for (std::size_t qx : {n / 4, 3 * n / 4}) {
        const std::uint32_t p = icon.argb[qy * n + qx];
        EXPECT_EQ(p >> 24, 0xFFu);
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // A grey has equal channels and a spread of 0, so a spread above 60 proves a distinct
        // colour.
        EXPECT_GT(std::max({r, g, b}) - std::min({r, g, b}), 60) << qx << "," << qy;
      }
    }
  }
}

}  // namespace
}  // namespace kotari
