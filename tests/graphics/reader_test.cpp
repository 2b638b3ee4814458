#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "graphics/dib_builder.h"
#include "graphics/tile_bitmap.h"

namespace kotari {
namespace {

using namespace kotari::testing;

constexpr std::uint32_t kR = 0xFFFF0000, kG = 0xFF00FF00, kB = 0xFF0000FF, kK = 0xFF000000, kW = 0xFFFFFFFF;

std::optional<Surface> Read(const Bytes& file) {
  std::optional<TileBitmapData> data = LoadDibFromBytes(file);
  if (!data) return std::nullopt;
  return DecodeDib(data->bytes);
}

struct Pixel {
  int x, y;
  std::uint32_t argb;
};
struct DecodeCase {
  const char* name;
  Bytes file;
  int width, height;
  std::vector<Pixel> pixels;
};

Bytes Masks(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  Bytes m;
  Put32(m, r);
  Put32(m, g);
  Put32(m, b);
  return m;
}

Bytes V4WithMasks(InfoFields f, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  f.headerSize = 108;
  Bytes h = InfoHeader(f);
  const Bytes m = Masks(r, g, b);
  std::copy(m.begin(), m.end(), h.begin() + 40);
  return h;
}

std::vector<DecodeCase> Cases() {
  std::vector<DecodeCase> cases;
  cases.push_back({"1 bit, bottom-up",
                   File({.width = 3, .height = 2, .bits = 1}, Table({0x000000, 0xFFFFFF}),
                        {0xA0, 0, 0, 0, 0x40, 0, 0, 0}),
                   3,
                   2,
                   {{0, 0, kK}, {1, 0, kW}, {2, 0, kK}, {0, 1, kW}, {1, 1, kK}, {2, 1, kW}}});
  cases.push_back({"4 bits",
                   File({.width = 3, .height = 1, .bits = 4, .clrUsed = 4},
                        Table({0, 0xFF0000, 0x00FF00, 0x0000FF}), {0x12, 0x30, 0, 0}),
                   3,
                   1,
                   {{0, 0, kR}, {1, 0, kG}, {2, 0, kB}}});
  cases.push_back({"8 bits, top-down",
                   File({.width = 2, .height = -2, .bits = 8, .clrUsed = 4},
                        Table({0, 0xFF0000, 0x00FF00, 0x0000FF}), {1, 2, 0, 0, 3, 0, 0, 0}),
                   2,
                   2,
                   {{0, 0, kR}, {1, 0, kG}, {0, 1, kB}, {1, 1, kK}}});
  cases.push_back(
      {"index beyond the table is black",
       File({.width = 1, .height = 1, .bits = 8, .clrUsed = 2}, Table({0xFF0000, 0xFF0000}), {200, 0, 0, 0}),
       1,
       1,
       {{0, 0, kK}}});
  cases.push_back({"16 bits 5-5-5",
                   File({.width = 2, .height = 1, .bits = 16}, {}, {0x00, 0x7C, 0xE0, 0x03}),
                   2,
                   1,
                   {{0, 0, kR}, {1, 0, kG}}});
  cases.push_back({"24 bits",
                   File({.width = 2, .height = 1, .bits = 24}, {}, {0x33, 0x22, 0x11, 0xFF, 0, 0, 0, 0}),
                   2,
                   1,
                   {{0, 0, 0xFF112233}, {1, 0, kB}}});
  cases.push_back({"32 bits ignore the fourth byte",
                   File({.width = 1, .height = 1, .bits = 32}, {}, {0x33, 0x22, 0x11, 0x00}),
                   1,
                   1,
                   {{0, 0, 0xFF112233}}});
  cases.push_back({"16-bit masks after a 40-byte header",
                   File({.width = 2, .height = 1, .bits = 16, .compression = 3},
                        Masks(0xF800, 0x07E0, 0x001F), {0xE0, 0x07, 0x10, 0x84}),
                   2,
                   1,
                   {{0, 0, kG}, {1, 0, 0xFF838183}}});
  {
    Bytes body = V4WithMasks({.width = 1, .height = 1, .bits = 32, .compression = 3}, 0xFF, 0xFF00, 0xFF0000);
    Append(body, {0x11, 0x22, 0x33, 0x00});
    cases.push_back(
        {"32-bit masks inside a larger header", WithFileHeader(body, 14 + 108), 1, 1, {{0, 0, 0xFF112233}}});
  }
  cases.push_back({"RLE8: runs, end of line, absolute run, unwritten pixels",
                   File({.width = 4, .height = 2, .bits = 8, .compression = 1, .sizeImage = 14, .clrUsed = 3},
                        Table({0, 0xFF0000, 0x00FF00}), {3, 1, 0, 0, 0, 3, 2, 1, 2, 0, 0, 1}),
                   4,
                   2,
                   {{0, 0, kG}, {1, 0, kR}, {2, 0, kG}, {3, 0, kK}, {0, 1, kR}, {2, 1, kR}, {3, 1, kK}}});
  cases.push_back({"RLE8 delta",
                   File({.width = 4, .height = 2, .bits = 8, .compression = 1, .sizeImage = 8, .clrUsed = 2},
                        Table({0, 0xFF0000}), {0, 2, 2, 1, 1, 1, 0, 1}),
                   4,
                   2,
                   {{2, 0, kR}, {1, 0, kK}, {3, 0, kK}, {0, 1, kK}}});
  cases.push_back(
      {"RLE4: alternating run and odd absolute run",
       File({.width = 4, .height = 2, .bits = 4, .compression = 2, .sizeImage = 12, .clrUsed = 4},
            Table({0, 0xFF0000, 0x00FF00, 0x0000FF}), {4, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1}),
       4,
       2,
       {{0, 1, kR}, {1, 1, kG}, {2, 1, kR}, {3, 1, kG}, {0, 0, kB}, {1, 0, kG}, {2, 0, kR}, {3, 0, kK}}});
  cases.push_back({"RLE runs past the edges are cut",
                   File({.width = 2, .height = 1, .bits = 8, .compression = 1, .sizeImage = 12, .clrUsed = 2},
                        Table({0, 0xFF0000}), {255, 1, 0, 2, 200, 200, 0, 200, 1, 1}),
                   2,
                   1,
                   {{0, 0, kR}, {1, 0, kR}}});
  cases.push_back({"RLE absolute run beyond the data",
                   File({.width = 8, .height = 1, .bits = 8, .compression = 1, .sizeImage = 4, .clrUsed = 2},
                        Table({0, 0xFF0000}), {0, 8, 1, 1}),
                   8,
                   1,
                   {{0, 0, kR}, {1, 0, kR}, {2, 0, kK}}});
  {
    // 12-byte core header, 3-byte colour entries.
    Bytes body;
    Put32(body, 12);
    Put16(body, 2);
    Put16(body, 1);
    Put16(body, 1);
    Put16(body, 8);
    Append(body, {0, 0, 0xFF, 0, 0xFF, 0});  // red, green
    body.resize(12 + 3 * 256, 0);
    Append(body, {0, 1, 0, 0});
    cases.push_back({"core header", WithFileHeader(body, 0), 2, 1, {{0, 0, kR}, {1, 0, kG}}});
  }
  {
    Bytes body = InfoHeader({.width = 2, .height = 1, .bits = 8, .clrUsed = 2});
    Append(body, Table({0x0000FF, 0xFFFFFF}));
    Append(body, {1, 0, 0, 0});
    cases.push_back({"no file header: pixels right after the table", body, 2, 1, {{0, 0, kW}, {1, 0, kB}}});
  }
  {
    Bytes body = InfoHeader({.width = 1, .height = 1, .bits = 8, .clrUsed = 2, .headerSize = 124});
    Append(body, Table({0x0000FF, 0x00FF00}));
    Append(body, {1, 0, 0, 0});
    cases.push_back(
        {"124-byte header: table after the whole header", WithFileHeader(body, 0), 1, 1, {{0, 0, kG}}});
  }
  cases.push_back({"pixel data shorter than its size reads as 0",
                   File({.width = 2, .height = 2, .bits = 24}, {}, {0xFF, 0xFF}),
                   2,
                   2,
                   {{0, 1, 0xFF00FFFF}, {1, 1, kK}, {0, 0, kK}}});
  {
    Bytes body = InfoHeader({.width = 1, .height = 1, .bits = 24});
    Append(body, {0xFF, 0xFF, 0xFF, 0});
    cases.push_back({"pixel offset beyond the file", WithFileHeader(body, 5000), 1, 1, {{0, 0, kK}}});
  }
  return cases;
}

TEST(DibReader, DecodesEveryFormat) {
  for (const DecodeCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::optional<Surface> s = Read(c.file);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->width, c.width);
    EXPECT_EQ(s->height, c.height);
    for (const Pixel& px : c.pixels) EXPECT_EQ(s->At(px.x, px.y), px.argb) << "at " << px.x << "," << px.y;
  }
}

TEST(DibReader, CoreHeaderReadsAsTheInfoHeaderDoes) {
  Bytes core;
  Put32(core, 12);
  Put16(core, 2);
  Put16(core, 2);
  Put16(core, 1);
  Put16(core, 4);
  for (int i = 0; i < 16; ++i) Append(core, {static_cast<std::uint8_t>(i * 16), 0x80, 0x10});
  Append(core, {0x12, 0, 0, 0, 0xF0, 0, 0, 0});
  Bytes info = InfoHeader({.width = 2, .height = 2, .bits = 4});
  for (int i = 0; i < 16; ++i) Append(info, {static_cast<std::uint8_t>(i * 16), 0x80, 0x10, 0});
  Append(info, {0x12, 0, 0, 0, 0xF0, 0, 0, 0});
  std::optional<Surface> a = Read(WithFileHeader(core, 0)), b = Read(WithFileHeader(info, 0));
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->pixels, b->pixels);
  // The converted header is a 40-byte one with a full colour count.
  std::optional<TileBitmapData> packed = LoadDibFromBytes(WithFileHeader(core, 0));
  std::optional<DibInfo> header = ReadDibInfo(packed->bytes);
  EXPECT_EQ(header->headerSize, 40u);
  EXPECT_EQ(header->clrUsed, 16u);
  EXPECT_EQ(header->sizeImage, 8u);
}

TEST(DibReader, RefusesWhatTheGameCannotUse) {
  struct Refusal {
    const char* name;
    Bytes file;
  };
  Bytes hugeHeader = InfoHeader({});
  hugeHeader[0] = 0xF0, hugeHeader[1] = 0xFF, hugeHeader[2] = 0xFF, hugeHeader[3] = 0xFF;
  Bytes shortTable = InfoHeader({.width = 1, .height = 1, .bits = 8});
  Append(shortTable, Table({0, 0, 0}));
  const std::vector<Refusal> refusals = {
      {"empty", {}},
      {"shorter than a file header", {'B', 'M', 1, 2, 3}},
      {"file header without info header", WithFileHeader(Bytes(20, 0), 0)},
      {"header size below 40", WithFileHeader(InfoHeader({.headerSize = 20}), 0)},
      {"header size beyond the file", WithFileHeader(hugeHeader, 0)},
      {"width 0", File({.width = 0, .height = 64}, {}, {})},
      {"negative width", File({.width = -32, .height = 64}, {}, {})},
      {"height 0", File({.width = 32, .height = 0}, {}, {})},
      {"absurd width", File({.width = 100000, .height = 1}, {}, {})},
      {"absurd top-down height", File({.width = 1, .height = -100000}, {}, {})},
      {"too many pixels", File({.width = 16384, .height = 16384}, {}, {})},
      {"7 bits per pixel", File({.bits = 7}, {}, {0, 0, 0, 0})},
      {"RLE8 at 24 bits", File({.bits = 24, .compression = 1}, {}, {0, 0, 0, 0})},
      {"bit fields at 8 bits", File({.bits = 8, .compression = 3}, {}, {0, 0, 0, 0})},
      {"unknown compression", File({.compression = 9}, {}, {0, 0, 0, 0})},
      {"huge colour count", File({.bits = 24, .clrUsed = 0xFFFFFFFF}, {}, {0, 0, 0, 0})},
      {"colour table cut short", WithFileHeader(shortTable, 0)},
  };
  for (const Refusal& r : refusals) EXPECT_FALSE(LoadDibFromBytes(r.file).has_value()) << r.name;
}

TEST(DibReader, DecoderRefusesPackedPicturesItCannotRead) {
  EXPECT_FALSE(DecodeDib({}).has_value());
  Bytes packed = InfoHeader({.width = 4, .height = 4, .bits = 8});  // table missing entirely
  EXPECT_FALSE(DecodeDib(packed).has_value());
}

TEST(DibReader, RleDeltasFarPastTheRightEdgeStayOffThePicture) {
  // Enough rightward deltas on one row to run a plain int column counter past 2^31; the
  // pixels after them on that row are off the picture, and the next row is decoded as usual.
  Bytes packed = InfoHeader({.width = 4, .height = 2, .bits = 8, .compression = 1, .clrUsed = 2});
  Append(packed, Table({0x000000, 0xFF0000}));
  constexpr std::size_t kDeltas = (std::size_t{1} << 31) / 255 + 1;
  const std::size_t stream = packed.size();
  packed.resize(stream + 4 * kDeltas, 0);
  for (std::size_t i = 0; i < kDeltas; ++i) {
    packed[stream + 4 * i + 1] = 2;  // delta
    packed[stream + 4 * i + 2] = 255;
  }
  Append(packed, {4, 1, 0, 0, 2, 1, 0, 1});  // run off the row, end of line, run, end of picture
  std::optional<Surface> s = DecodeDib(packed);
  ASSERT_TRUE(s.has_value());
  for (int x = 0; x < 4; ++x) EXPECT_EQ(s->At(x, 1), kK) << x;  // bottom-up: stored row 0
  EXPECT_EQ(s->At(0, 0), kR);
  EXPECT_EQ(s->At(1, 0), kR);
  EXPECT_EQ(s->At(2, 0), kK);
}

TEST(DibReader, ReadsFilesAndFallsBackToNothing) {
  EXPECT_FALSE(LoadDib(std::string("/nonexistent/kotari/tiles.bmp")).has_value());
  EXPECT_FALSE(LoadDib(::testing::TempDir()).has_value());  // a folder is no picture
  const std::string path = ::testing::TempDir() + "reader_test.bmp";
  const Bytes file = File({.width = 1, .height = 1, .bits = 24}, {}, {0, 0, 0xFF, 0});
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
  std::optional<TileBitmapData> read = LoadDib(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(DecodeDib(read->bytes)->At(0, 0), kR);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace kotari
