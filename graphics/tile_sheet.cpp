/*
 * Turns the current picture into the sheet that tiles, legend icons and label are drawn from. A
 * picture's header goes through ShapeOf to get a layout, TakePicture stores the decoded pixels,
 * and DrawTileSheet then copies parts of them into g.TileSheet by that layout. Nothing here sets
 * g.layout, so the caller must keep it in step with g.picture before drawing. CreateTileSheet has
 * to run first, because the drawing steps write into the existing sheet and never size it.
 */
#include "graphics/tile_sheet.h"

#include <algorithm>

#include "graphics/stretch.h"

namespace kotari {
namespace {

constexpr int kScoreLabel = 106;

// Shrunk to 8 pixels or fewer, a highlighted tile keeps little of what tells it from the
// normal one (the rim of the large tiles blurs into the tile's edge): each highlighted square
// gets a white rim of one pixel, so that a group stands out at every cell size.
void RimSmallHighlights(GraphicsState& g, int c) {
  // A cell size of 0 must stop here: the column loop below steps by c and would never end.
  if (c > 8 || c < 1) return;
  Surface& sheet = g.TileSheet;
  const int pictureWidth = g.picture.width * c / 32;
  int firstRow = 0, rows = 0;
  if (g.layout == SheetLayout::Cluster) {
    // Cells are 32 pixels in the source, so a 64-high picture has rows 0 and 1, with the
    // highlights in row 1; the 128-high one has them in rows 2 and 3.
    firstRow = 1;
    rows = 1;
  } else if (g.layout == SheetLayout::Path) {
    firstRow = 2;
    rows = 2;
  } else {
    return;
  }
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < sheet.width && y < sheet.height) sheet.At(x, y) = kWhite;
  };
  for (int row = firstRow; row < firstRow + rows; ++row)
    for (int left = 0; left + c <= pictureWidth; left += c) {
      const int top = row * c;
      for (int i = 0; i < c; ++i) {
        plot(left + i, top);
        plot(left + i, top + c - 1);
        plot(left, top + i);
        plot(left + c - 1, top + i);
      }
    }
}

void DrawTileArea(GraphicsState& g, int c) {
  const Surface& pic = g.picture;
  Surface& sheet = g.TileSheet;
  const int w = pic.width, h = pic.height;
  switch (g.layout) {
    case SheetLayout::Cluster:
    case SheetLayout::Path:
      StretchCopy(pic, {0, 0, w, h}, sheet, {0, 0, w * c / 32, h * c / 32});
      RimSmallHighlights(g, c);
      break;
    case SheetLayout::Animated24:
      StretchCopy(pic, {0, 0, w, h}, sheet, {0, 0, w * c / 24, h * c / 24});
      break;
    case SheetLayout::Animated32: {
      // The layout is measured from the picture's bottom edge.
      const int base = h - 352;
      // This layout ignores c and is copied at its own size.
      StretchCopy(pic, {0, base, 32, 32}, sheet, {0, 0, 32, 32});
      for (int colour = 1; colour <= 5; ++colour) {
        const int band = base + 32 + 64 * (colour - 1);
        // Each colour takes 96 sheet rows: its first frame alone, then its 64-high band. Colour 1
        // fills rows 32 to 127, colour 2 starts at 128, and colour 5 ends at 511.
        StretchCopy(pic, {0, band, 32, 32}, sheet, {0, 96 * colour - 64, 32, 32});
        StretchCopy(pic, {0, band, w, 64}, sheet, {0, 96 * colour - 32, w, 64});
      }
      break;
    }
    case SheetLayout::None:
      break;
  }
}

void DrawLegendStrip(GraphicsState& g) {
  const Surface& pic = g.picture;
  Surface& sheet = g.TileSheet;
  const int w = pic.width;
  switch (g.layout) {
    case SheetLayout::Cluster:
      // The first column is skipped and each remaining 32-pixel cell becomes a 20-pixel icon: a
      // width of 160 gives 4 icons, 80 pixels across.
      StretchCopy(pic, {32, 0, w - 32, 32}, sheet, {0, kLegendStripY, (w - 32) / 32 * 20, 20});
      break;
    case SheetLayout::Path:
      StretchCopy(pic, {224, 32, 32, 32}, sheet, {0, kLegendStripY, 20, 20});
      break;
    case SheetLayout::Animated24:
      // Takes the first frame of cell rows 2, 5, 8, 11 and 14, one for each colour.
      for (int colour = 1; colour <= 5; ++colour)
        StretchCopy(pic, {0, 24 * (3 * colour - 1), 24, 24}, sheet,
                    {20 * (colour - 1), kLegendStripY, 20, 20});
      break;
    case SheetLayout::Animated32: {
      const int base = pic.height - 352;
      for (int colour = 1; colour <= 5; ++colour)
        StretchCopy(pic, {0, base + 32 + 64 * (colour - 1), 32, 32}, sheet,
                    {20 * (colour - 1), kLegendStripY, 20, 20});
      break;
    }
    case SheetLayout::None:
      break;
  }
}

void DrawLabelStrip(GraphicsState& g) {
  std::optional<TileBitmapData> label = LoadDib(kScoreLabel);
  if (!label) return;
  std::optional<Surface> decoded = DecodeDib(label->bytes);
  if (!decoded) return;
  StretchCopy(*decoded, {0, 0, decoded->width, decoded->height}, g.TileSheet,
              {0, kLabelStripY, decoded->width, decoded->height});
}

}  // namespace

void CreateTileSheet(GraphicsState& g) {
  Surface& sheet = g.TileSheet;
  sheet.Resize(kTileSheetWidth, kTileSheetHeight, kBlack);
  // Rows are contiguous, so this fills every row above the label strip; the strip itself stays
  // black.
  std::fill(sheet.pixels.begin(), sheet.pixels.begin() + kTileSheetWidth * kLabelStripY, kButtonFace);
}

PictureShape ShapeOf(const DibInfo& header) {
  const std::uint32_t width = static_cast<std::uint32_t>(header.width);
  const std::int32_t height = header.height;
  if (height == 64) {
    if (width != 128 && width != 160 && width != 192) return {};
    return {SheetLayout::Cluster, static_cast<int>(width / 32 - 1), 0};
  }
  if (height == 128) {
    if (width != 256) return {};
    return {SheetLayout::Path, 15, 0};
  }
  // Width 0 would pass both animated tests with no frames at all; such a picture is refused.
  if (width == 0) return {};
  // Must come before the 32-pixel test: a 96 x 384 picture fits both widths and is taken as 4
  // frames of 24.
  if (height == 384 && width % 24 == 0) return {SheetLayout::Animated24, 5, static_cast<int>(width / 24)};
  // Height is not checked here, so DrawTileArea may get a negative base; StretchCopy then leaves
  // the pixels without a source untouched.
  if (width % 32 == 0 && width < 544) return {SheetLayout::Animated32, 5, static_cast<int>(width / 32)};
  return {};
}

GameKind KindOf(SheetLayout layout) {
  switch (layout) {
    case SheetLayout::Cluster:
      return GameKind::Cluster;
    case SheetLayout::Path:
      return GameKind::Path;
    case SheetLayout::Animated24:
    case SheetLayout::Animated32:
      return GameKind::AnimatedCluster;
    case SheetLayout::None:
      break;
  }
  return GameKind::None;
}

// Takes a loaded picture as the current one; false when it cannot be decoded.
bool TakePicture(GraphicsState& g, TileBitmapData&& data) {
  // Header and pixels are both obtained before g changes, so a failed load keeps the previous
  // picture.
  const std::optional<DibInfo> header = ReadDibInfo(data.bytes);
  std::optional<Surface> decoded = header ? DecodeDib(data.bytes) : std::nullopt;
  if (!decoded) return false;
  g.pictureHeader = *header;
  g.picture = std::move(*decoded);
  g.hasTileBitmap = true;
  return true;
}

// The sheet keeps what was last drawn on it.
void DropPicture(GraphicsState& g) {
  g.pictureHeader = DibInfo{};
  g.picture = Surface{};
  g.hasTileBitmap = false;
}

void DrawTileSheet(GraphicsState& g, int cellSize) {
  if (g.hasTileBitmap) {
    DrawTileArea(g, cellSize);
    DrawLegendStrip(g);
  }
  DrawLabelStrip(g);
}

void ScaleTilesToCell(GraphicsState& g, int cellSize) {
  const Surface& pic = g.picture;
  if (!g.hasTileBitmap) return;
  // Redraws the tile area alone, always counting 32 source pixels to a cell whatever the layout;
  // legend and label are not redrawn.
  StretchCopy(pic, {0, 0, pic.width, pic.height}, g.TileSheet,
              {0, 0, pic.width * cellSize / 32, pic.height * cellSize / 32});
  RimSmallHighlights(g, cellSize);
}

}  // namespace kotari
