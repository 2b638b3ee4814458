/*
 * Checks the built-in pictures as raw bytes: a 40-byte header, a palette of 4-byte entries, then
 * rows stored bottom-up. Small readers pick the fields out of the bytes, and the tests compare
 * them with a table of expected shapes, with the total size and with the tool bar's background
 * colour.
 */
#include "resources/builtin_pictures.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <span>

namespace kotari {
namespace {

// Little-endian read. The top byte is widened to unsigned first, so that shifting it by 24 cannot
// reach the sign bit of an int.
std::uint32_t U32(std::span<const std::uint8_t> d, std::size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | std::uint32_t{d[at + 3]} << 24;
}
std::uint16_t U16(std::span<const std::uint8_t> d, std::size_t at) {
  return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}

struct Shape {
  int number;
  int width, height, bits;
};

constexpr Shape kShapes[] = {
    {103, 192, 64, 8}, {106, 60, 20, 4}, {128, 96, 16, 4}, {133, 16, 16, 4},
    {134, 16, 16, 4},  {135, 16, 16, 4}, {136, 16, 16, 4}, {137, 16, 16, 4},
    {138, 16, 16, 4},  {139, 16, 16, 4}, {140, 16, 16, 4}, {141, 16, 16, 4},
};

TEST(BuiltinPictures, HeadersDescribeTheirData) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(s.number);
    auto d = BuiltinPicture(s.number);
    ASSERT_GE(d.size(), 40u);
    EXPECT_EQ(U32(d, 0), 40u);
    EXPECT_EQ(static_cast<std::int32_t>(U32(d, 4)), s.width);
    EXPECT_EQ(static_cast<std::int32_t>(U32(d, 8)), s.height);  // positive: bottom-up rows
    EXPECT_EQ(U16(d, 12), 1);
    EXPECT_EQ(U16(d, 14), s.bits);
    EXPECT_EQ(U32(d, 16), 0u);  // uncompressed
    const std::uint32_t colours = U32(d, 32);
    EXPECT_EQ(colours, 1u << s.bits);
    // Rows are padded to whole 32-bit units. Picture 106 is 60 pixels of 4 bits, 240 bits, which
    // gives 8 units or 32 bytes; its full size is 40 + 64 + 32 * 20 = 744.
    const std::uint32_t stride = (s.bits * s.width + 31) / 32 * 4;
    EXPECT_EQ(U32(d, 20), stride * s.height);
    EXPECT_EQ(d.size(), 40 + 4 * colours + stride * s.height);
  }
}

TEST(BuiltinPictures, UnknownNumbersAreEmpty) {
  for (int n : {0, -1, 102, 104, 105, 127, 129, 132, 142, 1000}) EXPECT_TRUE(BuiltinPicture(n).empty()) << n;
}

// Colour index of pixel (x, y) counted from the top of a 4-bit packed picture.
int Index4(std::span<const std::uint8_t> d, int x, int y) {
  const int width = static_cast<int>(U32(d, 4)), height = static_cast<int>(U32(d, 8));
  const std::size_t stride = (4 * width + 31) / 32 * 4;
  // Row y from the top is stored at height - 1 - y. In the 96 x 16 picture a row takes 48 bytes,
  // so y = 0 starts at 40 + 64 + 48 * 15 = 824.
  const std::size_t row = 40 + 4 * U32(d, 32) + stride * static_cast<std::size_t>(height - 1 - y);
  const std::uint8_t b = d[row + x / 2];
  // Two pixels share a byte, the left one in the high half.
  return x % 2 == 0 ? b >> 4 : b & 15;
}

TEST(BuiltinPictures, ToolBarBackgroundIsTheFirstLightGreyEntry) {
  auto d = BuiltinPicture(128);
  ASSERT_FALSE(d.empty());
  int grey = -1;
  // The search ends at the first match, so a second entry of the same grey would not count as
  // background.
  for (int i = 0; i < 16 && grey < 0; ++i) {
    const std::size_t e = 40 + 4 * i;
    if (d[e] == 192 && d[e + 1] == 192 && d[e + 2] == 192) grey = i;
  }
  ASSERT_GE(grey, 0) << "no (192,192,192) entry";
  // Every image's corners show the background, so swapping that one entry recolours it all.
  for (int image = 0; image < 6; ++image) {
    for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}}) {
      if (image == 1 && y == 15) continue;  // the flag's foot stands on the bottom edge
      EXPECT_EQ(Index4(d, 16 * image + x, y), grey) << "image " << image << " at " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace kotari
