#include "graphics/tile_bitmap.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "graphics/dib_layout.h"
#include "resources/builtin_pictures.h"

namespace kotari {
namespace {

// Larger than any picture within the size limits can need (RLE at its worst included).
constexpr std::uint64_t kMaxFileBytes = 160ull * 1024 * 1024;

}  // namespace

std::optional<TileBitmapData> LoadDibFromBytes(std::span<const std::uint8_t> file) {
  // File header: fewer than 14 bytes is no picture at all.
  if (file.size() < 14) return std::nullopt;
  std::size_t pos = 0;
  std::uint32_t pixelOffset = 0;
  if (ReadU16(file, 0) == 0x4D42) {
    pixelOffset = ReadU32(file, 10);
    pos = 14;
  }
  if (file.size() - pos < 40) return std::nullopt;
  std::optional<DibInfo> read = ReadDibInfo(file.subspan(pos, 40));
  DibInfo info = *read;
  const bool core = info.headerSize == 12;
  std::uint8_t header[40];
  std::size_t headerBytes = 40;
  if (core) {
    // The old 12-byte header: 16-bit width and height without sign, no compression.
    info.width = ReadU16(file, pos + 4);
    info.height = ReadU16(file, pos + 6);
    info.planes = ReadU16(file, pos + 8);
    info.bitCount = ReadU16(file, pos + 10);
    info.headerSize = 40;
    info.compression = info.sizeImage = 0;
    info.xPelsPerMeter = info.yPelsPerMeter = 0;
    info.clrUsed = info.clrImportant = 0;
    pos += 12;
  } else {
    if (info.headerSize < 40) return std::nullopt;
    if (info.headerSize > file.size() - pos) return std::nullopt;
    headerBytes = info.headerSize;
  }
  if (!DibHeaderUsable(info)) return std::nullopt;

  const std::uint32_t n = DibColourCount(info);
  const std::int64_t height = info.height < 0 ? -static_cast<std::int64_t>(info.height) : info.height;
  const std::int64_t needed = DibStride(info) * height;
  if (info.sizeImage == 0) info.sizeImage = static_cast<std::uint32_t>(needed);
  if (info.clrUsed == 0 && info.bitCount <= 8) info.clrUsed = 1u << info.bitCount;

  const std::size_t masks = DibMasksAfterHeader(info) ? 12 : 0;
  const std::size_t entryBytes = core ? 3 : 4;
  const std::size_t tableStart = core ? pos : pos + headerBytes;
  const std::uint64_t tableBytes = masks + static_cast<std::uint64_t>(n) * entryBytes;
  if (tableBytes > file.size() - std::min(tableStart, file.size())) return std::nullopt;

  TileBitmapData out;
  const std::size_t tableOffset = headerBytes + masks;
  const std::size_t pixelStart = tableOffset + static_cast<std::size_t>(n) * 4;
  // Uncompressed pixels are decoded from exactly the rows the picture needs; a compressed
  // stream is as long as it says, but never longer than the bytes that exist.
  const std::size_t pixelFrom = pixelOffset != 0 ? pixelOffset : tableStart + tableBytes;
  const std::uint64_t available = pixelFrom < file.size() ? file.size() - pixelFrom : 0;
  std::uint64_t imageBytes;
  if (info.compression == kBiRle8 || info.compression == kBiRle4)
    imageBytes = std::min<std::uint64_t>(info.sizeImage, available);
  else
    imageBytes = static_cast<std::uint64_t>(needed);
  out.bytes.assign(pixelStart + imageBytes, 0);

  std::uint8_t* block = out.bytes.data();
  if (core) {
    std::memset(header, 0, sizeof header);
    WriteU32(header + 0, 40);
    WriteU32(header + 4, static_cast<std::uint32_t>(info.width));
    WriteU32(header + 8, static_cast<std::uint32_t>(info.height));
    header[12] = static_cast<std::uint8_t>(info.planes);
    header[13] = static_cast<std::uint8_t>(info.planes >> 8);
    header[14] = static_cast<std::uint8_t>(info.bitCount);
    header[15] = static_cast<std::uint8_t>(info.bitCount >> 8);
    std::memcpy(block, header, 40);
  } else {
    std::memcpy(block, file.data() + pos, headerBytes);
  }
  WriteU32(block + 20, info.sizeImage);
  WriteU32(block + 32, info.clrUsed);

  if (masks) std::memcpy(block + headerBytes, file.data() + tableStart, masks);
  const std::uint8_t* table = file.data() + tableStart + masks;
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint8_t* entry = block + tableOffset + 4 * static_cast<std::size_t>(i);
    if (core) {
      entry[0] = table[3 * i];
      entry[1] = table[3 * i + 1];
      entry[2] = table[3 * i + 2];
      entry[3] = 0;
    } else {
      std::memcpy(entry, table + 4 * static_cast<std::size_t>(i), 4);
    }
  }
  // What the file lacks of the pixel data stays 0.
  const std::uint64_t copy = std::min<std::uint64_t>({imageBytes, available, info.sizeImage});
  if (copy) std::memcpy(block + pixelStart, file.data() + pixelFrom, static_cast<std::size_t>(copy));
  return out;
}

std::optional<TileBitmapData> LoadDib(const std::string& path) {
  // Only regular files: a folder or a device would open but never give a size to trust.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::uint64_t take = std::min<std::uint64_t>(size, kMaxFileBytes);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(take));
  if (take) in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(take));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return LoadDibFromBytes(bytes);
}

std::optional<TileBitmapData> LoadDib(int builtinNumber) {
  std::span<const std::uint8_t> packed = BuiltinPicture(builtinNumber);
  if (packed.empty()) return std::nullopt;
  return LoadDibFromBytes(packed);
}

}  // namespace kotari
