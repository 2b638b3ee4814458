#pragma once
// Reading device-independent pictures (files and built-in pictures) and decoding them.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graphics/surface.h"

namespace kotari {

// A packed picture: info header (40 bytes or more), colour table, pixel data.
struct TileBitmapData {
  std::vector<std::uint8_t> bytes;
};

// The info header of a packed picture, as stored (little-endian).
struct DibInfo {
  std::uint32_t headerSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // positive: rows stored bottom-up
  std::uint16_t planes = 0;
  std::uint16_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint32_t sizeImage = 0;
  std::int32_t xPelsPerMeter = 0, yPelsPerMeter = 0;
  std::uint32_t clrUsed = 0;
  std::uint32_t clrImportant = 0;
};

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitFields = 3;

// Pictures beyond these are refused before anything is allocated.
constexpr std::int64_t kMaxPictureSide = 16384;
constexpr std::int64_t kMaxPicturePixels = 16 * 1024 * 1024;  // 64 MiB as ARGB

// The info header at the start of a packed picture; nothing when fewer than 40 bytes.
std::optional<DibInfo> ReadDibInfo(std::span<const std::uint8_t> packed);
// Colour-table entries: colours used, else 2^bits up to 8 bits, else 0.
std::uint32_t DibColourCount(const DibInfo& info);

// A caller's test of a picture's header (the shape test, say), run before the pixels are read;
// the header it sees is the stored one, rows counted without sign.
using DibAcceptTest = std::function<bool(const DibInfo&)>;

// Reading gives nothing for a file that cannot be opened, is cut short of its headers, table or
// rows, holds a picture the decoder cannot use or the test refuses, or does not fit in memory.
// A top-down picture comes back bottom-up, as its bottom-up twin would.
// From a file path.
std::optional<TileBitmapData> LoadDib(const std::string& path, const DibAcceptTest& accept = {});
// A built-in picture by number (103, 106, 128, 133 ... 141).
std::optional<TileBitmapData> LoadDib(int builtinNumber);
// From bytes in memory, exactly as a file would be read.
std::optional<TileBitmapData> LoadDibFromBytes(std::span<const std::uint8_t> bytes,
                                               const DibAcceptTest& accept = {});

// Decodes a packed picture to ARGB, top row first. Nothing when it cannot be decoded.
std::optional<Surface> DecodeDib(std::span<const std::uint8_t> packed);

}  // namespace kotari
