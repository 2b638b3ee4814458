#include "graphics/tile_bitmap.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>

#include "graphics/dib_layout.h"
#include "resources/builtin_pictures.h"

namespace kotari {
namespace {

// Reads `size` bytes at `offset` of the file into `to`; false when the file holds fewer.
using ReadAt = std::function<bool(std::uint64_t offset, std::uint8_t* to, std::size_t size)>;

// Rows bottom-up, as every other picture is kept: the shape test, the palette and the sheet
// then see a top-down file exactly as its bottom-up twin.
void FlipRows(std::uint8_t* pixels, std::size_t stride, std::size_t rows) {
  std::vector<std::uint8_t> spare(stride);
  for (std::size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
    std::uint8_t* a = pixels + top * stride;
    std::uint8_t* b = pixels + bottom * stride;
    std::memcpy(spare.data(), a, stride);
    std::memcpy(a, b, stride);
    std::memcpy(b, spare.data(), stride);
  }
}

// Everything is decided from the headers before the pixel data is read or any room is made
// for it: only a picture the game can use, whose bytes the file holds, is read whole.
std::optional<TileBitmapData> ReadPicture(std::uint64_t fileSize, const ReadAt& read,
                                          const DibAcceptTest& accept) {
  std::uint8_t start[14];
  if (fileSize < 14 || !read(0, start, 14)) return std::nullopt;
  std::uint64_t pos = 0;
  std::uint32_t pixelOffset = 0;
  if (ReadU16(start, 0) == 0x4D42) {
    pixelOffset = ReadU32(start, 10);
    pos = 14;
  }
  std::uint8_t header[40];
  if (fileSize - pos < 40 || !read(pos, header, 40)) return std::nullopt;
  DibInfo info = *ReadDibInfo(header);
  const bool core = info.headerSize == 12;
  std::uint64_t headerBytes = 40;
  if (core) {
    // The old 12-byte header: 16-bit width and height without sign, no compression.
    info.width = ReadU16(header, 4);
    info.height = ReadU16(header, 6);
    info.planes = ReadU16(header, 8);
    info.bitCount = ReadU16(header, 10);
    info.headerSize = 40;
    info.compression = info.sizeImage = 0;
    info.xPelsPerMeter = info.yPelsPerMeter = 0;
    info.clrUsed = info.clrImportant = 0;
    pos += 12;
  } else {
    if (info.headerSize < 40 || info.headerSize > fileSize - pos) return std::nullopt;
    headerBytes = info.headerSize;
  }
  if (!DibHeaderUsable(info)) return std::nullopt;

  const std::uint32_t n = DibColourCount(info);
  const bool topDown = info.height < 0;
  const std::int64_t height = topDown ? -static_cast<std::int64_t>(info.height) : info.height;
  const std::uint64_t stride = static_cast<std::uint64_t>(DibStride(info));
  const std::uint64_t needed = stride * static_cast<std::uint64_t>(height);
  if (info.sizeImage == 0) info.sizeImage = static_cast<std::uint32_t>(needed);
  if (info.clrUsed == 0 && info.bitCount <= 8) info.clrUsed = 1u << info.bitCount;
  if (topDown) info.height = static_cast<std::int32_t>(height);

  const std::uint64_t masks = DibMasksAfterHeader(info) ? 12 : 0;
  const std::uint64_t entryBytes = core ? 3 : 4;
  const std::uint64_t tableStart = core ? pos : pos + headerBytes;
  const std::uint64_t tableBytes = masks + n * entryBytes;
  if (tableStart > fileSize || tableBytes > fileSize - tableStart) return std::nullopt;

  const std::uint64_t pixelFrom = pixelOffset != 0 ? pixelOffset : tableStart + tableBytes;
  const std::uint64_t available = pixelFrom < fileSize ? fileSize - pixelFrom : 0;
  std::uint64_t imageBytes;
  if (info.compression == kBiRle8 || info.compression == kBiRle4) {
    // As long as the stream says, within what the file holds and what any encoder can need
    // for the picture (a run or an absolute pair for every pixel, an end code every row).
    const std::uint64_t worst = 2 * static_cast<std::uint64_t>(info.width) * height + 4 * height + 4;
    imageBytes = std::min<std::uint64_t>({info.sizeImage, available, worst});
    if (imageBytes == 0) return std::nullopt;
  } else {
    // Every row must be there; only the padding of the last one may be left off.
    imageBytes = needed;
    const std::uint64_t lastRowPadding =
        stride - (static_cast<std::uint64_t>(info.bitCount) * info.width + 7) / 8;
    if (available + lastRowPadding < needed) return std::nullopt;
  }
  if (accept && !accept(info)) return std::nullopt;

  const std::size_t tableOffset = static_cast<std::size_t>(headerBytes + masks);
  const std::size_t pixelStart = tableOffset + static_cast<std::size_t>(n) * 4;
  TileBitmapData out;
  try {
    out.bytes.resize(pixelStart + static_cast<std::size_t>(imageBytes));
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // a picture that does not fit in memory is no picture
  }

  std::uint8_t* block = out.bytes.data();
  if (core) {
    WriteU32(block + 4, static_cast<std::uint32_t>(info.width));
    WriteU32(block + 8, static_cast<std::uint32_t>(info.height));
    block[12] = static_cast<std::uint8_t>(info.planes);
    block[13] = static_cast<std::uint8_t>(info.planes >> 8);
    block[14] = static_cast<std::uint8_t>(info.bitCount);
    block[15] = static_cast<std::uint8_t>(info.bitCount >> 8);
  } else if (!read(pos, block, static_cast<std::size_t>(headerBytes))) {
    return std::nullopt;
  }
  WriteU32(block + 0, static_cast<std::uint32_t>(headerBytes));
  WriteU32(block + 8, static_cast<std::uint32_t>(info.height));
  WriteU32(block + 20, info.sizeImage);
  WriteU32(block + 32, info.clrUsed);

  std::uint8_t* table = block + tableOffset;
  if (!read(tableStart, block + headerBytes, static_cast<std::size_t>(tableBytes))) return std::nullopt;
  if (core) {
    // 3-byte entries widened to 4 in place, from the last to the first.
    for (std::uint32_t i = n; i-- > 0;) {
      const std::uint8_t blue = table[3 * i], green = table[3 * i + 1], red = table[3 * i + 2];
      table[4 * i] = blue;
      table[4 * i + 1] = green;
      table[4 * i + 2] = red;
      table[4 * i + 3] = 0;
    }
  }
  const std::uint64_t copy = std::min(imageBytes, available);
  if (copy && !read(pixelFrom, block + pixelStart, static_cast<std::size_t>(copy))) return std::nullopt;
  if (topDown)
    FlipRows(block + pixelStart, static_cast<std::size_t>(stride), static_cast<std::size_t>(height));
  return out;
}

}  // namespace

std::optional<TileBitmapData> LoadDibFromBytes(std::span<const std::uint8_t> file,
                                               const DibAcceptTest& accept) {
  return ReadPicture(
      file.size(),
      [file](std::uint64_t offset, std::uint8_t* to, std::size_t size) {
        if (offset > file.size() || size > file.size() - offset) return false;
        if (size) std::memcpy(to, file.data() + offset, size);
        return true;
      },
      accept);
}

std::optional<TileBitmapData> LoadDib(const std::string& path, const DibAcceptTest& accept) {
  // Only regular files: a folder or a device would open but never give a size to trust.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return ReadPicture(
      size,
      [&in](std::uint64_t offset, std::uint8_t* to, std::size_t count) {
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        if (!in) return false;
        in.read(reinterpret_cast<char*>(to), static_cast<std::streamsize>(count));
        return in.gcount() == static_cast<std::streamsize>(count);
      },
      accept);
}

std::optional<TileBitmapData> LoadDib(int builtinNumber) {
  std::span<const std::uint8_t> packed = BuiltinPicture(builtinNumber);
  if (packed.empty()) return std::nullopt;
  return LoadDibFromBytes(packed);
}

}  // namespace kotari
