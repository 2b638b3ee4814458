// Decoding packed pictures to ARGB: every depth, both row orders, RLE and bit fields.
#include <algorithm>
#include <bit>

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

// RLE8 and RLE4. Runs that leave the picture are cut at its edges; the stream ends at its
// end-of-picture code, after the last row, or when the bytes run out.
void DecodeRle(Decoder& d, bool four) {
  const int width = d.out.width;
  int x = 0, y = 0;
  std::size_t at = 0;
  // The column never goes past the right edge: once there, nothing more lands on the row
  // until its end, however many runs and deltas a stream piles up.
  auto put = [&](std::uint32_t index) {
    if (x >= width) return;
    if (y < d.height) d.Row(y)[x] = d.Colour(index);
    ++x;
  };
  while (at + 1 < d.pixels.size() && y < d.height) {
    const std::uint8_t count = d.pixels[at];
    const std::uint8_t value = d.pixels[at + 1];
    at += 2;
    if (count > 0) {
      for (int i = 0; i < count && x < width; ++i) put(four ? ((i & 1) ? value & 15 : value >> 4) : value);
      continue;
    }
    if (value == 0) {  // end of line
      x = 0;
      ++y;
    } else if (value == 1) {  // end of picture
      break;
    } else if (value == 2) {  // delta
      if (at + 1 >= d.pixels.size()) break;
      x = std::min(x + d.pixels[at], width);
      y += d.pixels[at + 1];
      at += 2;
    } else {  // absolute run, padded to a 16-bit boundary
      const std::size_t bytes = four ? (value + 1u) / 2u : value;
      for (int i = 0; i < value; ++i) {
        const std::uint8_t b = d.Byte(at + (four ? i / 2 : i));
        put(four ? ((i & 1) ? b & 15 : b >> 4) : b);
      }
      at += (bytes + 1) & ~std::size_t{1};
    }
  }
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

  Surface out;
  const int height = info.height < 0 ? -info.height : info.height;
  out.Resize(info.width, height, 0xFF000000u);
  Decoder d{info, packed.subspan(static_cast<std::size_t>(pixelStart)), {}, out, height, info.height < 0};
  d.colours.reserve(static_cast<std::size_t>(n));
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::size_t e = tableOffset + 4 * static_cast<std::size_t>(i);
    d.colours.push_back(0xFF000000u | (std::uint32_t{packed[e + 2]} << 16) |
                        (std::uint32_t{packed[e + 1]} << 8) | packed[e]);
  }

  switch (info.compression) {
    case kBiRle8:
      DecodeRle(d, false);
      break;
    case kBiRle4:
      DecodeRle(d, true);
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
