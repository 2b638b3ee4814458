/*
 * Builds BMP files byte by byte in memory and checks what the picture reader makes of them. The
 * bytes go through LoadDibFromBytes, which turns a file into one packed picture, and then through
 * DecodeDib, which gives a Surface of 0xAARRGGBB pixels; either step can answer with nothing.
 * Tables of good and bad files cover the formats, and later tests look at the packed bytes, the
 * memory asked for and reading from disk. The replaced operator new serves the whole test program,
 * so the memory helpers work through two globals and two helpers of one kind must not overlap.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "graphics/dib_builder.h"
#include "graphics/tile_bitmap.h"

// The largest single request while a LargestAllocation lives, and a ceiling while an
// AllocationLimit lives: what a reader allocates for a file is part of its behaviour.
namespace {
// Atomic because operator new may run on any thread of the test program.
std::atomic<std::size_t> largestRequest{0};
// SIZE_MAX stands for no limit, since no size can be greater.
std::atomic<std::size_t> requestLimit{SIZE_MAX};
}  // namespace

// The library's default new[] and std::allocator end up here too, so vector and string storage is
// measured and limited as well.
void* operator new(std::size_t size) {
  // A refused request throws before it is recorded, so it does not show in largestRequest.
  if (size > requestLimit) throw std::bad_alloc();
  // Raises the maximum without a lock. When the exchange fails it reloads seen, so the loop ends
  // as soon as the stored value is at least size.
  for (std::size_t seen = largestRequest; size > seen && !largestRequest.compare_exchange_weak(seen, size);) {
  }
  // malloc(0) may return null, which would look like memory running out, so an empty request asks
  // for one byte.
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
// gcc 12 at -O2 pairs the malloc inlined from the operator new above with these frees and
// calls them mismatched; they are the matching pair.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// Both forms have to be replaced along with operator new, because the blocks come from malloc and
// must go back through free.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace kotari {
namespace {

using namespace kotari::testing;

// Counts from its construction on and reports the biggest single request, not the sum. Build the
// input first, or its own buffers are counted.
struct LargestAllocation {
  LargestAllocation() { largestRequest = 0; }
  std::size_t Bytes() const { return largestRequest; }
};
// The limit holds for each request by itself, not for the total. The destructor goes back to no
// limit rather than to the previous one, so an inner object would also end an outer one.
struct AllocationLimit {
  explicit AllocationLimit(std::size_t bytes) { requestLimit = bytes; }
  ~AllocationLimit() { requestLimit = SIZE_MAX; }
};

constexpr std::uint32_t kR = 0xFFFF0000, kG = 0xFF00FF00, kB = 0xFF0000FF, kK = 0xFF000000, kW = 0xFFFFFFFF;

// Runs both steps as one. A nullopt does not tell whether the loader or the decoder refused.
std::optional<Surface> Read(const Bytes& file) {
  std::optional<TileBitmapData> data = LoadDibFromBytes(file);
  if (!data) return std::nullopt;
  return DecodeDib(data->bytes);
}

// Coordinates count from the top left of the decoded picture, whichever way round the file stores
// its rows.
struct Pixel {
  int x, y;
  std::uint32_t argb;
};
// The size is checked in full, the pixels only where listed.
struct DecodeCase {
  const char* name;
  Bytes file;
  int width, height;
  std::vector<Pixel> pixels;
};

// Twelve bytes in the order red, green, blue. They take the place of the colour table when given
// to File after a 40-byte header.
Bytes Masks(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  Bytes m;
  Put32(m, r);
  Put32(m, g);
  Put32(m, b);
  return m;
}

// A run-length picture of black and red (index 1), the stream as given.
Bytes Rle8(std::int32_t width, std::int32_t height, const Bytes& stream) {
  // sizeImage follows the stream, so an empty stream also gives a size of 0.
  return File({.width = width,
               .height = height,
               .bits = 8,
               .compression = 1,
               .sizeImage = static_cast<std::uint32_t>(stream.size()),
               .clrUsed = 2},
              Table({0, 0xFF0000}), stream);
}

// The masks overwrite bytes 40 to 51 of the header instead of following it. std::copy does not
// grow h, so the header has to be built at its full 108 bytes first.
Bytes V4WithMasks(InfoFields f, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
  f.headerSize = 108;
  Bytes h = InfoHeader(f);
  const Bytes m = Masks(r, g, b);
  std::copy(m.begin(), m.end(), h.begin() + 40);
  return h;
}

// Pixel bytes are written in file order with rows padded to four bytes, while the expected pixels
// are given from the top left. With a positive height the first stored row is therefore the one
// with the largest y.
std::vector<DecodeCase> Cases() {
  std::vector<DecodeCase> cases;
  // The leftmost pixel is the highest bit: 0xA0 starts 101, giving white, black, white in the
  // bottom row, and 0x40 starts 010 for the top row.
  cases.push_back({"1 bit, bottom-up",
                   File({.width = 3, .height = 2, .bits = 1}, Table({0x000000, 0xFFFFFF}),
                        {0xA0, 0, 0, 0, 0x40, 0, 0, 0}),
                   3,
                   2,
                   {{0, 0, kK}, {1, 0, kW}, {2, 0, kK}, {0, 1, kW}, {1, 1, kK}, {2, 1, kW}}});
  // The high half of a byte comes first, so 0x12 0x30 reads as indexes 1, 2, 3 and the last half
  // byte is padding.
  cases.push_back({"4 bits",
                   File({.width = 3, .height = 1, .bits = 4, .clrUsed = 4},
                        Table({0, 0xFF0000, 0x00FF00, 0x0000FF}), {0x12, 0x30, 0, 0}),
                   3,
                   1,
                   {{0, 0, kR}, {1, 0, kG}, {2, 0, kB}}});
  // A negative height stores the top row first, so indexes 1, 2 land at y 0 and 3, 0 at y 1.
  cases.push_back({"8 bits, top-down",
                   File({.width = 2, .height = -2, .bits = 8, .clrUsed = 4},
                        Table({0, 0xFF0000, 0x00FF00, 0x0000FF}), {1, 2, 0, 0, 3, 0, 0, 0}),
                   2,
                   2,
                   {{0, 0, kR}, {1, 0, kG}, {0, 1, kB}, {1, 1, kK}}});
  // Both entries are red, so index 200 wrapped or clamped into the table would show as red instead
  // of black.
  cases.push_back(
      {"index beyond the table is black",
       File({.width = 1, .height = 1, .bits = 8, .clrUsed = 2}, Table({0xFF0000, 0xFF0000}), {200, 0, 0, 0}),
       1,
       1,
       {{0, 0, kK}}});
  // The words are 0x7C00 and 0x03E0, low byte first. A full five-bit value of 31 has to come out
  // as 255, not as 248.
  cases.push_back({"16 bits 5-5-5",
                   File({.width = 2, .height = 1, .bits = 16}, {}, {0x00, 0x7C, 0xE0, 0x03}),
                   2,
                   1,
                   {{0, 0, kR}, {1, 0, kG}}});
  // Bytes are stored blue, green, red: 33 22 11 becomes 0x112233. Two pixels take six bytes, and
  // two more pad the row.
  cases.push_back({"24 bits",
                   File({.width = 2, .height = 1, .bits = 24}, {}, {0x33, 0x22, 0x11, 0xFF, 0, 0, 0, 0}),
                   2,
                   1,
                   {{0, 0, 0xFF112233}, {1, 0, kB}}});
  // The fourth byte is 0, yet the pixel has to come out opaque.
  cases.push_back({"32 bits ignore the fourth byte",
                   File({.width = 1, .height = 1, .bits = 32}, {}, {0x33, 0x22, 0x11, 0x00}),
                   1,
                   1,
                   {{0, 0, 0xFF112233}}});
  // The second word is 0x8410, with fields 16, 32 and 16. Scaled to 255 and cut down, 16 * 255 /
  // 31 is 131 (0x83) and 32 * 255 / 63 is 129 (0x81).
  cases.push_back({"16-bit masks after a 40-byte header",
                   File({.width = 2, .height = 1, .bits = 16, .compression = 3},
                        Masks(0xF800, 0x07E0, 0x001F), {0xE0, 0x07, 0x10, 0x84}),
                   2,
                   1,
                   {{0, 0, kG}, {1, 0, 0xFF838183}}});
  {
    // Red sits in the lowest byte here, the reverse of the plain 32-bit order. If the masks were
    // ignored, 11 22 33 would read as 0x332211.
    Bytes body = V4WithMasks({.width = 1, .height = 1, .bits = 32, .compression = 3}, 0xFF, 0xFF00, 0xFF0000);
    Append(body, {0x11, 0x22, 0x33, 0x00});
    cases.push_back(
        {"32-bit masks inside a larger header", WithFileHeader(body, 14 + 108), 1, 1, {{0, 0, 0xFF112233}}});
  }
  // 3,1 paints three red pixels and 0,0 ends the bottom row. 0,3 then announces three literal
  // indexes 2, 1, 2, followed by a pad byte because literal runs fill an even number of bytes.
  cases.push_back({"RLE8: runs, end of line, absolute run, unwritten pixels",
                   File({.width = 4, .height = 2, .bits = 8, .compression = 1, .sizeImage = 14, .clrUsed = 3},
                        Table({0, 0xFF0000, 0x00FF00}), {3, 1, 0, 0, 0, 3, 2, 1, 2, 0, 0, 1}),
                   4,
                   2,
                   {{0, 0, kG}, {1, 0, kR}, {2, 0, kG}, {3, 0, kK}, {0, 1, kR}, {2, 1, kR}, {3, 1, kK}}});
  // 0,2,2,1 moves two columns right and one row up from the bottom left, so the single red pixel
  // lands at (2, 0) and everything skipped stays black.
  cases.push_back({"RLE8 delta",
                   File({.width = 4, .height = 2, .bits = 8, .compression = 1, .sizeImage = 8, .clrUsed = 2},
                        Table({0, 0xFF0000}), {0, 2, 2, 1, 1, 1, 0, 1}),
                   4,
                   2,
                   {{2, 0, kR}, {1, 0, kK}, {3, 0, kK}, {0, 1, kK}}});
  // A run alternates the two halves of its byte, so 4,0x12 gives 1, 2, 1, 2. The literal run of
  // three takes 3, 2 and 1 from 0x32 0x10 and drops the last half.
  cases.push_back(
      {"RLE4: alternating run and odd absolute run",
       File({.width = 4, .height = 2, .bits = 4, .compression = 2, .sizeImage = 12, .clrUsed = 4},
            Table({0, 0xFF0000, 0x00FF00, 0x0000FF}), {4, 0x12, 0, 0, 0, 3, 0x32, 0x10, 0, 1}),
       4,
       2,
       {{0, 1, kR}, {1, 1, kG}, {2, 1, kR}, {3, 1, kG}, {0, 0, kB}, {1, 0, kG}, {2, 0, kR}, {3, 0, kK}}});
  cases.push_back({"RLE8 end of picture early: the rest stays black",
                   Rle8(3, 2, {2, 1, 0, 1}),
                   3,
                   2,
                   {{0, 1, kR}, {1, 1, kR}, {2, 1, kK}, {0, 0, kK}}});
  // The closing 0,0 completes the top row although one pixel is unwritten. Without those two bytes
  // the same stream is refused as cut short in the next table of files.
  cases.push_back({"RLE8 ending its last row without an end code",
                   Rle8(2, 2, {2, 1, 0, 0, 1, 1, 0, 0}),
                   2,
                   2,
                   {{0, 1, kR}, {1, 1, kR}, {0, 0, kR}, {1, 0, kK}}});
  // The second run fills the final pixel, which completes the picture without an end code.
  cases.push_back({"RLE8 running out right after the last pixel",
                   Rle8(2, 1, {1, 0, 1, 1}),
                   2,
                   1,
                   {{0, 0, kK}, {1, 0, kR}}});
  {
    // 12-byte core header, 3-byte colour entries.
    Bytes body;
    // The fields are header size 12, then 16-bit width 2, height 1, one plane and 8 bits per
    // pixel.
    Put32(body, 12);
    Put16(body, 2);
    Put16(body, 1);
    Put16(body, 1);
    Put16(body, 8);
    Append(body, {0, 0, 0xFF, 0, 0xFF, 0});  // red, green
    // This header has no colour count, so the table must have all 256 entries of three bytes; the
    // pixels start only after 12 + 768 bytes.
    body.resize(12 + 3 * 256, 0);
    Append(body, {0, 1, 0, 0});
    cases.push_back({"core header", WithFileHeader(body, 0), 2, 1, {{0, 0, kR}, {1, 0, kG}}});
  }
  {
    // The data starts with the header size instead of the letters BM, and there is no stored pixel
    // offset to go by.
    Bytes body = InfoHeader({.width = 2, .height = 1, .bits = 8, .clrUsed = 2});
    Append(body, Table({0x0000FF, 0xFFFFFF}));
    Append(body, {1, 0, 0, 0});
    cases.push_back({"no file header: pixels right after the table", body, 2, 1, {{0, 0, kW}, {1, 0, kB}}});
  }
  {
    // A table looked for at byte 40 would be read out of the header's own fields, and index 1
    // would not be green.
    Bytes body = InfoHeader({.width = 1, .height = 1, .bits = 8, .clrUsed = 2, .headerSize = 124});
    Append(body, Table({0x0000FF, 0x00FF00}));
    Append(body, {1, 0, 0, 0});
    cases.push_back(
        {"124-byte header: table after the whole header", WithFileHeader(body, 0), 1, 1, {{0, 0, kG}}});
  }
  cases.push_back({"24 bits, top-down",
                   File({.width = 2, .height = -2, .bits = 24}, {},
                        {0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0}),
                   2,
                   2,
                   {{0, 0, kR}, {1, 0, kG}, {0, 1, kB}, {1, 1, kW}}});
  // A row is three bytes plus one of padding, so two full rows would be eight bytes. Seven still
  // hold every pixel and must be accepted.
  cases.push_back({"the last row's padding left off",
                   File({.width = 1, .height = 2, .bits = 24}, {}, {0xFF, 0, 0, 0, 0, 0, 0xFF}),
                   1,
                   2,
                   {{0, 1, kB}, {0, 0, kR}}});
  return cases;
}

// The ASSERT leaves the whole test at the first file that does not decode, because the surface is
// used right after it; wrong sizes or pixels let the loop go on.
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

// Both files hold the same 16 colours and pixels, with three-byte entries in one and four-byte
// entries in the other. The indexes 1, 2, 15 and 0 reach both ends of the table.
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
  // The same bytes already loaded for a, so packed is used without another check.
  std::optional<DibInfo> header = ReadDibInfo(packed->bytes);
  EXPECT_EQ(header->headerSize, 40u);
  // The core header stores no count; 16 is what four bits allow. The 8 below is two rows of four
  // bytes.
  EXPECT_EQ(header->clrUsed, 16u);
  EXPECT_EQ(header->sizeImage, 8u);
}

// Each entry spoils a file in one way, and a refusal by either the loader or the decoder passes.
TEST(DibReader, RefusesWhatTheGameCannotUse) {
  struct Refusal {
    const char* name;
    Bytes file;
  };
  Bytes hugeHeader = InfoHeader({});
  // Sets the header size to 0xFFFFFFF0, low byte first. Adding 16 or more to it in 32 bits would
  // wrap round to a small number.
  hugeHeader[0] = 0xF0, hugeHeader[1] = 0xFF, hugeHeader[2] = 0xFF, hugeHeader[3] = 0xFF;
  // Eight bits without a colour count call for 256 entries; three are there.
  Bytes shortTable = InfoHeader({.width = 1, .height = 1, .bits = 8});
  Append(shortTable, Table({0, 0, 0}));
  // The picture is complete here, so the offset of 5000 given below is the only reason to refuse
  // it.
  Bytes pixelsAfterHeader = InfoHeader({.width = 1, .height = 1, .bits = 24});
  Append(pixelsAfterHeader, {0xFF, 0xFF, 0xFF, 0});
  // The run-length entries are small enough to follow by hand: a run of 3 in a row of 2, or a move
  // of 5 columns in a row of 4. The halfway cut has 5 bytes where the two rows need at least 8 +
  // 6.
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
      // Pixel data that ends before the picture does: a board of black or striped tiles.
      {"pixels cut after the headers", File({.width = 16384, .height = 1024, .bits = 32}, {}, {})},
      {"pixels cut halfway", File({.width = 2, .height = 2, .bits = 24}, {}, {0xFF, 0xFF, 0xFF, 0, 0xFF})},
      {"pixel offset beyond the file", WithFileHeader(pixelsAfterHeader, 5000)},
      {"RLE8 cut before its end", Rle8(2, 2, {2, 1, 0, 0, 1, 1})},
      {"RLE8 cut inside an absolute run", Rle8(4, 1, {0, 4, 1, 1})},
      {"RLE8 without a stream", Rle8(2, 1, {})},
      {"RLE8 run past the right edge", Rle8(2, 1, {3, 1, 0, 1})},
      {"RLE8 run on a full row", Rle8(2, 2, {2, 1, 1, 1, 0, 1})},
      {"RLE8 absolute run past the right edge", Rle8(2, 1, {0, 3, 1, 1, 1, 0, 0, 1})},
      {"RLE8 delta past the right edge", Rle8(4, 2, {0, 2, 5, 0, 1, 1, 0, 1})},
      {"RLE8 delta below the last row", Rle8(4, 2, {0, 2, 0, 2, 1, 1, 0, 1})},
      {"RLE4 run past the right edge",
       File({.width = 3, .height = 1, .bits = 4, .compression = 2, .sizeImage = 4, .clrUsed = 2},
            Table({0, 0xFF0000}), {4, 0x11, 0, 1})},
      {"RLE4 absolute run past the right edge",
       File({.width = 3, .height = 1, .bits = 4, .compression = 2, .sizeImage = 6, .clrUsed = 2},
            Table({0, 0xFF0000}), {0, 4, 0x11, 0x11, 0, 1})},
      {"RLE8 stored top-down", Rle8(2, -1, {2, 1, 0, 1})},
  };
  // EXPECT with the name attached, so one accepted file does not hide the others.
  for (const Refusal& r : refusals) EXPECT_FALSE(Read(r.file).has_value()) << r.name;
}

// These go straight to DecodeDib, which has to check its input itself and not count on the loader
// having done so.
TEST(DibReader, DecoderRefusesPackedPicturesItCannotRead) {
  EXPECT_FALSE(DecodeDib({}).has_value());
  Bytes packed = InfoHeader({.width = 4, .height = 4, .bits = 8});  // table missing entirely
  EXPECT_FALSE(DecodeDib(packed).has_value());
}

TEST(DibReader, TopDownReadsAsItsBottomUpTwin) {
  // The same picture both ways round: the packed picture, header included, is the same, so
  // the shape test, the palette and the sheet cannot tell them apart.
  struct Twin {
    const char* name;
    InfoFields fields;
    Bytes table;
    Bytes bottomUp, topDown;  // two rows each
  };
  const std::vector<Twin> twins = {
      {"8 bits",
       {.width = 3, .height = 2, .bits = 8, .clrUsed = 3},
       Table({0, 0xFF0000, 0xFF00}),
       {1, 1, 2, 0, 2, 2, 1, 0},
       {2, 2, 1, 0, 1, 1, 2, 0}},
      {"24 bits",
       {.width = 1, .height = 2, .bits = 24},
       {},
       {1, 2, 3, 0, 4, 5, 6, 0},
       {4, 5, 6, 0, 1, 2, 3, 0}},
      {"1 bit",
       {.width = 9, .height = 2, .bits = 1},
       Table({0, 0xFFFFFF}),
       {0x80, 0x80, 0, 0, 0x01, 0, 0, 0},
       {0x01, 0, 0, 0, 0x80, 0x80, 0, 0}},
      {"16-bit masks",
       {.width = 1, .height = 2, .bits = 16, .compression = 3},
       Masks(0xF800, 0x07E0, 0x001F),
       {0x1F, 0, 0, 0, 0xE0, 0x07, 0, 0},
       {0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}},
  };
  for (const Twin& t : twins) {
    SCOPED_TRACE(t.name);
    // Only the sign of the height differs; the row order is already swapped in topDown.
    InfoFields down = t.fields;
    down.height = -t.fields.height;
    std::optional<TileBitmapData> a = LoadDibFromBytes(File(t.fields, t.table, t.bottomUp));
    std::optional<TileBitmapData> b = LoadDibFromBytes(File(down, t.table, t.topDown));
    ASSERT_TRUE(a && b);
    // Compares the packed bytes rather than decoded pixels, so the header fields and row order
    // have to match too.
    EXPECT_EQ(a->bytes, b->bytes);
    EXPECT_EQ(ReadDibInfo(b->bytes)->height, t.fields.height);
  }
  // What the caller's shape test sees is the height without sign.
  std::int32_t seen = 0;
  // The function is handed the parsed header and returns whether to go on. One pixel takes four
  // bytes a row, so 64 * 4 bytes is the whole picture.
  LoadDibFromBytes(File({.width = 1, .height = -64}, {}, Bytes(64 * 4, 0)), [&](const DibInfo& info) {
    seen = info.height;
    return true;
  });
  EXPECT_EQ(seen, 64);
}

TEST(DibReader, HeadersDecideBeforeAnyRoomIsMade) {
  // The header of a 64 MiB picture with nothing after it: refused without a large block.
  const Bytes headerOnly = File({.width = 16384, .height = 1024, .bits = 32}, {}, {});
  // 14 bytes of file header and 40 of info header, which confirms that no pixel data got in.
  ASSERT_EQ(headerOnly.size(), 54u);
  {
    LargestAllocation largest;
    EXPECT_FALSE(LoadDibFromBytes(headerOnly).has_value());
    // Leaves room for small blocks such as strings, but is far below the picture's size.
    EXPECT_LT(largest.Bytes(), 4096u);
  }
  // A whole picture that the caller's test refuses is not read either.
  const Bytes whole = File({.width = 1024, .height = 1024, .bits = 24}, {}, Bytes(1024 * 1024 * 3, 0x40));
  {
    LargestAllocation largest;
    EXPECT_FALSE(LoadDibFromBytes(whole, [](const DibInfo&) { return false; }).has_value());
    EXPECT_LT(largest.Bytes(), 4096u);
  }
  // Accepted, it takes one block of its own size.
  LargestAllocation largest;
  EXPECT_TRUE(LoadDibFromBytes(whole).has_value());
  // The file is 3 MiB plus 54 bytes, so one packed block fits under the bound while a larger
  // buffer would break it.
  EXPECT_LE(largest.Bytes(), whole.size());
}

TEST(DibReader, APictureThatDoesNotFitInMemoryIsNoPicture) {
  const Bytes whole = File({.width = 1024, .height = 1024, .bits = 24}, {}, Bytes(1024 * 1024 * 3, 0x40));
  // Made before the limit starts, so the decoder has a full picture to work on.
  std::optional<TileBitmapData> packed = LoadDibFromBytes(whole);
  ASSERT_TRUE(packed.has_value());
  bool loaded = true, decoded = true;
  {
    // One MiB is less than the 3 MiB packed picture and the 4 MiB of decoded pixels. The results
    // are kept in variables and checked after the block, so the test framework does not run under
    // the limit.
    AllocationLimit limit(1 << 20);
    loaded = LoadDibFromBytes(whole).has_value();
    decoded = DecodeDib(packed->bytes).has_value();
  }
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(decoded);
  // With the limit gone the same bytes decode, so it was memory and not the data that made the
  // decoder refuse.
  EXPECT_TRUE(DecodeDib(packed->bytes).has_value());
}

TEST(DibReader, AFileIsReadNoFurtherThanItsPictureNeeds) {
  // 200 MB files (sparse, so nothing is written): one whose header is no picture, one with a
  // small picture in front of the rest.
  const std::string path = ::testing::TempDir() + "reader_test_large.bmp";
  for (const Bytes& front :
       {File({.bits = 7}, {}, {0, 0, 0, 0}), File({.width = 1, .height = 1}, {}, {0, 0, 0xFF, 0})}) {
    // The temporary stream closes at the end of the statement, before the file is resized.
    // Truncating clears the 200 MB left by the previous round.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(front.data()), static_cast<std::streamsize>(front.size()));
    std::filesystem::resize_file(path, 200u * 1024 * 1024);
    LargestAllocation largest;
    std::optional<TileBitmapData> read = LoadDib(path);
    // 64 KiB allows for headers and read buffers but not for a buffer sized by the file.
    EXPECT_LT(largest.Bytes(), 1u << 16);
    // Byte 28 of the file is the low byte of the bits per pixel: 7 in the first file, 24 in the
    // second.
    EXPECT_EQ(read.has_value(), front[28] == 24);
  }
  std::remove(path.c_str());
}

TEST(DibReader, ReadsFilesAndFallsBackToNothing) {
  EXPECT_FALSE(LoadDib(std::string("/nonexistent/kotari/tiles.bmp")).has_value());
  EXPECT_FALSE(LoadDib(::testing::TempDir()).has_value());  // a folder is no picture
  const std::string path = ::testing::TempDir() + "reader_test.bmp";
  const Bytes file = File({.width = 1, .height = 1, .bits = 24}, {}, {0, 0, 0xFF, 0});
  // The stream is a temporary, so the file is flushed and closed before LoadDib opens it.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), file.size());
  std::optional<TileBitmapData> read = LoadDib(path);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(DecodeDib(read->bytes)->At(0, 0), kR);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace kotari
