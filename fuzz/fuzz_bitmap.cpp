// Any bytes as a chosen tile picture goes: the reader with the shape test on its header, the
// decoder, the layout the shape gives, and the sheet built from it at a cell size and
// rescaled to another. The decoder also sees the bytes as a packed picture, as built-in
// pictures reach it. One sheet serves the whole run, as one serves the game.
#include <cstddef>
#include <cstdint>
#include <span>

#include "graphics/tile_bitmap.h"
#include "graphics/tile_sheet.h"

namespace {

kotari::GraphicsState& Graphics() {
  static kotari::GraphicsState* graphics = [] {
    auto* g = new kotari::GraphicsState;
    kotari::CreateTileSheet(*g);
    return g;
  }();
  return *graphics;
}

// A run-length picture of the largest size the reader allows takes a few bytes and tens of
// megabytes to fill; the size limits have tests of their own, so the run keeps to pictures
// of up to 65,536 pixels (every shape, animated ones with a few frames) and stays fast.
bool SmallEnough(const kotari::DibInfo& header) {
  const std::int64_t height = header.height < 0 ? -static_cast<std::int64_t>(header.height) : header.height;
  return static_cast<std::int64_t>(header.width) * height <= (1 << 16);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kotari;
  const std::span<const std::uint8_t> bytes(data, size);
  if (std::optional<DibInfo> packed = ReadDibInfo(bytes); packed && SmallEnough(*packed))
    (void)DecodeDib(bytes);

  GraphicsState& g = Graphics();
  DropPicture(g);
  std::optional<TileBitmapData> loaded = LoadDibFromBytes(
      bytes, [](const DibInfo& header) { return ShapeOf(header).layout != SheetLayout::None; });
  if (!loaded || !TakePicture(g, std::move(*loaded))) return 0;
  const PictureShape shape = ShapeOf(g.pictureHeader);
  g.layout = shape.layout;
  g.OfferedColours = shape.offeredColours;
  g.FrameCount = shape.frameCount;
  // The cell sizes come from the file's length, so the bytes themselves stay a plain picture;
  // animated pictures are always drawn at 32, as the game sets it for them.
  static constexpr int kCellSizes[] = {32, 16, 8, 4};
  const bool animated = shape.layout == SheetLayout::Animated24 || shape.layout == SheetLayout::Animated32;
  const int cell = animated ? 32 : kCellSizes[size % 4];
  DrawTileSheet(g, cell);
  if (!animated) ScaleTilesToCell(g, kCellSizes[(size / 4) % 4]);
  return 0;
}
