/*
 * Builds a whole 24-bit BMP in memory, 54 header bytes followed by the pixels, and writes it in
 * one call. The buffer starts zeroed, so header fields not set and the row padding stay 0.
 */
#include "graphics/bmp_writer.h"

#include <fstream>

#include "graphics/dib_layout.h"

namespace kotari {

std::vector<std::uint8_t> EncodeBmp24(const Surface& image) {
  // Rows are padded to a multiple of 4 bytes: width 5 needs 15 and takes 16.
  const std::uint32_t stride = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
  const std::uint32_t pixels = stride * static_cast<std::uint32_t>(image.height);
  std::vector<std::uint8_t> out(54 + pixels, 0);
  std::uint8_t* b = out.data();
  b[0] = 'B';
  b[1] = 'M';
  WriteU32(b + 2, static_cast<std::uint32_t>(out.size()));
  WriteU32(b + 10, 54);
  WriteU32(b + 14, 40);
  WriteU32(b + 18, static_cast<std::uint32_t>(image.width));
  WriteU32(b + 22, static_cast<std::uint32_t>(image.height));
  b[26] = 1;   // planes
  b[28] = 24;  // bits per pixel
  WriteU32(b + 34, pixels);
  WriteU32(b + 38, 2835);  // 72 dpi
  WriteU32(b + 42, 2835);
  for (int y = 0; y < image.height; ++y) {
    // A positive height means the bottom row is stored first, so row 0 of a 3-row image lands in
    // slot 2.
    std::uint8_t* row = b + 54 + static_cast<std::size_t>(image.height - 1 - y) * stride;
    const std::uint32_t* in = image.Row(y);
    for (int x = 0; x < image.width; ++x) {
      // Low byte first gives the blue, green, red order of BMP; the top byte is dropped.
      row[3 * x] = static_cast<std::uint8_t>(in[x]);
      row[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
      row[3 * x + 2] = static_cast<std::uint8_t>(in[x] >> 16);
    }
  }
  return out;
}

bool WriteBmp24(const std::string& path, const Surface& image) {
  const std::vector<std::uint8_t> bytes = EncodeBmp24(image);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace kotari
