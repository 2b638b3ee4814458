// Decoding packed pictures to ARGB: every depth, both row orders, RLE and bit fields.
#include <algorithm>
#include <bit>
#include <new>

#include "graphics/dib_layout.h"
#include "graphics/tile_bitmap.h"

namespace kotari {
namespace {

struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  int bits = 0;
  std::uint32_t Expand(std::uint32_t px) const {
    if (bits == 0) return 0;
    const std::uint32_t v = (px & mask) >> shift;
    if (bits >= 8) return v >> (bits - 8);
    return v * 255u / ((1u << bits) - 1u);
  }
};

Channel MakeChannel(std::uint32_t mask) {
  Channel c;
  c.mask = mask;
  if (mask == 0) return c;
  c.shift = std::countr_zero(mask);
  // Only the contiguous run from the lowest set bit counts; stray higher bits are ignored.
  c.bits = std::countr_one(mask >> c.shift);
  c.mask = c.bits >= 32 ? 0xFFFFFFFFu : (((1u << c.bits) - 1u) << c.shift);
  return c;
}

struct Decoder {
  const DibInfo& info;
  std::span<const std::uint8_t> pixels;
  std::vector<std::uint32_t> colours;
  Surface& out;
  int height;  // rows, without sign
  bool topDown;

  std::uint32_t Colour(std::uint32_t index) const {
    return index < colours.size() ? colours[index] : 0xFF000000u;
  }
  std::uint32_t* Row(int storedRow) { return out.Row(topDown ? storedRow : height - 1 - storedRow); }
  std::uint8_t Byte(std::size_t at) const { return at < pixels.size() ? pixels[at] : 0; }
};

void DecodeIndexed(Decoder& d) {
  const int bits = d.info.bitCount;
  const std::size_t stride = static_cast<std::size_t>(DibStride(d.info));
  const int width = d.out.width;
  const std::uint32_t mask = (1u << bits) - 1u;
  for (int r = 0; r < d.height; ++r) {
    std::uint32_t* row = d.Row(r);
    const std::size_t base = stride * static_cast<std::size_t>(r);
    for (int x = 0; x < width; ++x) {
      const std::size_t bit = static_cast<std::size_t>(x) * bits;
      const std::uint8_t byte = d.Byte(base + bit / 8);
      const int shift = 8 - bits - static_cast<int>(bit % 8);
      row[x] = d.Colour((byte >> shift) & mask);
    }
  }
}

void DecodeTrueColour(Decoder& d, const Channel& red, const Channel& green, const Channel& blue) {
  const int bytes = d.info.bitCount / 8;
  const std::size_t stride = static_cast<std::size_t>(DibStride(d.info));
  const int width = d.out.width;
  for (int r = 0; r < d.height; ++r) {
    std::uint32_t* row = d.Row(r);
    std::size_t at = stride * static_cast<std::size_t>(r);
    if (bytes == 3) {
      for (int x = 0; x < width; ++x, at += 3)
        row[x] = 0xFF000000u | (std::uint32_t{d.Byte(at + 2)} << 16) | (std::uint32_t{d.Byte(at + 1)} << 8) |
                 d.Byte(at);
      continue;
    }
    for (int x = 0; x < width; ++x, at += bytes) {
      std::uint32_t px = d.Byte(at) | (std::uint32_t{d.Byte(at + 1)} << 8);
      if (bytes == 4) px |= (std::uint32_t{d.Byte(at + 2)} << 16) | (std::uint32_t{d.Byte(at + 3)} << 24);
      row[x] = 0xFF000000u | (red.Expand(px) << 16) | (green.Expand(px) << 8) | blue.Expand(px);
    }
  }
}

// RLE8 and RLE4. A stream is whole when it reaches its end-of-picture code, ends its last
// row, or runs out right after the last pixel of the picture. A stream cut before that, or a
// run or delta that leaves the picture, makes the picture unreadable: what it would show is a
// striped or half-black board, not the picture.
// With `write` false the stream is only walked, so a picture is known to be whole before any
// room is made for it.
bool DecodeRle(Decoder& d, bool four, bool write) {
  const int width = d.info.width;
  const std::size_t size = d.pixels.size();
  auto index = [four](std::uint8_t byte, int i) -> std::uint32_t {
    return four ? ((i & 1) ? byte & 15 : byte >> 4) : byte;
  };
  int x = 0, y = 0;
  std::size_t at = 0;
  while (y < d.height) {
    if (at + 1 >= size) return y == d.height - 1 && x == width;
    const std::uint8_t count = d.pixels[at];
    const std::uint8_t value = d.pixels[at + 1];
    at += 2;
    if (count > 0) {
      if (count > width - x) return false;
      if (!write) {
        x += count;
        continue;
      }
      std::uint32_t* row = d.Row(y);
      for (int i = 0; i < count; ++i) row[x++] = d.Colour(index(value, i));
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of picture; what it leaves unwritten stays black
      return true;
    } else if (value == 2) {  // delta
      if (at + 1 >= size) return false;
      const int right = d.pixels[at], down = d.pixels[at + 1];
      at += 2;
      if (right > width - x || down > d.height - 1 - y) return false;
      x += right;
      y += down;
    } else {  // absolute run, padded to a 16-bit boundary
      const std::size_t bytes = four ? (value + 1u) / 2u : value;
      if (value > width - x || bytes > size - at) return false;
      if (write) {
        std::uint32_t* row = d.Row(y);
        for (int i = 0; i < value; ++i) row[x + i] = d.Colour(index(d.pixels[at + (four ? i / 2 : i)], i));
      }
      x += value;
      at += (bytes + 1) & ~std::size_t{1};
    }
  }
  return true;
}

}  // namespace

std::optional<Surface> DecodeDib(std::span<const std::uint8_t> packed) {
  std::optional<DibInfo> read = ReadDibInfo(packed);
  if (!read || !DibHeaderUsable(*read)) return std::nullopt;
  const DibInfo& info = *read;
  const std::size_t tableOffset = DibTableOffset(info);
  const std::uint64_t n = DibColourCount(info);
  const std::uint64_t pixelStart = tableOffset + 4 * n;
  if (pixelStart > packed.size()) return std::nullopt;
  const int height = info.height < 0 ? -info.height : info.height;
  const bool compressed = info.compression == kBiRle8 || info.compression == kBiRle4;
  if (!compressed) {
    // Every row must be there; only the padding of the last one may be left off.
    const std::uint64_t stride = static_cast<std::uint64_t>(DibStride(info));
    const std::uint64_t lastRow = (static_cast<std::uint64_t>(info.bitCount) * info.width + 7) / 8;
    if (packed.size() - pixelStart < stride * (height - 1) + lastRow) return std::nullopt;
  }

  Surface out;
  Decoder d{info, packed.subspan(static_cast<std::size_t>(pixelStart)), {}, out, height, info.height < 0};
  if (compressed && !DecodeRle(d, info.compression == kBiRle4, false)) return std::nullopt;
  try {
    out.Resize(info.width, height, 0xFF000000u);
    d.colours.reserve(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // a picture that does not fit in memory is no picture
  }
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::size_t e = tableOffset + 4 * static_cast<std::size_t>(i);
    d.colours.push_back(0xFF000000u | (std::uint32_t{packed[e + 2]} << 16) |
                        (std::uint32_t{packed[e + 1]} << 8) | packed[e]);
  }

  switch (info.compression) {
    case kBiRle8:
    case kBiRle4:
      DecodeRle(d, info.compression == kBiRle4, true);
      break;
    default:
      if (info.bitCount <= 8) {
        DecodeIndexed(d);
      } else if (info.bitCount == 24) {
        DecodeTrueColour(d, {}, {}, {});
      } else {
        std::uint32_t r, g, b;
        if (info.compression == kBiBitFields) {
          // Right after a 40-byte header or inside a larger one: offset 40 either way.
          const std::size_t m = 40;
          if (m + 12 > packed.size()) return std::nullopt;
          r = ReadU32(packed, m);
          g = ReadU32(packed, m + 4);
          b = ReadU32(packed, m + 8);
        } else if (info.bitCount == 16) {
          r = 0x7C00, g = 0x03E0, b = 0x001F;
        } else {
          r = 0xFF0000, g = 0xFF00, b = 0xFF;
        }
        DecodeTrueColour(d, MakeChannel(r), MakeChannel(g), MakeChannel(b));
      }
  }
  return out;
}

}  // namespace kotari
