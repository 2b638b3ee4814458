#include "graphics/dib_layout.h"

namespace kotari {

std::optional<DibInfo> ReadDibInfo(std::span<const std::uint8_t> b) {
  if (b.size() < 40) return std::nullopt;
  DibInfo info;
  info.headerSize = ReadU32(b, 0);
  info.width = static_cast<std::int32_t>(ReadU32(b, 4));
  info.height = static_cast<std::int32_t>(ReadU32(b, 8));
  info.planes = ReadU16(b, 12);
  info.bitCount = ReadU16(b, 14);
  info.compression = ReadU32(b, 16);
  info.sizeImage = ReadU32(b, 20);
  info.xPelsPerMeter = static_cast<std::int32_t>(ReadU32(b, 24));
  info.yPelsPerMeter = static_cast<std::int32_t>(ReadU32(b, 28));
  info.clrUsed = ReadU32(b, 32);
  info.clrImportant = ReadU32(b, 36);
  return info;
}

std::uint32_t DibColourCount(const DibInfo& info) {
  if (info.clrUsed != 0) return info.clrUsed;
  if (info.bitCount <= 8) return 1u << info.bitCount;
  return 0;
}

bool DibHeaderUsable(const DibInfo& info) {
  if (info.headerSize < 40) return false;
  // Width 0 would give an animated picture without frames; negative widths mean nothing.
  if (info.width <= 0 || info.height == 0) return false;
  const std::int64_t w = info.width;
  const std::int64_t h = info.height < 0 ? -static_cast<std::int64_t>(info.height) : info.height;
  if (w > kMaxPictureSide || h > kMaxPictureSide || w * h > kMaxPicturePixels) return false;
  switch (info.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
      break;
    default:
      return false;
  }
  switch (info.compression) {
    case kBiRgb:
      break;
    case kBiRle8:
    case kBiRle4:
      if (info.bitCount != (info.compression == kBiRle8 ? 8 : 4)) return false;
      // Run-length pictures are stored bottom-up only; the format has no top-down kind.
      if (info.height < 0) return false;
      break;
    case kBiBitFields:
      if (info.bitCount != 16 && info.bitCount != 32) return false;
      // Masks either follow a 40-byte header or sit inside a larger one.
      if (info.headerSize != 40 && info.headerSize < 52) return false;
      break;
    default:
      return false;
  }
  // A table beyond 2^16 entries is no picture the game can use.
  if (DibColourCount(info) > 65536) return false;
  return true;
}

std::int64_t DibStride(const DibInfo& info) {
  return ((static_cast<std::int64_t>(info.bitCount) * info.width + 31) / 32) * 4;
}

}  // namespace kotari
