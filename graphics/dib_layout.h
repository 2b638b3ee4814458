#pragma once
// Where the parts of a packed picture lie, and whether the game can use its header at all.
// Shared by the reader, which builds packed pictures, and the decoder, which reads them.

#include <cstddef>
#include <cstdint>
#include <span>

#include "graphics/tile_bitmap.h"

namespace kotari {

inline std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
inline std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
inline void WriteU32(std::uint8_t* b, std::uint32_t v) {
  b[0] = static_cast<std::uint8_t>(v);
  b[1] = static_cast<std::uint8_t>(v >> 8);
  b[2] = static_cast<std::uint8_t>(v >> 16);
  b[3] = static_cast<std::uint8_t>(v >> 24);
}

// Depth, compression and dimensions the decoder handles, within the size limits.
bool DibHeaderUsable(const DibInfo& info);

// Bytes per stored row of an uncompressed picture (padded to 4 bytes).
std::int64_t DibStride(const DibInfo& info);

// A 40-byte header with bit-field compression carries its three masks right after itself;
// the larger header versions hold them inside.
inline bool DibMasksAfterHeader(const DibInfo& info) {
  return info.compression == kBiBitFields && info.headerSize == 40;
}

// Offset of the colour table within a packed picture.
inline std::size_t DibTableOffset(const DibInfo& info) {
  return info.headerSize + (DibMasksAfterHeader(info) ? 12u : 0u);
}

}  // namespace kotari
