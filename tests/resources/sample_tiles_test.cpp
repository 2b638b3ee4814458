// The tile pictures shipped in media/tiles must keep the shapes that select their game kind.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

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
    ASSERT_GE(d.size(), 54u);
    EXPECT_EQ(U16(d, 0), 0x4D42);
    EXPECT_EQ(U32(d, 2), d.size());
    EXPECT_EQ(U32(d, 14), 40u);
    EXPECT_EQ(static_cast<std::int32_t>(U32(d, 18)), s.width);
    EXPECT_EQ(static_cast<std::int32_t>(U32(d, 22)), s.height);
    const int bits = U16(d, 28);
    EXPECT_TRUE(bits == 24 || bits == 8) << bits;
    EXPECT_EQ(U32(d, 30), 0u);
    const std::uint32_t colours = bits == 8 ? (U32(d, 46) ? U32(d, 46) : 256) : 0;
    const std::uint32_t stride = (bits * s.width + 31) / 32 * 4;
    EXPECT_EQ(U32(d, 10), 54 + 4 * colours);
    EXPECT_EQ(d.size(), 54 + 4 * colours + stride * s.height);
  }
}

}  // namespace
