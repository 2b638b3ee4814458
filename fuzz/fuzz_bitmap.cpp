// Any bytes through the picture reader and the decoder, and a decoded picture through the
// sheet's stretch, as a chosen tile picture would go.
#include <cstddef>
#include <cstdint>
#include <span>

#include "graphics/stretch.h"
#include "graphics/tile_bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  // The decoder also sees the bytes as a packed picture, as built-in pictures reach it.
  (void)kotari::DecodeDib(bytes);
  std::optional<kotari::TileBitmapData> loaded = kotari::LoadDibFromBytes(bytes);
  if (!loaded) return 0;
  std::optional<kotari::Surface> picture = kotari::DecodeDib(loaded->bytes);
  if (!picture || picture->width > 1024 || picture->height > 1024) return 0;
  kotari::Surface sheet;
  sheet.Resize(512, 552);
  kotari::StretchCopy(*picture, {0, picture->height - 352, picture->width, 64}, sheet, {0, 0, 100, 40});
  kotari::StretchCopy(*picture, {0, 0, picture->width, picture->height}, sheet,
                      {0, 0, picture->width * 4 / 3, picture->height * 4 / 3});
  return 0;
}
