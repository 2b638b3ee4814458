// The tile pictures shipped in media/tiles must keep the shapes that select their game kind.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/tile_picture.h"
#include "graphics/tile_bitmap.h"
#include "graphics/tile_sheet.h"
#include "support/fake_platform.h"

namespace kotari {
namespace {

std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | std::uint32_t{d[at + 3]} << 24;
}
std::uint16_t U16(const std::vector<std::uint8_t>& d, std::size_t at) {
  return static_cast<std::uint16_t>(d[at] | d[at + 1] << 8);
}

struct Sample {
  const char* name;
  int width, height;
};

// paths: 8 x 4 pieces; three/four: background + colours over two rows; anim24: 8 frames, 16 rows of
// 24 (width a multiple of 24); anim32: 8 frames of 32, background + five 64-row bands.
constexpr Sample kSamples[] = {
    {"paths.bmp", 256, 128},  {"three.bmp", 128, 64},   {"four.bmp", 160, 64},
    {"anim24.bmp", 192, 384}, {"anim32.bmp", 256, 352},
};

TEST(SampleTiles, FilesHaveHeadersShapesAndFullPixelData) {
  for (const Sample& s : kSamples) {
    SCOPED_TRACE(s.name);
    const auto path = std::filesystem::path(KOTARI_SOURCE_DIR) / "media" / "tiles" / s.name;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::vector<std::uint8_t> d{std::istreambuf_iterator<char>(in), {}};
    // The file header takes 14 bytes and the info header 40, so the fields read below all lie
    // inside these 54.
    ASSERT_GE(d.size(), 54u);
    // The letters "BM" read as a little-endian number.
    EXPECT_EQ(U16(d, 0), 0x4D42);
    EXPECT_EQ(U32(d, 2), d.size());
    EXPECT_EQ(U32(d, 14), 40u);
    EXPECT_EQ(static_cast<std::int32_t>(U32(d, 18)), s.width);
    EXPECT_EQ(static_cast<std::int32_t>(U32(d, 22)), s.height);
    const int bits = U16(d, 28);
    EXPECT_TRUE(bits == 24 || bits == 8) << bits;
    EXPECT_EQ(U32(d, 30), 0u);
    // A colour count of 0 in an 8-bit file means the full palette of 256; 24-bit files are taken
    // to have none.
    const std::uint32_t colours = bits == 8 ? (U32(d, 46) ? U32(d, 46) : 256) : 0;
    const std::uint32_t stride = (bits * s.width + 31) / 32 * 4;
    // The pixels must start right after the palette: at 54 for 24 bits, at 1078 for 8 bits with
    // 256 colours.
    EXPECT_EQ(U32(d, 10), 54 + 4 * colours);
    EXPECT_EQ(d.size(), 54 + 4 * colours + stride * s.height);
  }
}

std::string SamplePath(const char* name) {
  return (std::filesystem::path(KOTARI_SOURCE_DIR) / "media" / "tiles" / name).string();
}

TEST(SampleTiles, EachIsReadAsTheGameItWasDrawnFor) {
  struct Case {
    const char* name;
    SheetLayout layout;
    int offered, frames;
  };
  const Case cases[] = {
      {"paths.bmp", SheetLayout::Path, 15, 0},       {"three.bmp", SheetLayout::Cluster, 3, 0},
      {"four.bmp", SheetLayout::Cluster, 4, 0},      {"anim24.bmp", SheetLayout::Animated24, 5, 8},
      {"anim32.bmp", SheetLayout::Animated32, 5, 8},
  };
  // Each case gets a fresh Program, because KindFromShape leaves its colour and frame counts in
  // the program's graphics and values from an earlier picture must not carry over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakePlatform desktop;
    Program p(desktop);
    auto picture = LoadDib(SamplePath(c.name));
    ASSERT_TRUE(picture);
    auto info = ReadDibInfo(picture->bytes);
    ASSERT_TRUE(info);
    EXPECT_EQ(KindFromShape(p, *info), c.layout);
    EXPECT_EQ(p.graphics.OfferedColours, c.offered);
    // A 0 marks a still picture, for which the frame count is not checked.
    if (c.frames) {
      EXPECT_EQ(p.graphics.FrameCount, c.frames);
    }
    EXPECT_TRUE(DecodeDib(picture->bytes));
  }
}

// Mean per-channel difference of two squares of a decoded picture.
double SquareDifference(const Surface& s, int x0, int y0, int x1, int y1, int size) {
  double sum = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const std::uint32_t a = s.At(x0 + x, y0 + y), b = s.At(x1 + x, y1 + y);
      // The three shifts cover the colour channels and leave out the top byte, so a difference in
      // alpha alone counts as none.
      for (int shift : {0, 8, 16}) sum += std::abs(int((a >> shift) & 255) - int((b >> shift) & 255));
    }
  // The result lies between 0 and 255. Two squares that differ by 60 in one channel throughout,
  // and not in the others, give 20, which is just not enough for the test below.
  return sum / (3.0 * size * size);
}

// Each normal tile is compared with the tile `rows` rows below it. In paths.bmp, two normal rows
// stand above two selected ones, so column 3 of row 1, at (96, 32), is held against (96, 96).
TEST(SampleTiles, SelectedLooksStandOutFromNormalLooks) {
  struct Case {
    const char* name;   // nullptr: built-in 103
    int columns, rows;  // normal looks in the upper `rows` rows, selected ones below them
  };
  for (const Case& c :
       {Case{nullptr, 6, 1}, Case{"three.bmp", 4, 1}, Case{"four.bmp", 5, 1}, Case{"paths.bmp", 8, 2}}) {
    SCOPED_TRACE(c.name ? c.name : "103");
    // The argument's type chooses the source: a path loads a file, a number the built-in picture.
    auto picture = c.name ? LoadDib(SamplePath(c.name)) : LoadDib(103);
    ASSERT_TRUE(picture);
    auto s = DecodeDib(picture->bytes);
    ASSERT_TRUE(s);
    for (int row = 0; row < c.rows; ++row)
      for (int col = row == 0 ? 1 : 0; col < c.columns; ++col)  // the empty tile is never selected
        EXPECT_GT(SquareDifference(*s, 32 * col, 32 * row, 32 * col, 32 * (row + c.rows), 32), 20.0)
            << "tile " << col << "," << row;
  }
}

}  // namespace
}  // namespace kotari
